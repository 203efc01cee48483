#pragma once
// The whole history as a text for people: for each season the orders as entered, the results
// report and the answers that followed. Save Record and envoy-adjudicate --record write it.

#include <string>

#include "history/game_history.h"

namespace envoy {

// Lines end in CR LF, as the results report's do.
std::string RecordText(const GameHistory& history);

}  // namespace envoy
