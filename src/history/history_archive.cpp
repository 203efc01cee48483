#include "history/history_archive.h"

#include <string>
#include <utility>

#include "game/archive.h"
#include "game/game_file.h"

namespace envoy {
namespace {

constexpr int32 kHistoryVersion = 1;
// A step takes more than this many bytes, so a count beyond the bytes left is a lie.
constexpr std::size_t kSmallestStep = 16;

std::string AsText(const std::vector<std::uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

std::vector<std::uint8_t> AsBytes(const std::string& text) { return {text.begin(), text.end()}; }

bool IsGame(const std::vector<std::uint8_t>& bytes) { return ReadGameFile(bytes).has_value(); }

bool IsKnownKind(int32 kind) {
    return kind >= static_cast<int32>(StepKind::Adjudication) &&
           kind <= static_cast<int32>(StepKind::Edit);
}

std::optional<HistoryStep> ReadStep(ArchiveReader& in) {
    HistoryStep step;
    const int32 kind = in.Int();
    step.season = in.String();
    step.what = in.String();
    step.game = AsBytes(in.String());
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
    if (!in.Ok() || !IsGame(step.game)) {
        return std::nullopt;
    }
    return step;
}

}  // namespace

std::vector<std::uint8_t> EncodeHistory(const GameHistory& history) {
    ArchiveWriter out;
    out.Int(kHistoryVersion);
    out.Int(history.Cursor());
    out.String(AsText(history.Start()));
    out.Int(history.StepCount());
    for (const auto& step : history.Steps()) {
        out.Int(static_cast<int32>(step.kind));
        out.String(step.season);
        out.String(step.what);
        out.String(AsText(step.game));
        out.String(step.advancedTo);
        out.Int(static_cast<int32>(step.orders.size()));
        for (const auto& line : step.orders) {
            out.String(line);
        }
        out.String(step.report);
    }
    return std::move(out).Bytes();
}

std::optional<GameHistory> DecodeHistory(std::span<const std::uint8_t> bytes) {
    ArchiveReader in(bytes);
    const int32 version = in.Int();
    const int32 cursor = in.Int();
    auto start = AsBytes(in.String());
    const int32 stepCount = in.Int();
    if (!in.Ok() || version != kHistoryVersion || stepCount < 1 ||
        static_cast<std::size_t>(stepCount) > (bytes.size() - in.Position()) / kSmallestStep ||
        cursor < 0 || cursor > stepCount || !IsGame(start)) {
        return std::nullopt;
    }
    HistorySteps steps;
    for (int32 i = 0; i < stepCount; ++i) {
        auto step = ReadStep(in);
        if (!step) {
            return std::nullopt;
        }
        steps.push_back(std::move(*step));
    }
    if (in.Position() != bytes.size()) {
        return std::nullopt;
    }
    return GameHistory::FromParts(std::move(start), std::move(steps), cursor);
}

}  // namespace envoy
