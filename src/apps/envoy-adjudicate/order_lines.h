#pragma once
// Order lines as a game master receives them: one order a line in the entry grammar, blank
// lines and lines starting with # left out.

#include <istream>
#include <string>
#include <vector>

#include "game/game_state.h"

namespace envoy::batch {

struct OrderLine {
    int lineNumber = 0;
    std::string text;
};

// The lines that carry an order, without surrounding blanks or a carriage return.
std::vector<OrderLine> ReadOrderLines(std::istream& in);

// Whether clicks on the map could have made the line: a complete line of one of the forms
// "A H", "A - B", "A S B H", "A S B - C", "A C B H", "A C B - C" naming provinces of the map.
bool IsEnterable(const std::string& text, const GameState& state);

}  // namespace envoy::batch
