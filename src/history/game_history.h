#pragma once
// The game's history: the position it started from, the steps taken since, and a cursor on the
// position shown. Positions are numbered 0 (the start) to StepCount() (after the last step);
// step n leads from position n-1 to position n.

#include <cstddef>
#include <cstdint>
#include <deque>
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

class GameHistory {
public:
    bool Empty() const { return m_steps.empty(); }
    int StepCount() const { return static_cast<int>(m_steps.size()); }
    int Cursor() const { return m_cursor; }
    // Step 1..StepCount().
    const HistoryStep& Step(int n) const { return m_steps[static_cast<std::size_t>(n - 1)]; }
    const HistorySteps& Steps() const { return m_steps; }
    const std::vector<std::uint8_t>& Start() const { return m_start; }
    // Position 0..StepCount(), as WritePosition wrote it: the map is the document's.
    const std::vector<std::uint8_t>& PositionAt(int position) const;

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
        m_steps[static_cast<std::size_t>(n - 1)].failures = std::move(failures);
    }
    // Only for positions 0..StepCount().
    void MoveTo(int position) { m_cursor = position; }
    void Clear() { *this = GameHistory{}; }

    // Rebuilt from a file; the caller has checked that the parts fit together.
    static GameHistory FromParts(std::vector<std::uint8_t> start, HistorySteps steps, int cursor);
    bool operator==(const GameHistory& other) const {
        return m_start == other.m_start && m_steps == other.m_steps && m_cursor == other.m_cursor;
    }

    // What the caps are checked against: the seasons the steps belong to, and the bytes the
    // history would take with each position a whole game file (it takes less in memory and in
    // the file). Kept as running totals, since a store point that had to sum every step would
    // slow down as the game grows.
    int SeasonCount() const { return m_seasonCount; }
    std::size_t ByteSize() const { return m_byteSize; }

private:
    void DropOldestSeasons();
    void RecountTotals();

    std::vector<std::uint8_t> m_start;
    HistorySteps m_steps;
    int m_cursor = 0;
    int m_seasonCount = 0;
    std::size_t m_byteSize = 0;
};

}  // namespace envoy
