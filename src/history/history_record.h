#pragma once
// The whole history as a text for people: for each season the orders as entered, the results
// report and the answers that followed. Save Record and envoy-adjudicate --record write it.

#include <string>

#include "game/game_state.h"
#include "history/game_history.h"

namespace envoy {

// Lines end in CR LF, as the results report's do. The orders are written in the players'
// notation ("A Vie - Gal"), their units' types read from the position the season started
// from, over the game's map `map`; the results report stays as the season wrote it.
std::string RecordText(const GameHistory& history, const GameState& map);

}  // namespace envoy
