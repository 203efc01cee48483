#pragma once
// "Moves": the list of the season's orders with Delete Move, Start again and Adjudicate.

#include <QDialog>

#include "game/platform.h"

class QListWidget;
class QPushButton;

namespace envoy {
class CEnvoyView;
}

namespace envoy::qt {

class CMovesDlg : public QDialog, public MovesDialog {
    Q_OBJECT
public:
    CMovesDlg(CEnvoyView& view, QWidget* parent);

    void AddLine(const std::string& text) override;
    bool SetSelection(int line) override;
    int Selection() const override;
    int LineCount() const override;
    void DeleteLine(int line) override;

    // Hides the window and deletes the dialog once control is back in the event loop: the
    // buttons' own handlers close it.
    void CloseWindow();

    QListWidget* List() const { return m_list; }
    QPushButton* DeleteButton() const { return m_delete; }
    QPushButton* StartAgainButton() const { return m_startAgain; }
    QPushButton* AdjudicateButton() const { return m_adjudicate; }

protected:
    void reject() override {}  // Escape does nothing
    void closeEvent(QCloseEvent* event) override;

private:
    int WidthForLongestLine() const;

    QListWidget* m_list;
    QPushButton* m_delete;
    QPushButton* m_startAgain;
    QPushButton* m_adjudicate;
    bool m_closing = false;
};

}  // namespace envoy::qt
