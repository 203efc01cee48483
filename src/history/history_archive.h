#pragma once
// The history as the bytes of its section in the game file, and back.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "game/game_state.h"
#include "history/game_history.h"

namespace envoy {

inline constexpr const char* kHistoryTag = "HIST";
inline constexpr const char* kHistoryDamaged =
    "The game's history could not be read and was left out.";

// Every position is written as the history keeps it (see position.h), without the map: the map
// is that of `game`, the game the history belongs to, and the section carries a stamp of it.
std::vector<std::uint8_t> EncodeHistory(const GameHistory& history, const GameState& game);

// Nothing when the bytes are not a whole history of this version or an earlier one, of the map
// of `game`, whose every position is one a game file could hold. The first version kept each
// position as a whole game file; the second kept no details of the orders beside their lines
// (this one writes the second's form when no order has any).
std::optional<GameHistory> DecodeHistory(std::span<const std::uint8_t> bytes,
                                         const GameState& game);

}  // namespace envoy
