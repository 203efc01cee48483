#pragma once
// Taking the entry state of the view's game into the position editor's record and back.

#include <vector>

#include "game/entry_state.h"

namespace envoy {

class CEnvoyView;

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
