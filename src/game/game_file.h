#pragma once
// The game file: the items of a GameState in their fixed order, one routine for both directions.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "game/game_state.h"

namespace envoy {

// A province's centre as a file holds it: 0 no centre, 1 a neutral centre, 2p + 1 a home centre
// of power p.
inline constexpr int kHighestCentreInfo = 2 * kPowerCount + 1;
constexpr bool IsCentreInfo(int32 info) {
    return info == 0 || (info > 0 && info <= kHighestCentreInfo && info % 2 == 1);
}

std::vector<std::uint8_t> WriteGameFile(const GameState& state);

// Reads a whole game over `base` (fields a file does not contain keep base's values).
// Returns nothing when the data end early or hold a count, index or tag the game cannot use.
// `consumed`, when given, receives the number of bytes the game's items took: what follows is
// not part of the game.
std::optional<GameState> ReadGameFile(std::span<const std::uint8_t> bytes,
                                      const GameState& base = {}, std::size_t* consumed = nullptr);

}  // namespace envoy
