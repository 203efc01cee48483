#pragma once
// The results report with its order lines in the players' notation, for a game master who
// publishes a season as the players write it ("A Vie - Gal   YES"). The rest of the report,
// and its line breaks, stay as they are.

#include <span>
#include <string>
#include <string_view>

#include "game/entered_orders.h"
#include "game/game_state.h"

namespace envoy {

// `before` is the position the season was adjudicated from: it tells each unit's type.
// `entered` are the orders as they were entered, whose details (a coast, a convoy asked for)
// the lines of the report do not say.
std::string ReportInPlayersNotation(std::string_view report, const GameState& before,
                                    std::span<const KeptOrder> entered = {});

}  // namespace envoy
