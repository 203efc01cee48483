#pragma once
// Retreats under the standard rules: answered one at a time, but they happen at once, so two or
// more units that retreat to one province are all disbanded, and a retreat into a supply centre
// takes it only when every retreat has been answered. Between answers the game's retreat
// arrivals carry what has happened where (kept with a saved game, cleared once the last retreat
// is answered).

#include "play/envoy_view.h"

namespace envoy::simultaneous_retreats {

// Whether a unit retreating there meets another that retreated there before it.
bool Meets(const CEnvoyView& view, int destination);
// Moves the unit of the retreat there, or disbands it (and the unit already there) on a clash;
// `coast` answers the question of a fleet's coast, if one is asked.
void Arrive(CEnvoyView& view, const RetreatRecord& retreat, int destination, Coast coast);
// After the last retreat: the centres that retreating units took change hands.
void Finish(CEnvoyView& view);

}  // namespace envoy::simultaneous_retreats
