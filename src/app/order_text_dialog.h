#pragma once
// "Enter Orders as Text": a window beside the map to paste or type orders in either notation.
// Each line is checked as it is typed and marked beside it: accepted, or refused with its
// reason. Add Orders enters the accepted lines and leaves the others to be put right.

#include <QDialog>
#include <functional>

class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace envoy {
class CEnvoyView;
}

namespace envoy::qt {

class COrderTextDlg : public QDialog {
    Q_OBJECT
public:
    // `entered` runs after orders were entered, for the window's command states.
    COrderTextDlg(CEnvoyView& view, QWidget* parent, std::function<void()> entered);

    QPlainTextEdit* Input() const { return m_input; }
    QListWidget* Marks() const { return m_marks; }
    QPushButton* AddButton() const { return m_add; }
    // Checks the text again against the board as it is now.
    void Check();
    // Enters the accepted lines; the refused ones (and the headers above them) stay.
    void AddOrders();

private:
    CEnvoyView& m_view;
    std::function<void()> m_entered;
    QPlainTextEdit* m_input;
    QListWidget* m_marks;
    QPushButton* m_add;
};

}  // namespace envoy::qt
