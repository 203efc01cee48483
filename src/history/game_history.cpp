#include "history/game_history.h"

#include <algorithm>
#include <numeric>

#include "game/types.h"

namespace envoy {
namespace {

// The budget counts a position at the size of a whole game file, where a value of one byte here
// takes four and the map comes on top (every name and every neighbour list at its longest), as
// the history's first files kept it: a bound on the memory and, with room to spare, on the file.
std::size_t BytesOf(const std::vector<std::uint8_t>& position) {
    constexpr std::size_t kMap = kProvinceCount * (1 + kMaxAbbrevLength + 4 + 4 * kMaxNeighbours) +
                                 kPowerCount * (1 + kMaxPowerNameLength);
    return position.empty() ? 0 : 4 * position.size() + kMap;
}

std::size_t BytesOf(const HistoryStep& step) {
    return BytesOf(step.position) + step.report.size() + step.what.size() + step.orders.size() * 16;
}

}  // namespace

const std::vector<std::uint8_t>& GameHistory::PositionAt(int position) const {
    return position == 0 ? m_start : Step(position).position;
}

void GameHistory::Record(std::vector<std::uint8_t> before, HistoryStep step) {
    if (m_steps.empty()) {
        m_start = std::move(before);
        m_cursor = 0;
        RecountTotals();
    }
    if (m_cursor < StepCount()) {
        m_steps.resize(static_cast<std::size_t>(m_cursor));
        RecountTotals();
    }
    if (m_steps.empty() || m_steps.back().season != step.season) {
        ++m_seasonCount;
    }
    m_byteSize += BytesOf(step);
    m_steps.push_back(std::move(step));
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
    auto& step = m_steps.back();
    m_byteSize = m_byteSize - BytesOf(step.position) + BytesOf(position);
    step.position = std::move(position);
    step.advancedTo = season;
    DropOldestSeasons();
}

GameHistory GameHistory::FromParts(std::vector<std::uint8_t> start, HistorySteps steps,
                                   int cursor) {
    GameHistory history;
    history.m_start = std::move(start);
    history.m_steps = std::move(steps);
    history.m_cursor = std::clamp(cursor, 0, history.StepCount());
    history.RecountTotals();
    return history;
}

void GameHistory::RecountTotals() {
    m_seasonCount = 0;
    const std::string* last = nullptr;
    for (const auto& step : m_steps) {
        if (last == nullptr || *last != step.season) {
            ++m_seasonCount;
            last = &step.season;
        }
    }
    m_byteSize = std::accumulate(
        m_steps.begin(), m_steps.end(), BytesOf(m_start),
        [](std::size_t sum, const HistoryStep& step) { return sum + BytesOf(step); });
}

void GameHistory::DropOldestSeasons() {
    while (StepCount() > 1 &&
           (m_seasonCount > kMaxHistorySeasons || m_byteSize > kMaxHistoryBytes)) {
        const std::string oldest = m_steps.front().season;
        const auto end =
            std::find_if(m_steps.begin(), m_steps.end() - 1,
                         [&oldest](const HistoryStep& s) { return s.season != oldest; });
        const auto count = std::max(end - m_steps.begin(), std::ptrdiff_t{1});
        const auto dropped = m_steps.begin() + count;
        m_byteSize = std::accumulate(
            m_steps.begin(), dropped, m_byteSize - BytesOf(m_start),
            [](std::size_t sum, const HistoryStep& step) { return sum - BytesOf(step); });
        m_start = std::move((dropped - 1)->position);
        m_byteSize += BytesOf(m_start);
        m_steps.erase(m_steps.begin(), dropped);
        if (m_steps.front().season != oldest) {
            --m_seasonCount;
        }
        m_cursor = std::max(m_cursor - static_cast<int>(count), 0);
    }
}

}  // namespace envoy
