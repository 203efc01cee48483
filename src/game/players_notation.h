#pragma once
// The notation players write orders in, read into the one order value and written from it:
// "A Par - Bur", "F North Sea C A London - Norway", "A Mun S A Ber - Sil", "F MAO - Spa/nc",
// "A Lon - Nwy via convoy", "A Ber R Pru", "Build F StP/nc", "Disband F Tri", "Waive", under a
// power's name ("England:") or after it on the line. Read generously (any case, full names and
// the usual other abbreviations, several words for each kind), written in one form.

#include <string>
#include <string_view>

#include "game/game_state.h"
#include "game/order_line.h"

namespace envoy {

// What a line of the notation does beside giving a movement order.
enum class LineAct { kOrder, kRetreat, kDisband, kBuild, kWaive, kHeader };

struct PlayersLine {
    LineAct act = LineAct::kOrder;
    // A retreat is a move to its target; a disband or build names its unit and province (a
    // build its coast as targetCoast); a header or waive only the power. The power is the one
    // named on the line, else the header's given to the reader, else 0.
    Order order;
    std::string refusal{};  // why the line is no line of the notation; empty when it is
    bool Accepted() const { return refusal.empty(); }
    bool operator==(const PlayersLine&) const = default;
};

// Reads a line of the notation; the names are the game's (its abbreviations, its powers) and the
// aliases beside them. `power` is the one a header above the line named, 0 for none.
PlayersLine ReadPlayersLine(std::string_view line, const GameState& game, int power = 0);

// The line in the notation's one form, with the game's abbreviations. A unit type the order
// does not say is taken from the unit on the board, if one stands there. The power is not
// written: lines are grouped under headers (FormatPowerHeader).
std::string FormatPlayersLine(const PlayersLine& line, const GameState& game);
std::string FormatPlayersOrder(const Order& order, const GameState& game);
std::string FormatPowerHeader(int power, const GameState& game);
// A province with the coast named for it, where it has that coast: "Spa/nc", "Par".
std::string FormatProvince(int province, Coast coast, const GameState& game);

// Whether a line is plainly meant in the players' notation: a power header or a power's name
// before it, a unit type before the unit, or a word only this notation has (Build, Disband,
// Waive). Envoy's own lines are none of these.
bool LooksLikePlayersLine(std::string_view line, const GameState& game);

// The coasts of a province as the notation names them ("nc", "sc", "ec").
std::string_view CoastName(Coast coast);
// Whether the province has that coast: only the two-coast provinces have any.
bool HasCoast(int province, Coast coast);

}  // namespace envoy
