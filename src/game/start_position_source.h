#pragma once
// Reads the human-readable description of the start position (data/start_position.txt).

#include <istream>
#include <optional>
#include <string>

#include "game/game_state.h"

namespace envoy {

struct StartPositionParse {
    std::optional<GameState> state;
    std::string error;  // the first problem found, with its line number
};

StartPositionParse ParseStartPosition(std::istream& in);

}  // namespace envoy
