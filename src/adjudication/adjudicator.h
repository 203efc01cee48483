#pragma once
// The movement adjudication of one season by the classic rules: a fixed sequence of passes over
// the season's order table, with the order legality checks and the support and convoy decisions
// that precede the moves. It changes the season's board; whoever adjudicates then reports.

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "adjudication/bounded_list.h"
#include "rules/rules.h"

namespace envoy {

// Order indices; every unit has at most one order, so no list of orders can be longer.
using OrderList = BoundedList<int, kMaxOrders>;
// Provinces of the convoy search path: the army's province and distinct fleet provinces.
using ConvoyPath = BoundedList<int, kMaxOrders + 1>;

class Adjudicator {
public:
    explicit Adjudicator(MovementSeason& season);

    // Everything before the Moves dialog closes: holds, legality, supports, convoys, moves.
    void ResolveOrders();

    // --- Legality ---
    void CheckOrderLegality();
    // Why a move or support to the target is illegal for the unit, kNone when it is not.
    FailReason CheckMoveTarget(int unitProvince, int target);

    // --- Supports and convoys ---
    void CheckSupport(int s);
    void ResolveConvoy(int c);
    void CheckConvoyRoute(int m);
    void SearchConvoyPath(int current, int previous, int next);
    void RecheckSupport(int s);
    void FinishSupport(int s);
    void ApplySupport(int s);

    // --- Movement passes ---
    void AddDefaultHolds();
    void MarkUnattackedHolds();
    void ResolveMovesIntoEmpty();
    void BounceHeadToHead();
    void ResolveContestedProvinces();
    void ResolveContestedProvince(int i);
    void ResolveAttacksOnHolders();
    void ResolveMoveChains();
    void ResolveMoveChain(int i);
    void ResolvePair(int a, int k);
    void SwapUnits(int a, int k);
    void RotateCycle(int k);

    // --- Shared operations ---
    // The first order whose unit stood in the province when adjudication began, or 0.
    int FindOrderOfUnit(int province) const {
        return province >= 1 && province <= kProvinceCount ? m_orderOfUnit[province] : 0;
    }
    bool IsAdjacent(int from, int to) const { return m_board.IsAdjacent(from, to); }
    void MarkSucceeded(int k);
    void ExecuteMove(int k);
    void RecordDislodgement(int province, int attackerFrom);
    // Order k fails for the reason, order `by` (0 for none) to blame. The first reason given
    // stays, except that a dislodgement says more than any.
    void Blame(int k, FailReason why, int by = 0);

private:
    struct Strongest {
        int order = 0;
        bool tie = false;
    };

    OrderRecord& Order(int k) { return m_table.m_orders[k]; }
    const OrderRecord& Order(int k) const { return m_table.m_orders[k]; }
    bool IsKind(int k, char kind) const { return k != 0 && Order(k).kind == kind; }
    bool IsPendingMove(int k) const { return IsKind(k, '-'); }
    // Order k was entered or generated as a hold (the fifth character of its text).
    bool EnteredAsHold(int k) const;
    // Defined here: the passes ask them inside their loops over the orders.
    int OwnerAt(int province) const {
        return province >= 1 && province <= kProvinceCount ? m_board.m_provinces[province].unitOwner
                                                           : 0;
    }
    const ProvinceNameText& AbbrevOf(int province) const {
        static constexpr ProvinceNameText kNone;
        return province >= 1 && province <= kProvinceCount ? m_board.m_provinces[province].abbrev
                                                           : kNone;
    }
    // Pending moves into the province, in list order, into `candidates`, cleared first. The
    // passes keep one list for all their provinces: a new list is cleared whole, and the
    // passes ask for hundreds of them in a season.
    void PendingMovesInto(int province, OrderList& candidates) const;
    // The first pending move k into the province, in list order, for which found(k) holds, or
    // 0; found sees every pending move before it.
    template <typename Predicate>
    int FindPendingMoveInto(int province, Predicate found) const;
    // Indexes the moves by target once the holds are added. No pass makes a move of an order
    // that was none by then (a convoyed move turned back into one was one), and no pass changes
    // a target, so every pending move into a province is among the moves indexed under it: a
    // pass reads those instead of the whole table.
    void IndexMoves();
    Strongest StrongestOf(const OrderList& candidates) const;
    void Bounce(int k);

    // A refused order's message, told once the season is decided.
    void Tell(std::string message);

    MovementSeason& m_season;
    GameState& m_board;
    OrderTable& m_table;
    // FindOrderOfUnit's answers, asked inside loops over the orders: the orders' units never
    // move during adjudication, and holds are the only orders added to the table.
    std::array<int, kProvinceCount + 1> m_orderOfUnit{};
    // The moves into province p are m_moves[m_movesStart[p] .. m_movesStart[p + 1]), for p 0
    // (a name that matched nothing) to kProvinceCount; a target beyond those is searched for.
    std::array<std::uint8_t, kProvinceCount + 2> m_movesStart{};
    std::array<std::uint8_t, kMaxOrders> m_moves{};
    // The convoyed move being routed, its fleets and the path of the current search.
    int m_routedMove = 0;
    OrderList m_fleets;
    ConvoyPath m_path;
    bool m_routeFound = false;
};

template <typename Predicate>
int Adjudicator::FindPendingMoveInto(int province, Predicate found) const {
    if (province < 0 || province > kProvinceCount) {
        for (int j = 1; j <= m_table.m_orderCount; ++j) {
            if (Order(j).target == province && IsPendingMove(j) && found(j)) {
                return j;
            }
        }
        return 0;
    }
    const auto first = m_moves.begin() + m_movesStart[static_cast<std::size_t>(province)];
    const auto last = m_moves.begin() + m_movesStart[static_cast<std::size_t>(province) + 1];
    const auto it = std::find_if(first, last, [&](int k) { return IsPendingMove(k) && found(k); });
    return it != last ? *it : 0;
}

}  // namespace envoy
