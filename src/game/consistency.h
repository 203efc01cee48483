#pragma once
// A check that a game state holds together: what the tests assert after every operation that
// changes the board.

#include <string>
#include <vector>

#include "game/game_state.h"

namespace envoy {

// Every way in which the state contradicts itself, one sentence each; empty when it holds.
// A dislodged unit that may still retreat counts among its power's units.
std::vector<std::string> FindInconsistencies(const GameState& state);

}  // namespace envoy
