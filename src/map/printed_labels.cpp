/*
 * Maps a province abbreviation to the longer label printed on the map, by a linear search of a
 * small fixed table, and builds the hover text from it.
 */
#include "map/printed_labels.h"

#include <algorithm>
#include <array>
#include <utility>

namespace envoy {

std::string PrintedLabel(const std::string& abbrev) {
    static const std::array<std::pair<const char*, const char*>, 7> kLabels = {{
        {"Rom", "Rome"},
        {"Pie", "Pied"},
        {"Ruh", "Ruhr"},
        {"Kie", "Kiel"},
        {"Ska", "Skag"},
        {"Wes", "West"},
        {"Eas", "East"},
    }};
    const auto it = std::find_if(kLabels.begin(), kLabels.end(),
                                 [&abbrev](const auto& row) { return abbrev == row.first; });
    // Unknown abbreviations, the empty one included, give empty text.
    return it == kLabels.end() ? std::string() : it->second;
}

std::string HoverText(const std::string& abbrev) {
    const std::string label = PrintedLabel(abbrev);
    // Two spaces separate the parts: "Rom" gives "Rom  Rome". An abbreviation without a row comes
    // back alone.
    return label.empty() ? abbrev : abbrev + "  " + label;
}

}  // namespace envoy
