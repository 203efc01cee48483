/*
 * Copies the view's order entry into an EditorSession and back, so the position editor can be left
 * with the game as it was. CaptureEntryState records the entry mode, the prompt text, the enabled
 * flags, the build button and each entered order with its line. RestoreEntryState reloads the
 * board from the document, then either prompts the pending phase again or puts back the saved
 * fields and orders. OrdersStillStanding and ShowEnteredOrders let a commit keep only the orders
 * whose units survived the edit, renumbered from 1.
 */
#include "phases/editor_session.h"

#include <algorithm>
#include <iterator>

#include "play/envoy_view.h"

namespace envoy {

EditorSession CaptureEntryState(const CEnvoyView& view) {
    EditorSession session;
    session.mode = view.m_mode;
    session.entryText = view.m_entryText;
    session.buildCommand = view.m_buildCommand;
    session.supportsEnabled = view.m_supportsEnabled;
    session.convoysEnabled = view.m_convoysEnabled;
    session.enterEnabled = view.m_enterEnabled;
    session.resetEnabled = view.m_resetEnabled;
    // The view's order arrays are indexed from 1, so orders 1 to m_orderCount are the entered
    // ones.
    for (int n = 1; n <= view.m_orderCount; ++n) {
        session.orders.push_back({view.m_orders[n], view.m_orderLines[n].str()});
    }
    return session;
}

void RestoreEntryState(CEnvoyView& view, const EditorSession& session) {
    // The document's board comes first; the session's fields are then laid over it.
    view.CopyFromDocument();
    view.m_typedKeys.clear();
    view.m_buildCommand = session.buildCommand;
    if (view.IsBetweenPhases()) {
        // The prompt is made again from the document's lists, as opening the game would; the
        // army or fleet chosen for a build stays chosen.
        view.m_supportsEnabled = view.m_convoysEnabled = false;
        view.NextPhasePrompt();
    } else {
        view.ShowBuildBar(false);
        view.m_mode = session.mode;
        view.m_entryText = session.entryText;
        view.m_supportsEnabled = session.supportsEnabled;
        view.m_convoysEnabled = session.convoysEnabled;
        view.m_enterEnabled = session.enterEnabled;
        view.m_resetEnabled = session.resetEnabled;
        ShowEnteredOrders(view, session.orders);
    }
    view.Ui().InvalidateAll();
}

std::vector<EnteredOrder> OrdersStillStanding(const CEnvoyView& view,
                                              const std::vector<EnteredOrder>& orders) {
    std::vector<EnteredOrder> standing;
    std::copy_if(orders.begin(), orders.end(), std::back_inserter(standing),
                 [&view](const EnteredOrder& entered) {
                     const int p = entered.order.unitProvince;
                     // An out-of-range province drops the order rather than index past
                     // m_provinces.
                     if (p < 1 || p > kProvinceCount) {
                         return false;
                     }
                     // An order survives only if the same power's unit of the same type stands
                     // there: an army replaced in the editor by a fleet of the same power drops
                     // its order.
                     const auto& province = view.m_provinces[p];
                     return province.unitOwner == entered.order.unitOwner &&
                            province.unitType == entered.order.unitType;
                 });
    return standing;
}

void ShowEnteredOrders(CEnvoyView& view, const std::vector<EnteredOrder>& orders) {
    // This runs before m_orderCount is reset, since it needs the old count to find every numbered
    // unit.
    for (int n = 1; n <= view.m_orderCount; ++n) {
        view.RedrawUnit(view.m_orders[n].unitProvince);  // takes the old number off
    }
    view.m_orderCount = 0;
    if (MovesDialog* moves = view.m_pMovesDlg) {
        while (moves->LineCount() > 0) {
            moves->DeleteLine(moves->LineCount() - 1);
        }
    }
    for (const EnteredOrder& entered : orders) {
        const int n = ++view.m_orderCount;
        view.m_orders[n] = entered.order;
        view.m_orderLines[n] = entered.line;
        // The Moves dialog is created only once there is an order to list.
        if (view.m_pMovesDlg == nullptr) {
            view.m_pMovesDlg = view.Ui().CreateMovesDialog();
        }
        view.MovesAppendOrder(n, entered.line);
        view.DrawMoveNumber(n);
    }
    // With no orders left, the Moves dialog is closed rather than left empty.
    if (view.m_orderCount == 0) {
        view.CloseMovesDialog();
    }
    view.KeepEnteredOrders();
}

}  // namespace envoy
