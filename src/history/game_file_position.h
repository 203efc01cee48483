#pragma once
// A position as the history's first version kept it in the file: a whole game file, with the
// map, followed by an extension block where a retreat phase or the land's holders remembered
// something. Read by this version, written no more.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace envoy {

// The stored game as a position, or nothing when it is no game or one of another map than the
// one MapStamp gave `mapStamp`.
std::optional<std::vector<std::uint8_t>> PositionOfGameFile(const std::string& stored,
                                                            std::uint32_t mapStamp);

}  // namespace envoy
