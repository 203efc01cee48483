#include "history/history_archive.h"

#include <string>
#include <utility>

#include "game/archive.h"
#include "game/extension_block.h"
#include "game/game_file.h"
#include "game/position.h"

namespace envoy {
namespace {

constexpr int32 kHistoryVersion = 1;
// A step takes more than this many bytes, so a count beyond the bytes left is a lie.
constexpr std::size_t kSmallestStep = 16;

std::string AsText(const std::vector<std::uint8_t>& bytes) {
    return {bytes.begin(), bytes.end()};
}

std::vector<std::uint8_t> AsBytes(const std::string& text) {
    return {text.begin(), text.end()};
}

// The stored game as a position of `game`, or nothing when it is no game or another map's. What
// a retreat phase and the land's holders remember follows the game as it follows a game in a file.
std::optional<std::vector<std::uint8_t>> PositionOf(const std::string& stored,
                                                    const GameState& game) {
    const auto bytes = AsBytes(stored);
    std::size_t gameLength = 0;
    auto read = ReadGameFile(bytes, {}, &gameLength);
    if (!read || !SameMap(*read, game)) {
        return std::nullopt;
    }
    const auto trailing = std::span(bytes).subspan(gameLength);
    if (!trailing.empty()) {
        ExtensionBlock block;
        if (ReadExtensionBlock(trailing, block).status != ExtensionStatus::Read) {
            return std::nullopt;
        }
        if (const auto* section = block.Find(kRetreatArrivalsTag)) {
            auto arrivals = DecodeRetreatArrivals(*section, *read);
            if (!arrivals) {
                return std::nullopt;
            }
            read->m_retreatArrivals = *arrivals;
        }
        if (const auto* section = block.Find(kLandHoldersTag)) {
            auto holders = DecodeLandHolders(*section, *read);
            if (!holders) {
                return std::nullopt;
            }
            read->m_landHolders = *holders;
        }
    }
    return WritePosition(*read);
}

// A position that cannot be read is written empty, which no reader takes for a game.
std::string GameFileOf(const std::vector<std::uint8_t>& position, const GameState& game) {
    const auto read = ReadPosition(position, game);
    if (!read) {
        return {};
    }
    auto bytes = WriteGameFile(*read);
    ExtensionBlock block;
    WriteRetreatArrivals(block, read->m_retreatArrivals);
    WriteLandHolders(block, read->m_landHolders);
    AppendExtensionBlock(block, {}, bytes);
    return AsText(bytes);
}

bool IsKnownKind(int32 kind) {
    return kind >= static_cast<int32>(StepKind::Adjudication) &&
           kind <= static_cast<int32>(StepKind::Edit);
}

std::optional<HistoryStep> ReadStep(ArchiveReader& in, const GameState& game) {
    HistoryStep step;
    const int32 kind = in.Int();
    step.season = in.String();
    step.what = in.String();
    const auto stored = in.String();
    step.advancedTo = in.String();
    const int32 orderCount = in.Int();
    if (!in.Ok() || !IsKnownKind(kind) || orderCount < 0 || orderCount > kMaxOrders) {
        return std::nullopt;
    }
    step.kind = static_cast<StepKind>(kind);
    for (int32 i = 0; i < orderCount; ++i) {
        step.orders.push_back(in.String());
    }
    step.report = in.String();
    auto position = PositionOf(stored, game);
    if (!in.Ok() || !position) {
        return std::nullopt;
    }
    step.position = std::move(*position);
    return step;
}

}  // namespace

std::vector<std::uint8_t> EncodeHistory(const GameHistory& history, const GameState& game) {
    // Room for the whole history at once: growing by doubling would copy it over and again.
    ArchiveWriter out(history.ByteSize() + 64);
    out.Int(kHistoryVersion);
    out.Int(history.Cursor());
    out.String(GameFileOf(history.Start(), game));
    out.Int(history.StepCount());
    for (const auto& step : history.Steps()) {
        out.Int(static_cast<int32>(step.kind));
        out.String(step.season);
        out.String(step.what);
        out.String(GameFileOf(step.position, game));
        out.String(step.advancedTo);
        out.Int(static_cast<int32>(step.orders.size()));
        for (const auto& line : step.orders) {
            out.String(line);
        }
        out.String(step.report);
    }
    return std::move(out).Bytes();
}

std::optional<GameHistory> DecodeHistory(std::span<const std::uint8_t> bytes,
                                         const GameState& game) {
    ArchiveReader in(bytes);
    const int32 version = in.Int();
    const int32 cursor = in.Int();
    auto start = PositionOf(in.String(), game);
    const int32 stepCount = in.Int();
    if (!in.Ok() || version != kHistoryVersion || stepCount < 1 ||
        static_cast<std::size_t>(stepCount) > (bytes.size() - in.Position()) / kSmallestStep ||
        cursor < 0 || cursor > stepCount || !start) {
        return std::nullopt;
    }
    HistorySteps steps;
    for (int32 i = 0; i < stepCount; ++i) {
        auto step = ReadStep(in, game);
        if (!step) {
            return std::nullopt;
        }
        steps.push_back(std::move(*step));
    }
    if (in.Position() != bytes.size()) {
        return std::nullopt;
    }
    return GameHistory::FromParts(std::move(*start), std::move(steps), cursor);
}

}  // namespace envoy
