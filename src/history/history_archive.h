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

// Every position is written as a whole game file, with the map of `game`, the game the
// history belongs to: the section reads on its own, whatever the program keeps in memory. A
// position in the middle of a standard retreat phase carries its retreat arrivals in a block
// after its game, as a file does; a reader of the plain format never looks there.
std::vector<std::uint8_t> EncodeHistory(const GameHistory& history, const GameState& game);

// Nothing when the bytes are not a whole history of this version whose every position is a
// readable game with the map of `game` (see SameMap).
std::optional<GameHistory> DecodeHistory(std::span<const std::uint8_t> bytes,
                                         const GameState& game);

}  // namespace envoy
