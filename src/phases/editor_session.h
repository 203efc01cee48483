#pragma once
// What the position editor keeps of the game that was shown when it opened. The document's copy
// holds the position; the entry state beside it (the orders being entered, the line, the mode)
// lives only in the view, so the editor keeps it here: Cancel gives that game back untouched,
// and a committed Modify keeps the orders whose units are still there.

#include <string>
#include <vector>

#include "game/records.h"

namespace envoy {

class CEnvoyView;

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

// The entry state of the game the view shows.
EditorSession CaptureEntryState(const CEnvoyView& view);

// Takes the document's game over again with the entry state it had when the editor opened.
void RestoreEntryState(CEnvoyView& view, const EditorSession& session);

// The orders whose unit still stands in its province with the same owner and type.
std::vector<EnteredOrder> OrdersStillStanding(const CEnvoyView& view,
                                              const std::vector<EnteredOrder>& orders);

// Makes these the entered orders: numbered from 1 on the map and in the Moves list.
void ShowEnteredOrders(CEnvoyView& view, const std::vector<EnteredOrder>& orders);

}  // namespace envoy
