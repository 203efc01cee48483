/*
 * Finds the coast a fleet's move lands on among the target's coasts reachable from its province,
 * or says why the move is illegal.
 */
#include "adjudication/standard/order_coasts.h"

#include <algorithm>

#include "game/fleet_coasts.h"

namespace envoy::standard {

MoveCoast CoastOfFleetMove(int from, int target, Coast named) {
    const auto reachable = CoastsReachableFrom(target, from);
    if (named != Coast::kNone) {
        return std::ranges::find(reachable, named) != reachable.end()
                   ? MoveCoast{named}
                   : MoveCoast{Coast::kNone, FailReason::kRemoteCoast};
    }
    // Two or more reachable coasts and none named leaves the order ambiguous.
    if (reachable.size() > 1) {
        return {Coast::kNone, FailReason::kCoastNotNamed};
    }
    return {reachable.empty() ? Coast::kNone : reachable.front()};
}

}  // namespace envoy::standard
