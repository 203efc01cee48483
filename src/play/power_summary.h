#pragma once
// What the side panel tells of each power at a glance: its centres and units, what the winter
// will give or take, how many of its units still wait for an order, and the orders of the
// season. Derived from the view's state, like the drawn orders.

#include <string>
#include <vector>

#include "game/types.h"

namespace envoy {

class CEnvoyView;

struct SummaryOrder {
    // "A Vie - Gal": the unit's kind, then the order as entered; in the players' notation when
    // it names a coast or asks for a convoy ("F MAt - Spa/nc", "A Lon - Nwy via convoy").
    std::string text;
    enum class Result { Entered, Succeeded, Failed } result = Result::Entered;
    bool operator==(const SummaryOrder&) const = default;
};

struct PowerSummary {
    int power = 0;
    std::string name;
    int centres = 0;
    int units = 0;
    // Centres less units: the builds (above 0) or disbands (below) the year's end brings as the
    // centres stand now.
    int change = 0;
    // Units without an order while the season's orders are entered; -1 in any other phase.
    int unordered = -1;
    std::vector<SummaryOrder> orders;
    bool operator==(const PowerSummary&) const = default;
};

// The seven powers in their order, with the orders of the season being entered or, once
// adjudicated, its outcome.
std::vector<PowerSummary> SummarizePowers(const CEnvoyView& view);

// The provinces of a power's units that have no order yet, while orders are entered.
std::vector<int> UnorderedUnits(const CEnvoyView& view, int power);

}  // namespace envoy
