#pragma once
// What the position editor keeps of the game that was shown when it opened. The document's copy
// holds the position; the entry state beside it (the orders being entered, the line, the mode)
// lives only in the view, so the editor keeps it here: Cancel gives that game back untouched,
// and a committed Modify keeps the orders whose units are still there.

#include <string>
#include <vector>

#include "game/records.h"

namespace envoy {

struct EnteredOrder {
    OrderRecord order;
    std::string line;
    bool operator==(const EnteredOrder&) const = default;
};

struct EditorSession {
    bool buildsNewGame = false;  // Build: the committed position is a new game without a file
    std::string mode;
    std::string entryText;
    int32 buildCommand = 0;
    bool supportsEnabled = false;
    bool convoysEnabled = false;
    bool enterEnabled = false;
    bool resetEnabled = false;
    std::vector<EnteredOrder> orders;
};

}  // namespace envoy
