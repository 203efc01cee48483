#pragma once
// The results report with its order lines in the players' notation, for a game master who
// publishes a season as the players write it ("A Vie - Gal   YES"). The rest of the report,
// and its line breaks, stay as they are.

#include <string>
#include <string_view>

#include "game/game_state.h"

namespace envoy {

// `before` is the position the season was adjudicated from: it tells each unit's type.
std::string ReportInPlayersNotation(std::string_view report, const GameState& before);

}  // namespace envoy
