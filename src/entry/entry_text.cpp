#include "entry/entry_text.h"

#include "game/entry_mode.h"
#include "game/game_state.h"

namespace envoy::entry_text {
namespace {

bool NamesProvince(std::string_view line, std::size_t at, const GameState& state) {
    return state.FindProvince(line.substr(at, kAbbrevLength)) != 0;
}

}  // namespace

bool IsComplete(std::string_view mode, const std::string& line) {
    if (mode != EntryMode::kGetMove) {
        return true;
    }
    switch (line.size()) {
        case 5:
        case 11:
        case 15:
            return true;
        case 9:
            return line[4] == '-';
        default:
            return false;
    }
}

bool IsEnterable(std::string_view line, const GameState& state) {
    const auto size = line.size();
    if ((size != 5 && size != 9 && size != 11 && size != 15) || line[3] != ' ' ||
        !NamesProvince(line, 0, state)) {
        return false;
    }
    if (size == 5) {
        return line[4] == 'H';
    }
    if (size == 9) {
        return line.substr(3, 3) == " - " && NamesProvince(line, 6, state);
    }
    // Supports and convoys: " S " or " C ", the second unit, then " H" or " - " and a place.
    if ((line[4] != 'S' && line[4] != 'C') || line[5] != ' ' || !NamesProvince(line, 6, state)) {
        return false;
    }
    if (size == 11) {
        return line.substr(9, 2) == " H";
    }
    return line.substr(9, 3) == " - " && NamesProvince(line, 12, state);
}

}  // namespace envoy::entry_text
