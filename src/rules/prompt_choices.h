#pragma once
// What the rules of a game accept as the answer to a retreat or build prompt. The entry takes an
// answer only when these say so, and the map highlights exactly what these accept, so that what
// is shown and what is taken cannot disagree.

#include <vector>

#include "game/game_state.h"
#include "game/rule_set.h"

namespace envoy::rules {

// A retreat to the province: one of the retreat's options, still open. Classic retreats are
// entered one after the other, so a unit may not go where an earlier one went; under the
// standard rules they happen at once, and a province that retreats went to stays open (the
// units that meet there are all disbanded).
bool MayRetreatTo(const GameState& game, RuleSet rules, const RetreatRecord& retreat, int province);
// The retreat's options that MayRetreatTo accepts, in the order of the record.
std::vector<int> RetreatOptions(const GameState& game, RuleSet rules, const RetreatRecord& retreat);

// A build of the power's unit in the province: an empty home centre of the power (one it still
// owns, under the standard rules), on a coast for a fleet.
bool MayBuildIn(const GameState& game, RuleSet rules, int power, int unitType, int province);
// Every province MayBuildIn accepts, in province order.
std::vector<int> BuildSites(const GameState& game, RuleSet rules, int power, int unitType);

}  // namespace envoy::rules
