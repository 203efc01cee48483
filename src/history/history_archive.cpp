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

// None, or one for each order line.
void WriteDetails(ArchiveWriter& out, std::span<const OrderDetails> details) {
    out.Int(static_cast<int32>(details.size()));
    for (const auto& each : details) {
        WriteOrderFields(out, FieldsOfDetails(each));
    }
}

void WriteStep(ArchiveWriter& out, const HistoryStep& step, bool withDetails) {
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
        WriteDetails(out, HasDetails(step) ? std::span(step.details) : std::span<OrderDetails>{});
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

// A position of the second and later versions: its length, then its bytes.
std::optional<std::span<const std::uint8_t>> RawPosition(ArchiveReader& in) {
    const auto length = in.Int();
    return in.Raw(static_cast<std::size_t>(std::max(length, 0)));
}

std::optional<std::vector<std::uint8_t>> Copied(std::optional<std::span<const std::uint8_t>> raw) {
    if (!raw) {
        return std::nullopt;
    }
    return std::vector<std::uint8_t>(raw->begin(), raw->end());
}

// The same, which must be a position a game file could hold; `scratch` is a game of the map,
// written over.
std::optional<std::span<const std::uint8_t>> CheckedPosition(ArchiveReader& in,
                                                             GameState& scratch) {
    const auto raw = RawPosition(in);
    if (!raw || !ReadPositionInto(*raw, scratch)) {
        return std::nullopt;
    }
    return raw;
}

// A step checked as ReadStep reads it, without making its strings and lists.
struct SkimmedStep {
    KeptStep step;
    bool asWritten = false;  // its bytes are those the writer gives for it
};

std::optional<SkimmedStep> SkimStep(ArchiveReader& in, std::span<const std::uint8_t> bytes,
                                    GameState& scratch, bool withDetails) {
    SkimmedStep skimmed;
    auto& step = skimmed.step;
    step.offset = in.Position();
    const int32 kind = in.Int();
    const auto season = in.SkipString();
    const auto what = in.SkipString();
    const auto position = CheckedPosition(in, scratch);
    const auto advancedTo = in.SkipString();
    const int32 orderCount = in.Int();
    if (!in.Ok() || !position || !IsKnownKind(kind) || orderCount < 0 || orderCount > kMaxOrders) {
        return std::nullopt;
    }
    bool asWritten = season.asWritten && what.asWritten && advancedTo.asWritten;
    for (int32 i = 0; i < orderCount; ++i) {
        asWritten = in.SkipString().asWritten && asWritten;
    }
    const auto report = in.SkipString();
    if (!in.Ok()) {
        return std::nullopt;
    }
    if (withDetails) {
        const std::size_t detailsStart = in.Position();
        const auto details = ReadDetails(in, static_cast<std::size_t>(orderCount));
        if (!details) {
            return std::nullopt;
        }
        // Details that read the same may be written otherwise; only the writer's own go back as
        // they lie.
        ArchiveWriter again;
        WriteDetails(again, *details);
        asWritten = asWritten &&
                    std::ranges::equal(again.View(),
                                       bytes.subspan(detailsStart, in.Position() - detailsStart));
        step.hasDetails = !details->empty();
    }
    step.kind = static_cast<StepKind>(kind);
    step.season.assign(season.text.begin(), season.text.end());
    step.advancedTo.assign(advancedTo.text.begin(), advancedTo.text.end());
    step.length = in.Position() - step.offset;
    step.positionOffset = static_cast<std::size_t>(position->data() - bytes.data());
    step.positionLength = position->size();
    step.textLength = what.text.size() + report.text.size();
    step.orderCount = static_cast<std::size_t>(orderCount);
    skimmed.asWritten = asWritten && report.asWritten;
    return skimmed;
}

// A history of the second or a later version, its steps checked and kept as they lie.
struct KeptReading {
    bool damaged = false;
    // Nothing, undamaged, when some step does not lie as the writer puts it: such a history is
    // read whole and written anew.
    std::optional<GameHistory> history;
};

// `storage`, in which the bytes lie, is moved into the history only when it keeps them.
KeptReading KeepHistory(std::vector<std::uint8_t>& storage, std::span<const std::uint8_t> bytes,
                        const GameState& game, bool withDetails) {
    constexpr KeptReading kDamaged{true, std::nullopt};
    ArchiveReader in(bytes);
    in.Int();  // the version and the map's stamp, which the caller checked
    in.Int();
    GameState scratch = game;
    const int32 cursor = in.Int();
    const auto start = CheckedPosition(in, scratch);
    const int32 stepCount = in.Int();
    if (!in.Ok() || !start || stepCount < 1 ||
        static_cast<std::size_t>(stepCount) > (bytes.size() - in.Position()) / kSmallestStep ||
        cursor < 0 || cursor > stepCount) {
        return kDamaged;
    }
    std::vector<KeptStep> steps;
    steps.reserve(static_cast<std::size_t>(stepCount));
    bool asWritten = true;
    for (int32 i = 0; i < stepCount; ++i) {
        auto skimmed = SkimStep(in, bytes, scratch, withDetails);
        if (!skimmed) {
            return kDamaged;
        }
        asWritten = asWritten && skimmed->asWritten;
        steps.push_back(std::move(skimmed->step));
    }
    if (in.Position() != bytes.size()) {
        return kDamaged;
    }
    if (!asWritten) {
        return {};
    }
    std::vector<std::uint8_t> startPosition(start->begin(), start->end());
    auto kept = std::make_shared<KeptHistoryBytes>(
        KeptHistoryBytes{std::move(storage), bytes, withDetails});
    return {false, GameHistory::FromKept(std::move(startPosition), std::move(kept),
                                         std::move(steps), cursor)};
}

}  // namespace

HistoryPieces EncodeHistoryPieces(const GameHistory& history, const GameState& game) {
    const int count = history.StepCount();
    bool withDetails = false;
    for (int n = 1; n <= count && !withDetails; ++n) {
        withDetails = history.HasDetails(n);
    }
    HistoryPieces pieces;
    ArchiveWriter head(20 + RoomFor(history.Start()));
    head.Int(withDetails ? kDetailsVersion : kHistoryVersion);
    head.Int(static_cast<int32>(MapStamp(game)));
    head.Int(history.Cursor());
    WritePositionBytes(head, history.Start());
    head.Int(count);
    pieces.head = std::move(head).Bytes();
    // The steps read from the file and left as they were come first: only the last step
    // changes, and steps are added after it.
    int n = 1;
    for (; n <= count; ++n) {
        const auto kept = history.KeptBytes(n, withDetails);
        if (!kept ||
            (!pieces.kept.empty() && pieces.kept.data() + pieces.kept.size() != kept->data())) {
            break;
        }
        pieces.kept = {pieces.kept.empty() ? kept->data() : pieces.kept.data(),
                       pieces.kept.size() + kept->size()};
    }
    std::size_t room = 0;
    for (int k = n; k <= count; ++k) {
        room += RoomFor(history.Step(k));
    }
    ArchiveWriter rest(room);
    for (; n <= count; ++n) {
        WriteStep(rest, history.Step(n), withDetails);
    }
    pieces.rest = std::move(rest).Bytes();
    return pieces;
}

std::vector<std::uint8_t> EncodeHistory(const GameHistory& history, const GameState& game) {
    const auto pieces = EncodeHistoryPieces(history, game);
    std::vector<std::uint8_t> bytes;
    bytes.reserve(pieces.head.size() + pieces.kept.size() + pieces.rest.size());
    for (const auto piece : pieces.Section().pieces) {
        bytes.insert(bytes.end(), piece.begin(), piece.end());
    }
    return bytes;
}

std::optional<GameHistory> DecodeHistory(std::span<const std::uint8_t> bytes,
                                         const GameState& game) {
    std::vector<std::uint8_t> copy(bytes.begin(), bytes.end());
    const std::span<const std::uint8_t> inCopy(copy);
    return DecodeHistoryBytes(std::move(copy), inCopy, game);
}

std::optional<GameHistory> DecodeHistoryBytes(std::vector<std::uint8_t> storage,
                                              std::span<const std::uint8_t> bytes,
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
    const bool withDetails = version == kDetailsVersion;
    auto kept = KeepHistory(storage, bytes, game, withDetails);
    if (kept.damaged || kept.history) {
        return std::move(kept.history);
    }
    GameState scratch = game;
    return ReadHistory(
        in, bytes.size(),
        [&scratch](ArchiveReader& from) { return Copied(CheckedPosition(from, scratch)); },
        withDetails);
}

std::optional<HistoryStep> ReadKeptStep(std::span<const std::uint8_t> bytes, bool withDetails) {
    ArchiveReader in(bytes);
    auto readPosition = [](ArchiveReader& from) { return Copied(RawPosition(from)); };
    return ReadStep(in, readPosition, withDetails);
}

}  // namespace envoy
