#pragma once
// Small rules on the entry line that clicks, keys and the editor share. Every province name is
// exactly three characters, which is what lets the line be read by length.

#include <string>
#include <string_view>

namespace envoy {
struct GameState;
}

namespace envoy::entry_text {

inline constexpr std::size_t kAbbrevLength = 3;

// The last three characters of the line, or the whole line when it is shorter.
inline std::string_view LastThreeView(std::string_view line) {
    return line.size() >= kAbbrevLength ? line.substr(line.size() - kAbbrevLength) : line;
}
inline std::string LastThree(const std::string& line) { return std::string(LastThreeView(line)); }

// The three characters from position `first`, as many as there are.
inline std::string_view ThreeViewAt(std::string_view line, std::size_t first) {
    return first < line.size() ? line.substr(first, kAbbrevLength) : std::string_view();
}
inline std::string ThreeAt(const std::string& line, std::size_t first) {
    return std::string(ThreeViewAt(line, first));
}

// Takes the province just clicked off the end of a prompt, so that the prompt stands ready for
// the next one.
inline void DropLastThree(std::string& line) {
    line.resize(line.size() >= kAbbrevLength ? line.size() - kAbbrevLength : 0);
}

// A support or convoy line names a unit that holds ("Tri S Vie H"), not a move ("Tri S Vie -
// Bud", which may name the unit's own province).
inline bool NamesHold(std::string_view line) {
    return line.size() > 10 && line[10] == 'H';
}

// A movement line is complete as a hold (5), a move (9 with '-' at 4), a support to hold or a
// convoy to hold (11), or a support or convoy of a move (15). In every other mode one province
// completes the prompt.
bool IsComplete(std::string_view mode, const std::string& line);

// Whether clicks on the map could have made the line: a complete line of one of the forms
// "A H", "A - B", "A S B H", "A S B - C", "A C B H", "A C B - C" naming provinces of the map.
bool IsEnterable(std::string_view line, const GameState& state);

}  // namespace envoy::entry_text
