#pragma once
// Retreats under the standard rules: answered one at a time, but they happen at once, so two or
// more units that retreat to one province are all disbanded, and a retreat into a supply centre
// takes it only when every retreat has been answered. Between answers the province's standoff
// field carries what has happened there (it is saved with the game and cleared with the season).

#include "game/envoy_view.h"

namespace envoy::simultaneous_retreats {

inline constexpr int32 kRetreatedInto = 2;
inline constexpr int32 kClashed = 3;

// The province may still be named as a retreat: it is empty, or retreats of this phase met there.
bool MayRetreatTo(const ProvinceRecord& province);
// Moves the unit of the retreat there, or disbands it (and the unit already there) on a clash.
void Arrive(CEnvoyView& view, const RetreatRecord& retreat, int destination);
// After the last retreat: the centres that retreating units took change hands.
void Finish(CEnvoyView& view);

}  // namespace envoy::simultaneous_retreats
