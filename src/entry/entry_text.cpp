#include "entry/entry_text.h"

#include "game/entry_mode.h"

namespace envoy::entry_text {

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

}  // namespace envoy::entry_text
