/*
 * Holds the steps in a deque beside Held records, which carry each step's counted size and, for
 * steps from FromKept, where the step lies in the shared kept bytes. Kept steps start as heads
 * (kind, season, advancedTo) and are filled by Read on first use; KindOf, HasDetails and
 * PositionAt answer without reading. Record and AmendWithAdvance update running season and byte
 * totals, then DropOldestSeasons trims the oldest seasons and moves the start forward. m_steps and
 * m_held are resized and erased together.
 */
#include "history/game_history.h"

#include <algorithm>
#include <numeric>

#include "game/types.h"
#include "history/history_archive.h"

namespace envoy {
namespace {

// The budget counts a position at the size of a whole game file, where a value of one byte here
// takes four and the map comes on top (every name and every neighbour list at its longest), as
// the history's first files kept it: a bound on the memory and, with room to spare, on the file.
std::size_t PositionBytes(std::size_t size) {
    constexpr std::size_t kMap = kProvinceCount * (1 + kMaxAbbrevLength + 4 + 4 * kMaxNeighbours) +
                                 kPowerCount * (1 + kMaxPowerNameLength);
    // An empty position counts nothing, so a cleared history totals zero; a 100-byte position
    // counts 400 plus kMap.
    return size == 0 ? 0 : 4 * size + kMap;
}

std::size_t BytesOf(const std::vector<std::uint8_t>& position) {
    return PositionBytes(position.size());
}

std::size_t BytesOf(std::size_t positionSize, std::size_t textSize, std::size_t orderCount) {
    // Text counts byte for byte and each order 16 more, so three orders add 48.
    return PositionBytes(positionSize) + textSize + orderCount * 16;
}

std::size_t BytesOf(const HistoryStep& step) {
    return BytesOf(step.position.size(), step.report.size() + step.what.size(), step.orders.size());
}

// Both forms count the same quantities, so a kept step that is read later still matches the
// byteSize it was counted at.
std::size_t BytesOf(const KeptStep& step) {
    return BytesOf(step.positionLength, step.textLength, step.orderCount);
}

}  // namespace

// Index maps step n (1-based) to slot n-1; the read comes first so the caller always sees the full
// step.
const HistoryStep& GameHistory::Step(int n) const {
    Read(Index(n));
    return m_steps[Index(n)];
}

// Reads every unread step, so on a long kept history this reads all of them.
const HistorySteps& GameHistory::Steps() const {
    for (std::size_t i = 0; i < m_steps.size(); ++i) {
        Read(i);
    }
    return m_steps;
}

bool GameHistory::HasDetails(int n) const {
    const auto& held = m_held[Index(n)];
    // An unread step answers from the flag set when it was skimmed, so asking does not force a
    // read.
    if (held.unread) {
        return held.kept->hasDetails;
    }
    return envoy::HasDetails(m_steps[Index(n)]);
}

std::optional<std::span<const std::uint8_t>> GameHistory::KeptBytes(int n, bool withDetails) const {
    const auto& kept = m_held[Index(n)].kept;
    // A kept entry exists only while the step still matches the file, and its bytes serve only in
    // the form they were kept in, since details change them.
    if (!kept || m_kept->withDetails != withDetails) {
        return std::nullopt;
    }
    return std::span(m_kept->bytes).subspan(kept->offset, kept->length);
}

std::vector<std::uint8_t> GameHistory::PositionAt(int position) const {
    if (position == 0) {
        return m_start;
    }
    // An unread step's position is copied straight from the kept bytes, leaving the rest of the
    // step unread.
    const auto& held = m_held[Index(position)];
    if (!held.unread) {
        return m_steps[Index(position)].position;
    }
    const auto bytes =
        std::span(m_kept->bytes).subspan(held.kept->positionOffset, held.kept->positionLength);
    return {bytes.begin(), bytes.end()};
}

void GameHistory::Read(std::size_t index) const {
    const auto& held = m_held[index];
    if (!held.unread) {
        return;
    }
    auto& step = m_steps[index];
    const auto bytes = std::span(m_kept->bytes).subspan(held.kept->offset, held.kept->length);
    // The bytes were checked when they were kept: only a fault of this program fails here, and
    // the step then stays what its head says.
    if (auto read = ReadKeptStep(bytes, m_kept->withDetails)) {
        // Failures given by SetFailures to the head would be lost by the assignment, so they are
        // carried over.
        read->failures = std::move(step.failures);
        step = std::move(*read);
    }
    // The step is marked read even when reading failed, so it is not tried again.
    held.unread = false;
}

void GameHistory::Push(HistoryStep step) {
    // A pushed step has no kept entry, so a save writes it anew.
    m_held.push_back({BytesOf(step), std::nullopt, false});
    m_steps.push_back(std::move(step));
}

void GameHistory::Record(std::vector<std::uint8_t> before, HistoryStep step) {
    // The first step sets the start; the recount makes m_byteSize include the start.
    if (m_steps.empty()) {
        m_start = std::move(before);
        m_cursor = 0;
        RecountTotals();
    }
    // With 5 steps and the cursor at 3, steps 4 and 5 are dropped and the totals are recounted
    // from what remains.
    if (m_cursor < StepCount()) {
        m_steps.resize(static_cast<std::size_t>(m_cursor));
        m_held.resize(m_steps.size());
        RecountTotals();
    }
    // A step of the same season as the last one adds no season.
    if (m_steps.empty() || m_steps.back().season != step.season) {
        ++m_seasonCount;
    }
    m_byteSize += BytesOf(step);
    Push(std::move(step));
    m_cursor = StepCount();
    DropOldestSeasons();
}

bool GameHistory::CanAmendWithAdvance() const {
    // Only the step just taken: a season reached by stepping back has no step of its own to
    // carry the advance.
    if (m_cursor == 0 || m_cursor != StepCount()) {
        return false;
    }
    const auto& step = m_steps.back();
    return step.kind != StepKind::Advance && step.kind != StepKind::Edit && step.advancedTo.empty();
}

void GameHistory::AmendWithAdvance(std::vector<std::uint8_t> position, const std::string& season) {
    if (!CanAmendWithAdvance()) {
        return;
    }
    // Read first, so the changes go into the full step and not into a head that a later Read would
    // overwrite.
    Read(m_steps.size() - 1);
    auto& step = m_steps.back();
    auto& held = m_held.back();
    step.position = std::move(position);
    step.advancedTo = season;
    // The step is no longer what the file held.
    held.kept.reset();
    // The step's old counted size is swapped for its new one.
    m_byteSize = m_byteSize - held.byteSize + BytesOf(step);
    held.byteSize = BytesOf(step);
    DropOldestSeasons();
}

GameHistory GameHistory::FromParts(std::vector<std::uint8_t> start, HistorySteps steps,
                                   int cursor) {
    GameHistory history;
    history.m_start = std::move(start);
    for (auto& step : steps) {
        history.Push(std::move(step));
    }
    history.m_cursor = std::clamp(cursor, 0, history.StepCount());
    history.RecountTotals();
    return history;
}

GameHistory GameHistory::FromKept(std::vector<std::uint8_t> start,
                                  std::shared_ptr<const KeptHistoryBytes> kept,
                                  std::vector<KeptStep> steps, int cursor) {
    GameHistory history;
    history.m_start = std::move(start);
    history.m_kept = std::move(kept);
    for (auto& step : steps) {
        // Only the head is filled here; Read fills the rest from the kept bytes.
        auto& head = history.m_steps.emplace_back();
        head.kind = step.kind;
        head.season = std::move(step.season);
        head.advancedTo = std::move(step.advancedTo);
        history.m_held.push_back({BytesOf(step), std::move(step), true});
    }
    history.m_cursor = std::clamp(cursor, 0, history.StepCount());
    history.RecountTotals();
    return history;
}

void GameHistory::RecountTotals() {
    m_seasonCount = 0;
    const std::string* last = nullptr;
    for (const auto& step : m_steps) {
        // Seasons count as runs of equal season: Spring, Spring, Fall, Spring counts 3, matching
        // how Record counts.
        if (last == nullptr || *last != step.season) {
            ++m_seasonCount;
            last = &step.season;
        }
    }
    m_byteSize =
        std::accumulate(m_held.begin(), m_held.end(), BytesOf(m_start),
                        [](std::size_t sum, const Held& held) { return sum + held.byteSize; });
}

void GameHistory::DropOldestSeasons() {
    // At least one step always stays, even when the caps are still exceeded.
    while (StepCount() > 1 &&
           (m_seasonCount > kMaxHistorySeasons || m_byteSize > kMaxHistoryBytes)) {
        const std::string oldest = m_steps.front().season;
        // The search stops before the last step: if every step shares the oldest season, all but
        // the last are dropped.
        const auto end =
            std::find_if(m_steps.begin(), m_steps.end() - 1,
                         [&oldest](const HistoryStep& s) { return s.season != oldest; });
        const auto count = std::max(end - m_steps.begin(), std::ptrdiff_t{1});
        const auto dropped = m_held.begin() + count;
        // The start's size and the dropped steps' sizes are taken out of the total.
        m_byteSize =
            std::accumulate(m_held.begin(), dropped, m_byteSize - BytesOf(m_start),
                            [](std::size_t sum, const Held& held) { return sum - held.byteSize; });
        // The new start is the position after the last dropped step, taken before the erase
        // because PositionAt indexes the current steps.
        m_start = PositionAt(static_cast<int>(count));
        m_byteSize += BytesOf(m_start);
        m_steps.erase(m_steps.begin(), m_steps.begin() + count);
        m_held.erase(m_held.begin(), dropped);
        // The count drops only when the whole oldest season is gone; a remaining step of that
        // season keeps it counted.
        if (m_steps.front().season != oldest) {
            --m_seasonCount;
        }
        // The cursor shifts down with the dropped steps, never below the start.
        m_cursor = std::max(m_cursor - static_cast<int>(count), 0);
    }
}

}  // namespace envoy
