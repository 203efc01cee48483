#pragma once
// Small rules on the entry line that clicks, keys and the editor share. Every province name is
// exactly three characters, which is what lets a prompt be read by length; a movement order's
// line is read only by game/order_line.h.

#include <string>
#include <string_view>

namespace envoy::entry_text {

inline constexpr std::size_t kAbbrevLength = 3;

// The last three characters of the line, or the whole line when it is shorter.
inline std::string_view LastThreeView(std::string_view line) {
    return line.size() >= kAbbrevLength ? line.substr(line.size() - kAbbrevLength) : line;
}
inline std::string LastThree(const std::string& line) {
    return std::string(LastThreeView(line));
}

// Takes the province just clicked off the end of a prompt, so that the prompt stands ready for
// the next one.
inline void DropLastThree(std::string& line) {
    line.resize(line.size() >= kAbbrevLength ? line.size() - kAbbrevLength : 0);
}

// A movement line is complete when it is a whole order (game/order_line.h). In every other mode
// one province completes the prompt.
bool IsComplete(std::string_view mode, const std::string& line);

}  // namespace envoy::entry_text
