#pragma once
// "Moves": the list of the season's orders with Delete Move, Start again and Adjudicate.

#include <QTimer>
#include <functional>
#include <optional>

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
    // focusMap gives the keyboard to the map after Delete Move and Start again, so that the
    // letters typed next enter orders.
    CMovesDlg(CEnvoyView& view, QWidget* parent, std::function<void()> focusMap = {});

    void AddLine(std::string_view text) override;
    bool SetSelection(int line) override;
    int Selection() const override;
    int LineCount() const override;
    void DeleteLine(int line) override;
    // Delete Move, Start again and Adjudicate, disabled while a position is being edited.
    void SetCommandsEnabled(bool enabled);

    QListWidget* List() const { return m_list; }
    QPushButton* DeleteButton() const { return m_delete; }
    QPushButton* StartAgainButton() const { return m_startAgain; }
    QPushButton* AdjudicateButton() const { return m_adjudicate; }

private:
    int WidthForLongestLine() const;
    int WidthForTitle() const;
    void ApplySelection();

    QListWidget* m_list;
    QPushButton* m_delete;
    QPushButton* m_startAgain;
    QPushButton* m_adjudicate;
    std::optional<int> m_pendingSelection;
    QTimer m_applySelection;
};

}  // namespace envoy::qt
