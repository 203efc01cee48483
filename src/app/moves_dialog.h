#pragma once
// "Moves": the list of the season's orders with Delete Move, Start again and Adjudicate.

#include "app/modeless_dialog.h"
#include "game/platform.h"

class QListWidget;
class QPushButton;

namespace envoy {
class CEnvoyView;
}

namespace envoy::qt {

class CMovesDlg : public ModelessDialog, public MovesDialog {
    Q_OBJECT
public:
    CMovesDlg(CEnvoyView& view, QWidget* parent);

    void AddLine(const std::string& text) override;
    bool SetSelection(int line) override;
    int Selection() const override;
    int LineCount() const override;
    void DeleteLine(int line) override;

    QListWidget* List() const { return m_list; }
    QPushButton* DeleteButton() const { return m_delete; }
    QPushButton* StartAgainButton() const { return m_startAgain; }
    QPushButton* AdjudicateButton() const { return m_adjudicate; }

private:
    int WidthForLongestLine() const;
    int WidthForTitle() const;

    QListWidget* m_list;
    QPushButton* m_delete;
    QPushButton* m_startAgain;
    QPushButton* m_adjudicate;
};

}  // namespace envoy::qt
