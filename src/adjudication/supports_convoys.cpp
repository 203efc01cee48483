/*
 * Settles supports and convoys in stages. CheckSupport cuts a support at once or defers it when
 * the attack comes from its target or by convoy; CheckConvoyRoute keeps a non-adjacent move only
 * if a chain of convoying fleets reaches its target; RecheckSupport and FinishSupport then settle
 * the deferred supports. A failing order becomes kind 'H' with a FailReason, and a standing
 * support adds one strength through ApplySupport.
 */
#include "adjudication/adjudicator.h"

namespace envoy {

void Adjudicator::CheckSupport(int s) {
    auto& support = Order(s);
    bool convoyedAttack = false;
    // The lambda returns true for a cutting move; it declines convoyed attacks and foreign attacks
    // from the target, noting each for the deferral below.
    const int cutting = FindPendingMoveInto(support.unitProvince, [&](int j) {
        const auto& attack = Order(j);
        if (!IsAdjacent(attack.unitProvince, support.unitProvince)) {
            convoyedAttack = true;
            return false;
        }
        if (attack.unitOwner != support.unitOwner && attack.unitProvince == support.target) {
            support.outcome.attackedFromTarget = true;
            return false;
        }
        return attack.unitOwner != support.unitOwner;
    });
    if (cutting != 0) {
        support.kind = 'H';
        Blame(s, FailReason::kSupportCut, cutting);
        return;
    }
    // Decided later, once convoy routes and the strength of the attacker are known.
    if (support.outcome.attackedFromTarget || convoyedAttack) {
        return;
    }
    ApplySupport(s);
}

void Adjudicator::ApplySupport(int s) {
    MarkSucceeded(s);
    auto& support = Order(s);
    support.kind = 'H';
    const int k = FindOrderOfUnit(support.subject);
    if (k == 0) {
        return;
    }
    auto& supported = Order(k);
    // A move gains only if it goes to the support's target; any other order gains only if the
    // support names its province.
    if (supported.kind == '-' && supported.target == support.target) {
        ++supported.strength;
    }
    if (supported.kind != '-' && support.target == supported.unitProvince) {
        ++supported.strength;
    }
}

void Adjudicator::ResolveConvoy(int c) {
    auto& convoy = Order(c);
    OrderList candidates;
    PendingMovesInto(convoy.unitProvince, candidates);
    if (!candidates.Empty()) {
        const auto strongest = StrongestOf(candidates);
        const auto& attack = Order(strongest.order);
        // A tie, an attack no stronger than the fleet, or one whose unit shares the fleet's owner
        // leaves the convoy standing.
        if (!strongest.tie && attack.strength > convoy.strength &&
            OwnerAt(attack.unitProvince) != OwnerAt(convoy.unitProvince)) {
            convoy.kind = 'H';
            Blame(c, FailReason::kConvoyDisrupted, strongest.order);
            return;
        }
    }
    MarkSucceeded(c);
    convoy.outcome.convoyedArmy = convoy.subject;
    const int army = FindOrderOfUnit(convoy.subject);
    if (army != 0) {
        Order(army).outcome.convoyed = true;
    }
}

void Adjudicator::CheckConvoyRoute(int m) {
    auto& move = Order(m);
    if (move.kind != '-' || IsAdjacent(move.unitProvince, move.target)) {
        return;
    }
    move.kind = 'H';
    m_routeFound = false;
    m_path.Clear();
    m_fleets.Clear();
    m_routedMove = m;
    for (int f = 1; f <= m_table.m_orderCount; ++f) {
        auto& fleet = Order(f);
        if (fleet.kind == 'C' && fleet.subject == move.unitProvince &&
            fleet.target == move.target) {
            // Only fleets still of kind 'C' for this army and target join the search; each becomes
            // 'H' as it is taken.
            fleet.kind = 'H';
            m_fleets.PushBack(f);
        }
    }
    for (const int f : m_fleets) {
        SearchConvoyPath(move.unitProvince, 0, Order(f).unitProvince);
        if (m_routeFound) {
            move.kind = '-';
            return;
        }
    }
    // A fleet of the route that an attack disrupted broke it; else there was none.
    for (int f = 1; f <= m_table.m_orderCount; ++f) {
        const auto& fleet = Order(f);
        if (fleet.outcome.reason.why == FailReason::kConvoyDisrupted &&
            fleet.subject == move.unitProvince && fleet.target == move.target) {
            move.outcome.reason = fleet.outcome.reason;
            return;
        }
    }
    Blame(m, FailReason::kNoConvoyRoute);
}

void Adjudicator::SearchConvoyPath(int current, int previous, int next) {
    // The route ends where the province reached borders the target; the first call never stops
    // here, since CheckConvoyRoute calls this only for non-adjacent moves.
    if (IsAdjacent(current, Order(m_routedMove).target)) {
        m_routeFound = true;
        return;
    }
    // Example: army A, fleet F1 beside A, fleet F2 beside F1 and the target: (A, 0, F1) pushes A,
    // (F1, A, F2) pushes F1, and the call from F2 finds the target.
    if (!IsAdjacent(next, current) || m_path.Contains(next) || next == previous) {
        return;
    }
    // The path holds distinct provinces of the army and its fleets, so it cannot fill up;
    // the test keeps the search bounded even so.
    if (!m_path.PushBack(current)) {
        return;
    }
    for (const int g : m_fleets) {
        SearchConvoyPath(next, current, Order(g).unitProvince);
        if (m_routeFound) {
            break;  // one route is enough; the rest of the search cannot change the answer
        }
    }
    m_path.PopBack();
}

void Adjudicator::RecheckSupport(int s) {
    auto& support = Order(s);
    int convoyFleet = 0;
    const int cutting = FindPendingMoveInto(support.unitProvince, [&](int j) {
        const auto& attack = Order(j);
        const int k = FindOrderOfUnit(support.target);
        // An army convoyed by the fleet standing in the support's target does not cut; that fleet
        // is kept for the re-decision below.
        if (k != 0 && Order(k).outcome.convoyedArmy == attack.unitProvince) {
            convoyFleet = k;
            return false;
        }
        return attack.unitProvince != support.target && attack.unitOwner != support.unitOwner;
    });
    if (cutting != 0) {
        support.kind = 'H';
        Blame(s, FailReason::kSupportCut, cutting);
        return;
    }
    ApplySupport(s);
    if (convoyFleet != 0) {
        // The support just counted may now be strong enough to disrupt that fleet.
        Order(convoyFleet).kind = 'C';
        // Clearing its stored result and restoring kind 'C' lets ResolveConvoy decide it afresh.
        m_board.m_orderResults[convoyFleet] = 0;
        ResolveConvoy(convoyFleet);
    }
}

void Adjudicator::FinishSupport(int s) {
    auto& support = Order(s);
    support.outcome.attackedFromTarget = false;
    const int k = FindOrderOfUnit(support.target);
    // Cut only when the unit at the target is stronger than the supporter: 2 against 1 cuts, 1
    // against 1 lets the support stand.
    if (k != 0 && Order(k).strength > support.strength) {
        support.kind = 'H';
        Blame(s, FailReason::kSupportCut, k);
        return;
    }
    ApplySupport(s);
}

}  // namespace envoy
