/*
 * Builds the classic adjudicator over a season's board and order table and runs its passes in a
 * fixed order. Alongside sit the shared helpers those passes use to mark results, move units,
 * record dislodgements and failure reasons, and index moves by target. The constructor fills the
 * unit-to-order map the passes read. IndexMoves must run after the default holds are added and
 * before any pass looks up moves into a province.
 */
#include "adjudication/adjudicator.h"

#include <utility>

#include "game/order_line.h"

namespace envoy {

Adjudicator::Adjudicator(MovementSeason& season)
    : m_season(season), m_board(season.board), m_table(season.orders) {
    // Backwards, so that the first of two orders for one unit is the one found.
    for (int k = m_table.m_orderCount; k >= 1; --k) {
        const int province = Order(k).unitProvince;
        // Orders whose unit province is out of range, such as 0, stay out of the map.
        if (province >= 1 && province <= kProvinceCount) {
            m_orderOfUnit[province] = k;
        }
    }
}

// Outcomes are cleared first, so no reason or flag from an earlier run survives. Holds go in
// before IndexMoves so that every unit has an order when the moves are indexed.
void Adjudicator::ResolveOrders() {
    auto& v = m_board;
    v.m_orderLineCount = m_table.m_orderCount;
    for (auto& order : m_table.m_orders) {
        order.outcome = {};
    }
    AddDefaultHolds();
    IndexMoves();
    MarkUnattackedHolds();
    CheckOrderLegality();
    for (int s = 1; s <= m_table.m_orderCount; ++s) {
        if (IsKind(s, 'S')) {
            CheckSupport(s);
        }
    }
    for (int c = 1; c <= m_table.m_orderCount; ++c) {
        if (IsKind(c, 'C')) {
            ResolveConvoy(c);
        }
    }
    for (int m = 1; m <= m_table.m_orderCount; ++m) {
        CheckConvoyRoute(m);
    }
    for (int s = 1; s <= m_table.m_orderCount; ++s) {
        // Only supports not attacked from their target are looked at again once convoy routes are
        // settled.
        if (IsKind(s, 'S') && !Order(s).outcome.attackedFromTarget) {
            RecheckSupport(s);
        }
    }
    for (int s = 1; s <= m_table.m_orderCount; ++s) {
        if (IsKind(s, 'S')) {
            FinishSupport(s);
        }
    }
    ResolveMovesIntoEmpty();
    BounceHeadToHead();
    ResolveContestedProvinces();
    ResolveAttacksOnHolders();
    ResolveMoveChains();
}

void Adjudicator::Tell(std::string message) {
    m_season.messages.push_back(std::move(message));
}

void Adjudicator::MarkSucceeded(int k) {
    // Out-of-range indices, such as the 0 that stands for no order, are ignored; a result of 1 is
    // what later passes read as success.
    if (k >= 1 && k <= kMaxOrders) {
        m_board.m_orderResults[k] = 1;
    }
}

void Adjudicator::ExecuteMove(int k) {
    MarkSucceeded(k);
    const auto& order = Order(k);
    const int from = order.unitProvince;
    const int to = order.target;
    // The move counts as succeeded even when a province is out of range; the board is then left as
    // it was.
    if (from < 1 || from > kProvinceCount || to < 1 || to > kProvinceCount) {
        return;
    }
    auto& source = m_board.m_provinces[from];
    const int owner = source.unitOwner;
    const int type = source.unitType;
    // Whatever unit stood in the target is overwritten, so callers that dislodge it call
    // RecordDislodgement first, which reads that unit.
    source.unitOwner = 0;
    source.unitType = kNoUnit;
    m_board.m_provinces[to].unitOwner = owner;
    m_board.m_provinces[to].unitType = type;
}

void Adjudicator::RecordDislodgement(int province, int attackerFrom) {
    // Every dislodgement takes a unit off the board for good, so a board of at most 34 units
    // cannot fill the table; a position beyond that loses the extra records, not memory.
    if (m_board.m_retreatCount >= kMaxRetreats || province < 1 || province > kProvinceCount) {
        return;
    }
    if (attackerFrom != 0) {  // a convoyed attacker is named by whoever knows it
        Blame(FindOrderOfUnit(province), FailReason::kDislodged, FindOrderOfUnit(attackerFrom));
    }
    // Records are numbered from 1: the count is raised first and then used as the index.
    auto& record = m_board.m_retreats[++m_board.m_retreatCount];
    record = RetreatRecord{};
    record.owner = m_board.m_provinces[province].unitOwner;
    record.unitType = m_board.m_provinces[province].unitType;
    record.province = province;
    record.attackerFrom = attackerFrom;
}

// Example: an order blamed kBounced and then kDislodged ends as kDislodged, while one blamed
// kStandoff and then kBounced stays kStandoff.
void Adjudicator::Blame(int k, FailReason why, int by) {
    if (k < 1 || k > kMaxOrders) {
        return;
    }
    auto& reason = Order(k).outcome.reason;
    if (reason.why != FailReason::kNone && why != FailReason::kDislodged) {
        return;
    }
    // An out-of-range `by`, such as the default 0, stores province 0 and no unit type.
    const bool blamed = by >= 1 && by <= kMaxOrders;
    reason = {why, blamed ? Order(by).unitProvince : 0, blamed ? Order(by).unitType : kNoUnit};
}

bool Adjudicator::EnteredAsHold(int k) const {
    if (k < 1 || k > kMaxOrders) {
        return false;
    }
    return KindOfOrderLine(m_board.m_orderLines[k]) == OrderKind::kHold;
}

void Adjudicator::IndexMoves() {
    const auto indexed = [this](int k) {
        const int target = Order(k).target;
        // Targets outside 0..kProvinceCount are not indexed; FindPendingMoveInto scans the whole
        // table for those.
        return IsPendingMove(k) && target >= 0 && target <= kProvinceCount;
    };
    // Counting sort by target: each move is counted at target+1, prefix sums turn the counts into
    // start offsets, and a copy of the starts hands out slots. Example: move 2 into province 1 and
    // moves 3 and 5 into province 4 give start[1]=0, start[4]=1 and start[5]=3, so move 2 lands in
    // slot 0 and moves 3 and 5 in slots 1 and 2.
    m_movesStart.fill(0);
    for (int k = 1; k <= m_table.m_orderCount; ++k) {
        if (indexed(k)) {
            ++m_movesStart[static_cast<std::size_t>(Order(k).target) + 1];
        }
    }
    for (std::size_t p = 1; p < m_movesStart.size(); ++p) {
        m_movesStart[p] = static_cast<std::uint8_t>(m_movesStart[p] + m_movesStart[p - 1]);
    }
    auto next = m_movesStart;
    for (int k = 1; k <= m_table.m_orderCount; ++k) {
        if (indexed(k)) {
            m_moves[next[static_cast<std::size_t>(Order(k).target)]++] =
                static_cast<std::uint8_t>(k);
        }
    }
}

void Adjudicator::PendingMovesInto(int province, OrderList& candidates) const {
    candidates.Clear();
    FindPendingMoveInto(province, [&candidates](int k) {
        candidates.PushBack(k);
        // Returning false keeps the search going, so every pending move is collected.
        return false;
    });
}

Adjudicator::Strongest Adjudicator::StrongestOf(const OrderList& candidates) const {
    Strongest result;
    for (const int k : candidates) {
        // The first candidate with the greatest strength wins, and the second loop sets tie if any
        // other candidate has that same strength. Example: strengths 2, 3, 3 pick the second, with
        // tie set. An empty list gives order 0 and no tie.
        if (result.order == 0 || Order(k).strength > Order(result.order).strength) {
            result.order = k;
        }
    }
    for (const int k : candidates) {
        if (k != result.order && Order(k).strength == Order(result.order).strength) {
            result.tie = true;
        }
    }
    return result;
}

void Adjudicator::Bounce(int k) {
    // A bounced move becomes a hold with strength 1, which drops any support it had, and
    // IsPendingMove no longer sees it.
    Order(k).kind = 'H';
    Order(k).strength = 1;
}

}  // namespace envoy
