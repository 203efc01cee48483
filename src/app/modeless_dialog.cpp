#include "app/modeless_dialog.h"

#include <QCloseEvent>

namespace envoy::qt {

ModelessDialog::ModelessDialog(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {}

void ModelessDialog::CloseWindow() {
    if (!m_closing) {
        m_closing = true;
        hide();
        deleteLater();
    }
}

// A close that the user forces anyway is refused, while the program's own ending closes the
// dialog like every other window.
void ModelessDialog::closeEvent(QCloseEvent* event) {
    if (event->spontaneous() && !m_closing) {
        event->ignore();
    }
}

}  // namespace envoy::qt
