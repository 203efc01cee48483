#pragma once
// Convoy routes as the standard rules read them, before anything is decided: whether an army's
// move could be carried at all, and which of the fleets ordered to carry it could take part.

#include <vector>

#include "game/game_state.h"

namespace envoy::standard {

// Some chain of fleets on the board, whatever their power or orders, leads through water from a
// neighbour of `origin` to a neighbour of `target`: the army's move is a move, even when no
// fleet is ordered to carry it.
bool CouldBeCarried(const GameState& board, int origin, int target);

// The fleets among `convoying` (water provinces of fleets ordered to carry the army from
// `origin` to `target`) that lie on a route: a chain of them from a neighbour of the origin to a
// neighbour of the target that no fleet of it could be left out of. A fleet on no route cannot
// carry the army, whatever happens to the others.
std::vector<int> FleetsOnRoutes(const GameState& board, int origin, int target,
                                const std::vector<int>& convoying);

}  // namespace envoy::standard
