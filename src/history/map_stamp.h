#pragma once
// The map a history was kept over, as one number: the names of the provinces and powers and the
// neighbour lists, but for those a fleet's coast rewrites, which each position keeps.

#include <cstdint>

#include "game/game_state.h"

namespace envoy {

// Equal for games of the same map; a history of another map is none of this game's.
std::uint32_t MapStamp(const GameState& game);

}  // namespace envoy
