#pragma once
// Why the failed orders of the history's adjudications failed, kept in a section of their own
// beside the history: a file without it, or from a version that did not write it, opens with
// its reports as they are, and a version that does not know it loses nothing else.

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "history/game_history.h"

namespace envoy {

inline constexpr std::string_view kFailuresTag = "WHYS";

bool HasFailures(const GameHistory& history);
std::vector<std::uint8_t> EncodeFailures(const GameHistory& history);
// Gives the steps they belong to the reasons the section keeps; false, with the history
// unchanged, when the section cannot be read or names steps the history does not have.
bool DecodeFailuresInto(std::span<const std::uint8_t> bytes, GameHistory& history);

}  // namespace envoy
