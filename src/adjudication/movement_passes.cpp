#include <algorithm>

#include "adjudication/adjudicator.h"
#include "game/order_line.h"

namespace envoy {
void Adjudicator::AddDefaultHolds() {
    auto& v = m_board;
    for (int p = 1; p <= kProvinceCount; ++p) {
        const auto& province = v.m_provinces[p];
        if (province.unitOwner == 0 || FindOrderOfUnit(p) != 0) {
            continue;
        }
        // A board never holds more units than the table has orders; a damaged game that
        // does leaves its extra units without orders rather than writing past the table.
        if (m_table.m_orderCount >= kMaxOrders) {
            return;
        }
        const int n = ++m_table.m_orderCount;
        auto& hold = Order(n);
        hold = OrderRecord{};
        hold.kind = 'H';
        hold.unitProvince = p;
        hold.target = p;
        hold.strength = 1;
        hold.unitType = province.unitType;
        hold.unitOwner = province.unitOwner;
        m_orderOfUnit[p] = n;
        v.m_orderLines[n] = FormatOrderLine({.province = p}, v);
    }
}

void Adjudicator::MarkUnattackedHolds() {
    for (int k = 1; k <= m_table.m_orderCount; ++k) {
        if (Order(k).kind != 'H') {
            continue;
        }
        if (FindPendingMoveInto(Order(k).unitProvince, [](int) { return true; }) == 0) {
            MarkSucceeded(k);
        }
    }
}

void Adjudicator::ResolveMovesIntoEmpty() {
    // Every order before i has been passed over: it is no pending move, or its target was
    // occupied. A move that is carried out empties only its own province, so the pass goes on
    // from the first earlier move into that province, if there is one, and else from i: the
    // orders it would read again from the top are passed over the same way.
    const auto goOnAfterLeaving = [this](int province, int i) {
        const int first = FindPendingMoveInto(province, [](int) { return true; });
        return first != 0 && first < i ? first : i;
    };
    OrderList candidates;
    int i = 1;
    while (i <= m_table.m_orderCount) {
        if (!IsPendingMove(i) || OwnerAt(Order(i).target) != 0) {
            ++i;
            continue;
        }
        const int target = Order(i).target;
        PendingMovesInto(target, candidates);
        if (candidates.Size() == 1) {
            Order(i).kind = 'H';
            ExecuteMove(i);
            i = goOnAfterLeaving(Order(i).unitProvince, i);
            continue;
        }
        const auto strongest = StrongestOf(candidates);
        if (strongest.tie) {
            m_board.m_provinces[target].standoff = 1;
            std::for_each(candidates.begin(), candidates.end(), [this](int k) {
                Blame(k, FailReason::kStandoff);
                Bounce(k);
            });
            ++i;
            continue;
        }
        ExecuteMove(strongest.order);
        std::for_each(candidates.begin(), candidates.end(), [this, &strongest](int k) {
            if (k != strongest.order) {
                Blame(k, FailReason::kBounced, strongest.order);
            }
            Bounce(k);
        });
        i = goOnAfterLeaving(Order(strongest.order).unitProvince, i);
    }
}

void Adjudicator::BounceHeadToHead() {
    for (int i = 1; i <= m_table.m_orderCount; ++i) {
        const int k = FindOrderOfUnit(Order(i).target);
        if (!IsPendingMove(k) || Order(k).target != Order(i).unitProvince ||
            Order(i).outcome.convoyed || Order(k).outcome.convoyed) {
            continue;
        }
        if (Order(k).strength > Order(i).strength) {
            Blame(i, FailReason::kBounced, k);
            Bounce(i);
        }
        if (Order(k).strength < Order(i).strength) {
            Blame(k, FailReason::kBounced, i);
            Bounce(k);
        }
    }
}

void Adjudicator::ResolveContestedProvinces() {
    OrderList candidates;
    for (int i = 1; i <= m_table.m_orderCount; ++i) {
        if (!IsPendingMove(i) || OwnerAt(Order(i).target) == 0) {
            continue;
        }
        PendingMovesInto(Order(i).target, candidates);
        if (candidates.Size() > 1) {
            ResolveContestedProvince(i);
        }
    }
}

void Adjudicator::ResolveContestedProvince(int i) {
    const int target = Order(i).target;
    OrderList candidates;
    PendingMovesInto(target, candidates);
    const auto strongest = StrongestOf(candidates);
    if (strongest.tie) {
        std::for_each(candidates.begin(), candidates.end(), [this](int k) {
            Blame(k, FailReason::kStandoff);
            Bounce(k);
        });
        const int k = FindOrderOfUnit(target);
        if (EnteredAsHold(k)) {
            MarkSucceeded(k);
        }
        m_board.m_provinces[target].standoff = 1;
        return;
    }
    const int w = strongest.order;
    for (const int k : candidates) {
        if (k != w) {
            Blame(k, FailReason::kBounced, w);
            Bounce(k);
        }
    }
    const int k = FindOrderOfUnit(target);
    if (k != 0 && Order(k).kind != 'H') {
        return;  // the unit there is itself moving (or convoying): the winner waits
    }
    Order(w).kind = 'H';
    if (k != 0 && Order(k).strength < Order(w).strength &&
        Order(k).unitOwner != Order(w).unitOwner) {
        RecordDislodgement(target, Order(w).unitProvince);
        Order(k).kind = 'R';
        ExecuteMove(w);
        ResolveMovesIntoEmpty();
        return;
    }
    if (k != 0) {
        Order(k).strength = 1;
        Blame(w, FailReason::kBounced, k);
    }
    if (EnteredAsHold(k)) {
        MarkSucceeded(k);
    }
}

namespace {

// Names are a few characters: compared in place, where == calls the library's memcmp.
bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i]) {
            return false;
        }
    }
    return true;
}

}  // namespace

void Adjudicator::ResolveAttacksOnHolders() {
    auto& v = m_board;
    // The supports given, read once as written (the names, not the provinces their records hold
    // now): this pass moves units but changes no support's line or result.
    BoundedList<OrderLineParts, kMaxOrders> givenSupports;
    for (int j = 1; j <= m_table.m_orderCount; ++j) {
        if (v.m_orderResults[j] == 1 && KindOfOrderLine(v.m_orderLines[j]) == OrderKind::kSupport) {
            givenSupports.PushBack(CutOrderLine(v.m_orderLines[j]));
        }
    }
    int i = 1;
    while (i <= m_table.m_orderCount) {
        const int k = IsPendingMove(i) ? FindOrderOfUnit(Order(i).target) : 0;
        if (!IsKind(k, 'H')) {
            ++i;
            continue;
        }
        auto& move = Order(i);
        move.kind = 'H';
        const int defender = OwnerAt(Order(k).unitProvince);
        if (OwnerAt(move.unitProvince) != defender) {
            // Supports given by the defender's own power do not help to dislodge it.
            const std::string_view attacker = AbbrevOf(move.unitProvince);
            const std::string_view attacked = AbbrevOf(move.target);
            for (const auto& support : givenSupports) {
                if (SameName(support.subject, attacker) && SameName(support.target, attacked) &&
                    OwnerAt(m_season.FindProvince(support.unit)) == defender) {
                    --move.strength;
                }
            }
            if (move.strength > Order(k).strength) {
                RecordDislodgement(move.target, move.unitProvince);
                Order(k).kind = 'R';
                ExecuteMove(i);
                ResolveMovesIntoEmpty();
                ++i;
                continue;
            }
        }
        if (EnteredAsHold(k)) {
            MarkSucceeded(k);
        }
        Blame(i, FailReason::kBounced, k);
        move.strength = 1;
        i = 1;
    }
}

}  // namespace envoy
