/*
 * Checks pasted order text line by line against the board, then enters the lines that pass through
 * the same path a clicked order takes. CheckOrderText splits the text with TextLines and reads
 * each line in Envoy's notation or the players' notation. The power named by the latest accepted
 * line carries down to the lines below it. CheckAgainstBoard gives each order a verdict and marks
 * its province, so a second order for one unit in the same text is refused. EnterCheckedLines
 * removes any orders being replaced, enters each accepted line through Enter and AddMoveOrder, and
 * then settles the illegal lines as holds; OrdersInPlayersNotation writes the entered orders back
 * out per power.
 */
#include "entry/order_text.h"

#include <algorithm>
#include <array>

#include "game/order_line.h"
#include "play/envoy_view.h"

namespace envoy {
namespace {

// Only acts other than an order reach this from CheckAgainstBoard, and headers never reach it, so
// the two fall-through cases just give the plain wording.
std::string_view ActName(LineAct act) {
    switch (act) {
        case LineAct::kRetreat:
            return "a retreat";
        case LineAct::kDisband:
            return "a disband";
        case LineAct::kBuild:
            return "a build";
        case LineAct::kWaive:
            return "a waived build";
        case LineAct::kOrder:
        case LineAct::kHeader:
            break;
    }
    return "an order";
}

// Envoy's own line when it is one, else the players' notation.
PlayersLine ReadEitherNotation(std::string_view text, const CEnvoyView& view, int power) {
    // The power in force from the lines above is set on Envoy's own line too, so ForeignUnitReason
    // can check it as it checks a players' line.
    if (auto own = ReadOrderLine(text, view); own.Accepted()) {
        own.order.power = power;
        return PlayersLine{.order = own.order};
    }
    return ReadPlayersLine(text, view, power);
}

// The 1-based number of the unit's order among the entered ones, or 0 when it has none; for
// example, with 3 orders and this unit's in slot 2, it returns 2.
int OrderNumberOf(const CEnvoyView& view, int province) {
    for (int k = 1; k <= std::min(view.m_orderCount, kMaxOrders); ++k) {
        if (view.m_orders[k].unitProvince == province) {
            return k;
        }
    }
    return 0;
}

// Why an order line cannot be entered for the unit it names, or what makes it illegal.
void CheckAgainstBoard(CheckedLine& checked, const CEnvoyView& view, RuleSet rules,
                       std::array<bool, kProvinceCount + 1>& ordered) {
    const Order& order = checked.read.order;
    const auto& unit = view.m_provinces[order.province];
    const auto& name = unit.abbrev;
    // Refused is the default, so each branch below only has to give a reason; only the last branch
    // and a foreign unit under the standard rules change the verdict.
    checked.verdict = LineVerdict::kRefused;
    if (checked.read.act != LineAct::kOrder) {
        checked.reason = "is " + std::string(ActName(checked.read.act)) +
                         ": the game takes hold, move, support and convoy orders now";
    } else if (view.IsBetweenPhases()) {
        checked.reason = "is an order: the game waits for a retreat, build or disband";
    } else if (unit.unitOwner == 0) {
        checked.reason = "there is no unit in " + name;
    } else if (order.unitType != kNoUnit && order.unitType != unit.unitType) {
        checked.reason =
            "the unit in " + name + (unit.unitType == kArmy ? " is an army" : " is a fleet");
    } else if (const auto foreign = ForeignUnitReason(order, view); !foreign.empty()) {
        checked.reason = foreign;
        if (rules == RuleSet::kStandard) {
            checked.verdict = LineVerdict::kIllegal;
            checked.reason += ": it holds";
        }
    } else if (ordered[static_cast<std::size_t>(order.province)]) {
        checked.reason = "gives the unit in " + name + " a second order";
    } else {
        checked.verdict = LineVerdict::kAccepted;
        checked.replaces = OrderNumberOf(view, order.province) != 0;
        // Only accepted lines mark the province, so a refused or illegal line does not block a
        // later line for the same unit.
        ordered[static_cast<std::size_t>(order.province)] = true;
    }
}

// Takes the unit's order out of the season and the Moves list, as Delete Move does.
void RemoveOrderOf(CEnvoyView& view, int province) {
    const int k = OrderNumberOf(view, province);
    if (k == 0) {
        return;
    }
    // With a single order, ClearMoves empties the season and closes the list.
    if (view.m_orderCount == 1) {
        view.ClearMoves();
        return;
    }
    if (view.m_pMovesDlg != nullptr) {
        while (view.m_pMovesDlg->LineCount() > k - 1) {
            view.m_pMovesDlg->DeleteLine(k - 1);
        }
    }
    view.DeleteMoveOrder(k - 1);
}

// AddMoveOrder returns nothing, so success is read from the order count growing; it refuses a unit
// that already has an order.
bool Enter(CEnvoyView& view, const Order& order) {
    const int before = view.m_orderCount;
    view.m_entryText = FormatOrderLine(order, view);
    view.m_entryDetails = DetailsOf(order);
    view.AddMoveOrder();
    return view.m_orderCount > before;
}

}  // namespace

std::string ForeignUnitReason(const Order& order, const GameState& game) {
    // An order with no power, such as one read before any header while power is 0, is never
    // foreign.
    if (order.province < 1 || order.province > kProvinceCount || order.power < 1 ||
        order.power > kPowerCount) {
        return {};
    }
    const auto& unit = game.m_provinces[order.province];
    if (unit.unitOwner == 0 || unit.unitOwner == order.power) {
        return {};
    }
    return "the unit in " + unit.abbrev + " is " + game.m_powers[unit.unitOwner].name + "'s, not " +
           game.m_powers[order.power].name + "'s";
}

std::vector<std::string_view> TextLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const auto end = text.find_first_of("\r\n");
        lines.push_back(text.substr(0, end));
        if (end == std::string_view::npos) {
            break;
        }
        // A CR followed by LF counts as one break, and a lone CR or LF counts as one. So
        // "a\r\nb\rc" gives a, b, c, while "a\n\nb" keeps the empty middle line.
        const bool crlf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
        text.remove_prefix(end + (crlf ? 2 : 1));
    }
    return lines;
}

std::vector<CheckedLine> CheckOrderText(std::string_view text, const CEnvoyView& view,
                                        RuleSet rules) {
    std::vector<CheckedLine> checked;
    // Indexed by province number; slot 0 is unused.
    std::array<bool, kProvinceCount + 1> ordered{};
    int power = 0;
    for (const auto line : TextLines(text)) {
        // Every text line gets an entry, so verdicts line up index by index with the lines; blank
        // and comment lines keep the blank verdict.
        CheckedLine& c = checked.emplace_back();
        const auto first = line.find_first_not_of(" \t");
        if (first == std::string_view::npos || line[first] == '#') {
            continue;
        }
        c.read = ReadEitherNotation(line, view, power);
        if (!c.read.Accepted()) {
            c.verdict = LineVerdict::kRefused;
            c.reason = c.read.refusal;
        } else if (c.read.act == LineAct::kHeader) {
            c.verdict = LineVerdict::kHeader;
        } else {
            CheckAgainstBoard(c, view, rules, ordered);
        }
        // A power named before an order starts that power's list, as a header does.
        if (c.read.Accepted()) {
            power = c.read.order.power;
        }
    }
    return checked;
}

std::vector<bool> EnterCheckedLines(CEnvoyView& view, const std::vector<CheckedLine>& lines) {
    // Replacements are counted first so that one question covers them all, for example "2 of these
    // orders replace orders already entered. Replace?".
    const auto replacing = std::ranges::count_if(lines, [](const CheckedLine& c) {
        return c.verdict == LineVerdict::kAccepted && c.replaces;
    });
    const bool replace =
        replacing == 0 || view.Ask(std::to_string(replacing) +
                                   (replacing == 1 ? " of these orders replaces an order"
                                                   : " of these orders replace orders") +
                                   " already entered. Replace?");
    std::vector<bool> taken(lines.size(), false);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto& c = lines[i];
        if (c.verdict != LineVerdict::kAccepted || (c.replaces && !replace)) {
            continue;
        }
        // The old order must go first, because AddMoveOrder refuses a unit that already has one.
        if (c.replaces) {
            RemoveOrderOf(view, c.read.order.province);
        }
        taken[i] = Enter(view, c.read.order);
    }
    // An illegal order is taken as its unit's hold, or as nothing beside its power's order.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int unit = lines[i].read.order.province;
        if (lines[i].verdict == LineVerdict::kIllegal) {
            // This pass runs after every accepted line is entered, so the unit's own power's order
            // wins wherever it stands in the text; otherwise an order with only the unit's
            // province set is entered.
            taken[i] = OrderNumberOf(view, unit) != 0 || Enter(view, {.province = unit});
        }
    }
    return taken;
}

// Powers come in number order and orders in entry order; a power with no orders gets no header,
// and a blank line separates the power blocks.
std::string OrdersInPlayersNotation(const CEnvoyView& view) {
    std::string text;
    for (int power = 1; power <= kPowerCount; ++power) {
        std::string orders;
        for (int k = 1; k <= std::min(view.m_orderCount, kMaxOrders); ++k) {
            const auto& record = view.m_orders[k];
            if (record.unitOwner != power) {
                continue;
            }
            // The stored line is read back, with its saved details and the record's unit type set
            // on it before formatting.
            Order order = WithDetails(OrderOfLine(view.m_orderLines[k], view), record.details);
            order.unitType = record.unitType;
            orders += FormatPlayersOrder(order, view) + "\n";
        }
        if (!orders.empty()) {
            text += (text.empty() ? "" : "\n") + FormatPowerHeader(power, view) + "\n" + orders;
        }
    }
    return text;
}

}  // namespace envoy
