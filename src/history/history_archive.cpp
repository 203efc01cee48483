#include "history/history_archive.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <utility>

#include "game/archive.h"
#include "game/entered_orders.h"
#include "game/position.h"
#include "history/game_file_position.h"
#include "history/map_stamp.h"

namespace envoy {
namespace {

constexpr int32 kGameFileVersion = 1;  // each position a whole game file
constexpr int32 kHistoryVersion = 2;
// The same, with what each adjudication's order lines do not say after the step: written only
// when some order said more than its line, so that any other history reads where it always did.
constexpr int32 kDetailsVersion = 3;
// A step takes more than this many bytes, so a count beyond the bytes left is a lie.
constexpr std::size_t kSmallestStep = 16;

// At least the bytes the writer takes for each value, whatever their length.
std::size_t RoomFor(const std::string& text) {
    return text.size() + 7;
}

std::size_t RoomFor(const std::vector<std::uint8_t>& position) {
    return position.size() + 4;
}

// A step's details are written beside its lines, all of them or none.
bool HasDetails(const HistoryStep& step) {
    return !step.details.empty() && step.details.size() == step.orders.size();
}

std::size_t RoomFor(const HistoryStep& step) {
    // Each order's count of fields and up to four fields of a byte or none.
    constexpr std::size_t kDetailsRoom = 4 + 4 * 9;
    return 12 + RoomFor(step.season) + RoomFor(step.what) + RoomFor(step.position) +
           RoomFor(step.advancedTo) + RoomFor(step.report) + kDetailsRoom * step.details.size() +
           std::accumulate(
               step.orders.begin(), step.orders.end(), std::size_t{0},
               [](std::size_t sum, const std::string& line) { return sum + RoomFor(line); });
}

void WritePositionBytes(ArchiveWriter& out, const std::vector<std::uint8_t>& position) {
    out.Int(static_cast<int32>(position.size()));
    out.Raw(position);
}

bool IsKnownKind(int32 kind) {
    return kind >= static_cast<int32>(StepKind::Adjudication) &&
           kind <= static_cast<int32>(StepKind::Edit);
}

void WriteDetails(ArchiveWriter& out, const HistoryStep& step) {
    if (!HasDetails(step)) {
        out.Int(0);
        return;
    }
    out.Int(static_cast<int32>(step.details.size()));
    for (const auto& details : step.details) {
        WriteOrderFields(out, FieldsOfDetails(details));
    }
}

// None, or one for each order line; nothing when they are neither or one cannot be read.
std::optional<std::vector<OrderDetails>> ReadDetails(ArchiveReader& in, std::size_t lines) {
    const int32 count = in.Int();
    if (!in.Ok() || (count != 0 && static_cast<std::size_t>(count) != lines)) {
        return std::nullopt;
    }
    std::vector<OrderDetails> read;
    read.reserve(static_cast<std::size_t>(count));
    for (int32 i = 0; i < count; ++i) {
        const auto fields = ReadOrderFields(in);
        const auto details = fields ? DetailsOfFields(*fields) : std::nullopt;
        if (!details) {
            return std::nullopt;
        }
        read.push_back(*details);
    }
    return read;
}

// ReadPosition: reads the next position from the archive, as its bytes, or nothing when they
// are none.
template <class ReadPosition>
std::optional<HistoryStep> ReadStep(ArchiveReader& in, ReadPosition& readPosition,
                                    bool withDetails) {
    HistoryStep step;
    const int32 kind = in.Int();
    step.season = in.String();
    step.what = in.String();
    auto position = readPosition(in);
    step.advancedTo = in.String();
    const int32 orderCount = in.Int();
    if (!in.Ok() || !position || !IsKnownKind(kind) || orderCount < 0 || orderCount > kMaxOrders) {
        return std::nullopt;
    }
    step.kind = static_cast<StepKind>(kind);
    step.position = std::move(*position);
    step.orders.resize(static_cast<std::size_t>(orderCount));
    for (auto& line : step.orders) {
        line = in.String();
    }
    step.report = in.String();
    if (!in.Ok()) {
        return std::nullopt;
    }
    if (withDetails) {
        auto details = ReadDetails(in, step.orders.size());
        if (!details) {
            return std::nullopt;
        }
        step.details = std::move(*details);
    }
    return step;
}

// What follows the version (and the map's stamp), the same in every version but for the form
// of a position and the details after each step.
template <class ReadPosition>
std::optional<GameHistory> ReadHistory(ArchiveReader& in, std::size_t size,
                                       ReadPosition readPosition, bool withDetails = false) {
    const int32 cursor = in.Int();
    auto start = readPosition(in);
    const int32 stepCount = in.Int();
    if (!in.Ok() || !start || stepCount < 1 ||
        static_cast<std::size_t>(stepCount) > (size - in.Position()) / kSmallestStep ||
        cursor < 0 || cursor > stepCount) {
        return std::nullopt;
    }
    HistorySteps steps;
    for (int32 i = 0; i < stepCount; ++i) {
        auto step = ReadStep(in, readPosition, withDetails);
        if (!step) {
            return std::nullopt;
        }
        steps.push_back(std::move(*step));
    }
    if (in.Position() != size) {
        return std::nullopt;
    }
    return GameHistory::FromParts(std::move(*start), std::move(steps), cursor);
}

}  // namespace

std::vector<std::uint8_t> EncodeHistory(const GameHistory& history, const GameState& game) {
    // Room for the whole history at once: growing by doubling would copy it over and again.
    const auto& steps = history.Steps();
    ArchiveWriter out(std::accumulate(
        steps.begin(), steps.end(), 20 + RoomFor(history.Start()),
        [](std::size_t sum, const HistoryStep& step) { return sum + RoomFor(step); }));
    const bool withDetails = std::ranges::any_of(steps, HasDetails);
    out.Int(withDetails ? kDetailsVersion : kHistoryVersion);
    out.Int(static_cast<int32>(MapStamp(game)));
    out.Int(history.Cursor());
    WritePositionBytes(out, history.Start());
    out.Int(history.StepCount());
    for (const auto& step : steps) {
        out.Int(static_cast<int32>(step.kind));
        out.String(step.season);
        out.String(step.what);
        WritePositionBytes(out, step.position);
        out.String(step.advancedTo);
        out.Int(static_cast<int32>(step.orders.size()));
        for (const auto& line : step.orders) {
            out.String(line);
        }
        out.String(step.report);
        if (withDetails) {
            WriteDetails(out, step);
        }
    }
    return std::move(out).Bytes();
}

std::optional<GameHistory> DecodeHistory(std::span<const std::uint8_t> bytes,
                                         const GameState& game) {
    ArchiveReader in(bytes);
    const int32 version = in.Int();
    const auto stamp = MapStamp(game);
    if (version == kGameFileVersion) {
        return ReadHistory(in, bytes.size(), [stamp](ArchiveReader& from) {
            return PositionOfGameFile(from.String(), stamp);
        });
    }
    if ((version != kHistoryVersion && version != kDetailsVersion) ||
        static_cast<std::uint32_t>(in.Int()) != stamp) {
        return std::nullopt;
    }
    // Each position checked over one game of the map, written over and over.
    GameState scratch = game;
    return ReadHistory(
        in, bytes.size(),
        [&scratch](ArchiveReader& from) -> std::optional<std::vector<std::uint8_t>> {
            const auto length = from.Int();
            const auto raw = from.Raw(static_cast<std::size_t>(std::max(length, 0)));
            if (!raw || !ReadPositionInto(*raw, scratch)) {
                return std::nullopt;
            }
            return std::vector<std::uint8_t>(raw->begin(), raw->end());
        },
        version == kDetailsVersion);
}

}  // namespace envoy
