#include "history/game_history.h"

#include <algorithm>
#include <numeric>

namespace envoy {

const std::vector<std::uint8_t>& GameHistory::GameAt(int position) const {
    return position == 0 ? m_start : Step(position).game;
}

void GameHistory::Record(const std::vector<std::uint8_t>& before, HistoryStep step) {
    if (m_steps.empty()) {
        m_start = before;
        m_cursor = 0;
    }
    m_steps.resize(static_cast<std::size_t>(m_cursor));
    m_steps.push_back(std::move(step));
    m_cursor = StepCount();
    DropOldestSeasons();
}

bool GameHistory::AmendWithAdvance(const std::vector<std::uint8_t>& game,
                                   const std::string& season) {
    // Only the step just taken: a season reached by stepping back has no step of its own to
    // carry the advance.
    if (m_cursor == 0 || m_cursor != StepCount()) {
        return false;
    }
    auto& step = m_steps.back();
    if (step.kind == StepKind::Advance || step.kind == StepKind::Edit ||
        !step.advancedTo.empty()) {
        return false;
    }
    step.game = game;
    step.advancedTo = season;
    DropOldestSeasons();
    return true;
}

GameHistory GameHistory::FromParts(std::vector<std::uint8_t> start, std::vector<HistoryStep> steps,
                                   int cursor) {
    GameHistory history;
    history.m_start = std::move(start);
    history.m_steps = std::move(steps);
    history.m_cursor = std::clamp(cursor, 0, history.StepCount());
    return history;
}

int GameHistory::SeasonCount() const {
    int count = 0;
    const std::string* last = nullptr;
    for (const auto& step : m_steps) {
        if (last == nullptr || *last != step.season) {
            ++count;
            last = &step.season;
        }
    }
    return count;
}

std::size_t GameHistory::ByteSize() const {
    return std::accumulate(m_steps.begin(), m_steps.end(), m_start.size(),
                           [](std::size_t sum, const HistoryStep& step) {
                               return sum + step.game.size() + step.report.size() +
                                      step.what.size() + step.orders.size() * 16;
                           });
}

void GameHistory::DropOldestSeasons() {
    while (StepCount() > 1 && (SeasonCount() > kMaxHistorySeasons || ByteSize() > kMaxHistoryBytes)) {
        const auto& oldest = m_steps.front().season;
        const auto end = std::find_if(m_steps.begin(), m_steps.end() - 1,
                                      [&oldest](const HistoryStep& s) { return s.season != oldest; });
        const auto dropped = static_cast<int>(end - m_steps.begin());
        const auto count = std::max(dropped, 1);
        m_start = std::move(m_steps[static_cast<std::size_t>(count - 1)].game);
        m_steps.erase(m_steps.begin(), m_steps.begin() + count);
        m_cursor = std::max(m_cursor - count, 0);
    }
}

}  // namespace envoy
