#pragma once
// A position: what play changes in a game (the provinces' states, the powers' counts, the season
// and what is owed at it), without the names of the provinces and powers, which play never
// changes. The history keeps one for every step and reads it over the game it belongs to.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "game/game_state.h"

namespace envoy {

// Written at every store point of play: the values are copied as they lie in memory, a few
// blocks where a game file writes a thousand values one by one. A position never leaves the
// program; a file keeps game files.
std::vector<std::uint8_t> WritePosition(const GameState& state);

// The position over `game`, whose names it keeps. Nothing unless the bytes are one whole
// position whose values a game file could hold.
std::optional<GameState> ReadPosition(std::span<const std::uint8_t> bytes, const GameState& game);

// The provinces and the powers have the same names in both games.
bool SameNames(const GameState& a, const GameState& b);

}  // namespace envoy
