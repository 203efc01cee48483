#pragma once
// A position: what play changes in a game (the provinces' states, the powers' counts, the season
// and what is owed at it), without the map: the names of the provinces and powers and the
// neighbour lists, which play never changes, except the lists of the provinces with two coasts,
// which a fleet's coast rewrites and a position keeps. The history keeps one for every step and
// reads it over the game it belongs to.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "game/game_state.h"

namespace envoy {

// Written at every store point of play: the values are copied as they lie in memory, a few
// blocks where a game file writes a thousand values one by one. The history keeps these bytes
// in the game file as they are: the few values wider than a byte are little-endian.
std::vector<std::uint8_t> WritePosition(const GameState& state);

// The position over `game`, whose map it keeps. Nothing unless the bytes are one whole position
// as WritePosition writes it, every value within what a game file may hold.
std::optional<GameState> ReadPosition(std::span<const std::uint8_t> bytes, const GameState& game);

// The same over `state` itself, for a reader of many positions: false on the same grounds, with
// `state` then partly written.
bool ReadPositionInto(std::span<const std::uint8_t> bytes, GameState& state);

}  // namespace envoy
