#pragma once
// The outcome of the last adjudicated season as the map keeps showing it after the season has
// moved on: each order line with its result and whose unit it was.

#include <string>
#include <vector>

#include "game/records.h"

namespace envoy {

// One line of an adjudicated season, kept for display after the season has moved on.
struct OutcomeLine {
    std::string text;  // in the entry grammar: "Mar - Spa", "Tri S Vie - Bud", "Vie H"
    bool succeeded = false;
    int owner = 0;
    OrderDetails details;  // what the line does not say, while the season's orders are at hand
    bool operator==(const OutcomeLine&) const = default;
};
using AdjudicationOutcome = std::vector<OutcomeLine>;

}  // namespace envoy
