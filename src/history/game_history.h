#pragma once
// The game's history: the position it started from, the steps taken since, and a cursor on the
// position shown. Positions are numbered 0 (the start) to StepCount() (after the last step);
// step n leads from position n-1 to position n.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "history/history_step.h"

namespace envoy {

// The oldest seasons are dropped beyond these bounds, so a game of any length keeps its file
// well inside what a reader accepts.
inline constexpr int kMaxHistorySeasons = 200;
inline constexpr std::size_t kMaxHistoryBytes = std::size_t{40} << 20;

// A long game drops its oldest step at every step it takes: a deque drops it without moving
// the others.
using HistorySteps = std::deque<HistoryStep>;

// The bytes of a history's section as a file held them, kept so that steps nobody looks at are
// neither read nor written again: a batch call on a long game takes one step and saves.
struct KeptHistoryBytes {
    std::vector<std::uint8_t> storage;    // the file's bytes, or a copy of the section
    std::span<const std::uint8_t> bytes;  // the section, within them
    bool withDetails = false;             // each step followed by the details of its orders
};

// A step of those bytes, checked but not read beyond what the history's bounds need.
struct KeptStep {
    StepKind kind = StepKind::Adjudication;
    std::string season;
    std::string advancedTo;
    std::size_t offset = 0;  // of the step in the kept bytes
    std::size_t length = 0;
    std::size_t positionOffset = 0;
    std::size_t positionLength = 0;
    std::size_t textLength = 0;  // of its description and report
    std::size_t orderCount = 0;
    bool hasDetails = false;
};

class GameHistory {
public:
    bool Empty() const { return m_steps.empty(); }
    int StepCount() const { return static_cast<int>(m_steps.size()); }
    int Cursor() const { return m_cursor; }
    // Step 1..StepCount(); a step kept as bytes is read at its first use.
    const HistoryStep& Step(int n) const;
    const HistorySteps& Steps() const;
    // What the store points and the reasons' section need of step n, known without reading it.
    StepKind KindOf(int n) const { return m_steps[Index(n)].kind; }
    const SeasonFailures& FailuresOf(int n) const { return m_steps[Index(n)].failures; }
    bool HasDetails(int n) const;
    // Step n's bytes as they lie in the file it was read from, when writing it in that form
    // (with or without details) gives them again.
    std::optional<std::span<const std::uint8_t>> KeptBytes(int n, bool withDetails) const;
    const std::vector<std::uint8_t>& Start() const { return m_start; }
    // Position 0..StepCount(), as WritePosition wrote it: the map is the document's.
    std::vector<std::uint8_t> PositionAt(int position) const;

    bool CanGoBack() const { return m_cursor > 0; }
    bool CanGoForward() const { return m_cursor < StepCount(); }

    // A step taken from the position shown, `before`: the steps ahead of the cursor are
    // dropped. An empty history starts at `before`; otherwise it is not read.
    void Record(std::vector<std::uint8_t> before, HistoryStep step);
    // The season moved on as part of the step just taken. False when there is no such step:
    // the advance is then a step itself.
    bool CanAmendWithAdvance() const;
    // The step just taken now ends at `position`, the one after the advance to `season`.
    // Only when CanAmendWithAdvance().
    void AmendWithAdvance(std::vector<std::uint8_t> position, const std::string& season);
    // Step n's reasons, read from the file after the steps.
    void SetFailures(int n, SeasonFailures failures) {
        m_steps[Index(n)].failures = std::move(failures);
    }
    // Only for positions 0..StepCount().
    void MoveTo(int position) { m_cursor = position; }
    void Clear() { *this = GameHistory{}; }

    // Rebuilt from a file; the caller has checked that the parts fit together.
    static GameHistory FromParts(std::vector<std::uint8_t> start, HistorySteps steps, int cursor);
    // The same from a file's bytes: `steps` describe the kept steps in order, each either one
    // of `kept` or, where it is given, read already.
    static GameHistory FromKept(std::vector<std::uint8_t> start,
                                std::shared_ptr<const KeptHistoryBytes> kept,
                                std::vector<KeptStep> steps, int cursor);
    bool operator==(const GameHistory& other) const {
        return m_start == other.m_start && m_cursor == other.m_cursor && Steps() == other.Steps();
    }

    // What the caps are checked against: the seasons the steps belong to, and the bytes the
    // history would take with each position a whole game file (it takes less in memory and in
    // the file). Kept as running totals, since a store point that had to sum every step would
    // slow down as the game grows.
    int SeasonCount() const { return m_seasonCount; }
    std::size_t ByteSize() const { return m_byteSize; }

private:
    // What the history knows of a step beside the step itself.
    struct Held {
        std::size_t byteSize = 0;      // counted against kMaxHistoryBytes
        std::optional<KeptStep> kept;  // where the step lies in the kept bytes, if it does
        mutable bool unread = false;   // the step holds only what its KeptStep says
    };
    static std::size_t Index(int n) { return static_cast<std::size_t>(n - 1); }
    // Reads step n from the kept bytes, the first time it is asked for.
    void Read(std::size_t index) const;
    void Push(HistoryStep step);
    void DropOldestSeasons();
    void RecountTotals();

    std::vector<std::uint8_t> m_start;
    // The steps, and beside each what is held of it; the steps kept as bytes are filled in
    // when they are first used.
    mutable HistorySteps m_steps;
    std::deque<Held> m_held;
    std::shared_ptr<const KeptHistoryBytes> m_kept;
    int m_cursor = 0;
    int m_seasonCount = 0;
    std::size_t m_byteSize = 0;
};

}  // namespace envoy
