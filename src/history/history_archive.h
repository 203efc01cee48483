#pragma once
// The history as the bytes of its section in the game file, and back.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "history/game_history.h"

namespace envoy {

inline constexpr const char* kHistoryTag = "HIST";
inline constexpr const char* kHistoryDamaged =
    "The game's history could not be read and was left out.";

std::vector<std::uint8_t> EncodeHistory(const GameHistory& history);

// Nothing when the bytes are not a whole history of this version whose every position is a
// readable game.
std::optional<GameHistory> DecodeHistory(std::span<const std::uint8_t> bytes);

}  // namespace envoy
