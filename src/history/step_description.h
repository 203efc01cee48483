#pragma once
// Words for the steps of the history: what a step did, read from the game before and after it,
// and the lines the Game Record and the Back and Forward commands show.

#include <string>

#include "game/game_state.h"
#include "history/history_step.h"

namespace envoy {

// "Spring 1901", "Fall 1903".
std::string SeasonName(const GameState& game);

// "Spring 1901 adjudicated", "Austria: A Ser retreats to Tyr", "Russia built F StP/nc",
// "France: no build", "Turkey disbanded F Ank", "Fall 1901 begins", "Position set up for Fall
// 1903". The answered retreat or build is the one of `before` just above the remaining count in
// `after`.
std::string DescribeStep(StepKind kind, const GameState& before, const GameState& after);

// One line of the Game Record's list: the season and what happened.
std::string StepListText(const HistoryStep& step);
// "Back: undo the adjudication of Fall 1901".
std::string BackPrompt(const HistoryStep& undone);
// "Forward: redo the adjudication of Fall 1901".
std::string ForwardPrompt(const HistoryStep& redone);

}  // namespace envoy
