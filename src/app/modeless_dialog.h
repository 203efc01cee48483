#pragma once
// A modeless dialog without a close box (Moves, Building Game): only its own buttons and the
// program close it, and it may be closed from inside one of its button handlers.

#include <QDialog>

namespace envoy::qt {

class ModelessDialog : public QDialog {
    Q_OBJECT
public:
    explicit ModelessDialog(QWidget* parent);

    // Hides the window and deletes the dialog once control is back in the event loop.
    void CloseWindow();

protected:
    void reject() override {}  // Escape does not close it
    void closeEvent(QCloseEvent* event) override;

private:
    bool m_closing = false;
};

}  // namespace envoy::qt
