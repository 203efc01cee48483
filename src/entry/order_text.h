#pragma once
// Orders entered as text: any number of lines in either notation, as a game master pastes the
// powers' lists. Every line is checked against the board as it stands, so that the window can
// mark each one before anything is entered; the accepted ones are then entered as the clicks
// they name would enter them.

#include <string>
#include <string_view>
#include <vector>

#include "game/players_notation.h"
#include "game/rule_set.h"

namespace envoy {

class CEnvoyView;

enum class LineVerdict {
    kBlank,     // nothing on it, or a # comment
    kHeader,    // a power's name: the lines below are its orders
    kAccepted,  // an order to enter
    kIllegal,   // an order for another power's unit under the standard rules: the unit holds
    kRefused,   // not entered; `reason` says why
};

struct CheckedLine {
    LineVerdict verdict = LineVerdict::kBlank;
    std::string reason;     // a refusal's or an illegal order's reason
    PlayersLine read;       // the line as read
    bool replaces = false;  // accepted for a unit that already has an order
};

// Each line of the text, checked in order (a header, or a power named before an order, holds
// for the lines below it). The game
// must be in its movement phase: in any other every order line is refused.
std::vector<CheckedLine> CheckOrderText(std::string_view text, const CEnvoyView& view,
                                        RuleSet rules);

// Why an order that names its power cannot be that power's: "the unit in Par is France's, not
// England's"; empty when the unit is the power's, or the order names none.
std::string ForeignUnitReason(const Order& order, const GameState& game);

// The lines of the text one by one, breaks of LF, CR LF and CR.
std::vector<std::string_view> TextLines(std::string_view text);

// Enters the accepted lines. When some replace orders already entered, asks once whether to
// replace them; No enters only the others. Then the illegal orders: their units hold, unless
// their own power ordered them. For each line, whether it was taken (entered, or settled as a
// hold); the refused lines and the replacements declined were not.
std::vector<bool> EnterCheckedLines(CEnvoyView& view, const std::vector<CheckedLine>& lines);

// The season's entered orders in the players' notation, each power's under its header, as the
// Copy Orders command puts them on the clipboard, a line break after each line.
std::string OrdersInPlayersNotation(const CEnvoyView& view);

}  // namespace envoy
