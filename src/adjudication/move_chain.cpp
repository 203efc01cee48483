/*
 * Resolves the moves still pending after the earlier passes by following each move to the unit
 * that stands in its target. A walk that comes back to the previous order's province is a
 * head-to-head pair. One that reaches an order already visited is a cycle whose units each advance
 * one step. The visited flags on the orders are the walk's only shared state and are cleared after
 * every walk.
 */
#include <utility>

#include "adjudication/adjudicator.h"

namespace envoy {

void Adjudicator::ResolveMoveChains() {
    for (int i = 1; i <= m_table.m_orderCount; ++i) {
        if (IsPendingMove(i)) {
            ResolveMoveChain(i);
        }
    }
}

void Adjudicator::ResolveMoveChain(int i) {
    int a = i;
    // An empty or out-of-range target gives 0, which IsPendingMove rejects, so the walk stops at
    // once.
    int k = FindOrderOfUnit(Order(a).target);
    // Every step marks one more order, so the walk ends within the length of the table.
    while (IsPendingMove(k)) {
        if (Order(k).target == Order(a).unitProvince) {
            ResolvePair(a, k);
            break;
        }
        Order(a).outcome.visited = true;
        if (Order(k).outcome.visited) {
            RotateCycle(k);
            break;
        }
        a = k;
        k = FindOrderOfUnit(Order(k).target);
    }
    for (auto& order : m_table.m_orders) {
        order.outcome.visited = false;
    }
}

void Adjudicator::ResolvePair(int a, int k) {
    // If either move is convoyed, both succeed and the two units trade provinces.
    if (Order(a).outcome.convoyed || Order(k).outcome.convoyed) {
        SwapUnits(a, k);
        return;
    }
    // With equal strengths both moves bounce and stay put. Otherwise the weaker unit is dislodged
    // (kind 'R') and the stronger unit takes its province: strength 2 against 1 dislodges the unit
    // of strength 1.
    if (Order(a).strength == Order(k).strength) {
        Blame(a, FailReason::kBounced, k);
        Blame(k, FailReason::kBounced, a);
        Order(a).kind = 'H';
        Order(k).kind = 'H';
        return;
    }
    const bool aStronger = Order(a).strength > Order(k).strength;
    const int stronger = aStronger ? a : k;
    const int weaker = aStronger ? k : a;
    RecordDislodgement(Order(weaker).unitProvince, Order(stronger).unitProvince);
    Order(weaker).kind = 'R';
    ExecuteMove(stronger);
    Order(stronger).kind = 'H';
}

void Adjudicator::SwapUnits(int a, int k) {
    MarkSucceeded(a);
    MarkSucceeded(k);
    auto& first = m_board.m_provinces[Order(a).unitProvince];
    auto& second = m_board.m_provinces[Order(k).unitProvince];
    std::swap(first.unitOwner, second.unitOwner);
    std::swap(first.unitType, second.unitType);
    Order(a).kind = 'H';
    Order(k).kind = 'H';
}

void Adjudicator::RotateCycle(int k) {
    const auto& start = m_board.m_provinces[Order(k).unitProvince];
    const int owner = start.unitOwner;
    const int type = start.unitType;
    int c = k;
    // Each step turns one pending move into a hold, so the rotation ends within the table
    // even when a move from outside the cycle is taken for a predecessor.
    for (;;) {
        int s = 0;
        // The first pending move into c's province counts as c's predecessor. Going backwards
        // round the cycle from k, each predecessor is moved into the province its successor left.
        for (int j = 1; j <= m_table.m_orderCount && s == 0; ++j) {
            if (IsPendingMove(j) && Order(j).target == Order(c).unitProvince) {
                s = j;
            }
        }
        if (s == 0) {
            return;
        }
        Order(s).kind = 'H';
        if (s == k) {
            break;
        }
        ExecuteMove(s);
        c = s;
    }
    // k's unit was overwritten at the first step, so its saved owner and type are written into its
    // target.
    MarkSucceeded(k);
    const int target = Order(k).target;
    if (target >= 1 && target <= kProvinceCount) {
        m_board.m_provinces[target].unitOwner = owner;
        m_board.m_provinces[target].unitType = type;
    }
}

}  // namespace envoy
