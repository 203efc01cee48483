#pragma once
// The labels the map picture prints where they differ from the three-letter abbreviations that
// orders use, so that the hover pane can show both and teach the abbreviation.

#include <string>

namespace envoy {

// The printed label of a province where it is not its abbreviation, else the empty text.
std::string PrintedLabel(const std::string& abbrev);

// The hover pane's text: "Kie  Kiel" where the map prints another label, else the
// abbreviation alone (empty for no province).
std::string HoverText(const std::string& abbrev);

}  // namespace envoy
