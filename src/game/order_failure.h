#pragma once
// Why the failed orders of an adjudicated season failed, in words, and the results report as the
// windows show it: the report's own lines with the reason beside each order that failed, under
// a line that names the season and the rules. The report kept in the file is not changed.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/game_state.h"
#include "game/records.h"

namespace envoy {

struct OrderFailure {
    std::string order;   // the order's line as the report lists it: "Mun - Bur"
    std::string reason;  // "bounced with A Par"
    bool operator==(const OrderFailure&) const = default;
};

struct SeasonFailures {
    std::string rules;  // "Classic" or "Standard"
    std::vector<OrderFailure> orders;
    bool operator==(const SeasonFailures&) const = default;
};

// "bounced with A Ber", "a standoff", "dislodged by F Nth", "illegal: ..."; empty for kNone.
std::string ReasonText(const GameState& game, const OrderReason& reason);

// The reasons of the orders listed in the report of the season just adjudicated: the game's
// order lines and results with `orders`, the records the adjudication filled.
SeasonFailures FailuresOfSeason(const GameState& game, std::span<const OrderRecord> orders,
                                std::string rules);

// The report as the windows show it. `season` names the season ("Spring 1901"); a report
// without reasons known (an older game's) is shown as it is, under the season alone.
std::string ReportWithReasons(std::string_view report, std::string_view season,
                              const SeasonFailures& failures);

}  // namespace envoy
