/*
 * Checks each order against the map before supports and convoys are weighed. It refuses convoys by
 * units not on water, fleet moves to non-adjacent provinces, moves and supports to a target the
 * unit's type cannot reach, and supports to non-adjacent provinces. Each refused order becomes a
 * hold with a failure reason and a message for the player.
 */
#include "adjudication/adjudicator.h"

namespace envoy {

void Adjudicator::CheckOrderLegality() {
    auto& v = m_board;
    for (int k = 1; k <= m_table.m_orderCount; ++k) {
        const int u = Order(k).unitProvince;
        if (Order(k).kind == 'C' && !v.m_provinces[u].IsWater()) {
            Order(k).kind = 'H';
            Blame(k, FailReason::kCannotConvoy);
            Tell("Unit in " + AbbrevOf(u) + " can not convoy.");
        }
    }
    // A fleet's remote move caught here is already a hold, so the target check below skips it and
    // tells no second message.
    for (int k = 1; k <= m_table.m_orderCount; ++k) {
        const int u = Order(k).unitProvince;
        if (Order(k).kind == '-' && !IsAdjacent(u, Order(k).target) &&
            v.m_provinces[u].unitType == kFleet) {
            Order(k).kind = 'H';
            Blame(k, FailReason::kRemoteMove);
            Tell("Fleet in " + AbbrevOf(u) + " can not move to a remote destination.");
        }
    }
    for (int k = 1; k <= m_table.m_orderCount; ++k) {
        if (Order(k).kind != '-' && Order(k).kind != 'S') {
            continue;
        }
        if (const FailReason why = CheckMoveTarget(Order(k).unitProvince, Order(k).target);
            why != FailReason::kNone) {
            Order(k).kind = 'H';
            Blame(k, why);
        }
    }
    // Only supports whose target check passed reach this pass. An army's support gets its
    // adjacency checked only here, since CheckMoveTarget accepts any land target for an army.
    for (int k = 1; k <= m_table.m_orderCount; ++k) {
        const int u = Order(k).unitProvince;
        if (Order(k).kind == 'S' && !IsAdjacent(u, Order(k).target)) {
            Order(k).kind = 'H';
            Blame(k, FailReason::kRemoteSupport);
            Tell("Unit in " + AbbrevOf(u) + " is giving support in a remote destination.");
        }
    }
}

FailReason Adjudicator::CheckMoveTarget(int unitProvince, int target) {
    auto& v = m_board;
    const auto& abbrev = AbbrevOf(unitProvince);
    // Province 0 (a name that matched nothing) reads as water, as an unused record does.
    const bool targetIsWater =
        target < 1 || target > kProvinceCount || v.m_provinces[target].IsWater();
    // An army is refused only for water or an unknown target; its adjacency is not checked here.
    if (v.m_provinces[unitProvince].unitType == kArmy) {
        if (targetIsWater) {
            Tell("Army in " + abbrev + " moves or supports an action in a water body.");
            return FailReason::kArmyIntoWater;
        }
        return FailReason::kNone;
    }
    if (!IsAdjacent(unitProvince, target)) {
        Tell("Fleet in " + abbrev + " moves or supports an action in a remote destination.");
        return FailReason::kRemoteMove;
    }
    // A fleet on water passes for any adjacent target; only a move from land to land needs a
    // shared coast.
    if (!v.m_provinces[unitProvince].IsWater() && !targetIsWater &&
        !v.ShareCoast(unitProvince, target)) {
        Tell("Fleet in " + abbrev +
             " moves or supports an action\r\nin a dry land that is not situated along the "
             "coast line.");
        return FailReason::kInlandForFleet;
    }
    return FailReason::kNone;
}

}  // namespace envoy
