#pragma once
// The coast a fleet's move into Saint Petersburg, Bulgaria or Spain goes to, as the standard
// rules read the order: the coast it names, which must be one the fleet can reach, or else the
// only coast it can reach.

#include "game/records.h"

namespace envoy::standard {

struct MoveCoast {
    Coast coast = Coast::kNone;  // where the fleet goes; none for a province of one coast
    FailReason illegal = FailReason::kNone;  // why the move is no move, if it is not
};

MoveCoast CoastOfFleetMove(int from, int target, Coast named);

}  // namespace envoy::standard
