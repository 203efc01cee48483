#pragma once
// Helpers for the readable data files in the repository (start position, map geometry):
// lines of blank-separated words, with '#' starting a comment line.

#include <optional>
#include <string>
#include <vector>

namespace envoy {

// The words of a line; empty for a blank or comment line.
std::vector<std::string> SourceWords(const std::string& line);

// The whole word as a decimal integer, or nothing.
std::optional<int> SourceInt(const std::string& word);

}  // namespace envoy
