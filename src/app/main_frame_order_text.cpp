// The main window's commands for orders as text: the Enter Orders as Text window and Copy
// Orders.
#include <QClipboard>
#include <QGuiApplication>

#include "app/command_table.h"
#include "app/main_frame.h"
#include "app/order_text_dialog.h"
#include "app/qt_text.h"
#include "entry/order_text.h"

namespace envoy::qt {

void CMainFrame::OnOrderTextCommand(int id) {
    if (id == kEditCopyOrders) {
        QGuiApplication::clipboard()->setText(ToQt(OrdersInPlayersNotation(m_view)));
        return;
    }
    if (id != kOrdersAsText) {
        return;
    }
    if (m_orderTextDialog == nullptr) {
        m_orderTextDialog = new COrderTextDlg(m_view, this, [this] { UpdateCommandStates(); });
    }
    m_orderTextDialog->Check();
    m_orderTextDialog->show();
    m_orderTextDialog->raise();
    m_orderTextDialog->activateWindow();
}

}  // namespace envoy::qt
