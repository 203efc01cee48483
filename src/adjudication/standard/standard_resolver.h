#pragma once
// Decides every order of a season from the orders it depends on. A decision that depends on
// itself is settled by trying both answers: one consistent answer is taken; a ring of moves
// with two answers moves; a convoy paradox stops the convoyed armies involved.

#include <vector>

#include "adjudication/standard/standard_orders.h"
#include "game/game_state.h"

namespace envoy::standard {

StandardOutcome ResolveSeason(const GameState& board, const std::vector<StandardOrder>& orders);

}  // namespace envoy::standard
