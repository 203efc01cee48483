#include "adjudication/standard/convoy_routes.h"

#include <algorithm>

namespace envoy::standard {
namespace {

bool Holds(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Extends the route `chain` (no fleet of which borders the target) by each fleet that keeps it
// one that no fleet could be left out of, and marks the fleets of every route it completes.
class RouteSearch {
public:
    RouteSearch(const GameState& board, int origin, int target, const std::vector<int>& fleets)
        : m_board(board), m_origin(origin), m_target(target), m_fleets(fleets) {}

    std::vector<int> Run() {
        if (m_origin != m_target) {
            Extend();
        }
        std::vector<int> marked;
        std::copy_if(m_fleets.begin(), m_fleets.end(), std::back_inserter(marked),
                     [this](int f) { return Holds(m_onRoute, f); });
        return marked;
    }

private:
    bool MayFollow(int fleet) const {
        if (Holds(m_chain, fleet)) {
            return false;
        }
        // Neighbours are asked of the sea, whose list names every coast.
        const int last = m_chain.empty() ? m_origin : m_chain.back();
        if (!m_board.IsAdjacent(fleet, last)) {
            return false;
        }
        // A fleet that also borders the origin, or an earlier fleet than the last, would make
        // the fleets between them unneeded.
        if (!m_chain.empty() && m_board.IsAdjacent(fleet, m_origin)) {
            return false;
        }
        return std::none_of(m_chain.begin(), m_chain.empty() ? m_chain.end() : m_chain.end() - 1,
                            [&](int earlier) { return m_board.IsAdjacent(fleet, earlier); });
    }

    void Extend() {
        for (const int fleet : m_fleets) {
            if (!MayFollow(fleet)) {
                continue;
            }
            m_chain.push_back(fleet);
            if (m_board.IsAdjacent(fleet, m_target)) {
                for (const int f : m_chain) {
                    if (!Holds(m_onRoute, f)) {
                        m_onRoute.push_back(f);
                    }
                }
            } else {
                Extend();
            }
            m_chain.pop_back();
        }
    }

    const GameState& m_board;
    int m_origin;
    int m_target;
    const std::vector<int>& m_fleets;
    std::vector<int> m_chain;
    std::vector<int> m_onRoute;
};

}  // namespace

bool CouldBeCarried(const GameState& board, int origin, int target) {
    if (origin == target) {
        return false;
    }
    std::vector<int> reached;
    std::vector<int> frontier{origin};
    while (!frontier.empty()) {
        const int at = frontier.back();
        frontier.pop_back();
        for (int p = 1; p <= kProvinceCount; ++p) {
            const auto& sea = board.m_provinces[p];
            if (sea.unitType != kFleet || !sea.IsWater() || Holds(reached, p) ||
                !board.IsAdjacent(p, at)) {
                continue;
            }
            if (board.IsAdjacent(p, target)) {
                return true;
            }
            reached.push_back(p);
            frontier.push_back(p);
        }
    }
    return false;
}

std::vector<int> FleetsOnRoutes(const GameState& board, int origin, int target,
                                const std::vector<int>& convoying) {
    return RouteSearch(board, origin, target, convoying).Run();
}

}  // namespace envoy::standard
