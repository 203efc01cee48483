#pragma once
// "Building Game": the season and year of a position being built; OK makes it the game,
// Cancel returns to the game shown before the editor opened. It docks beside the map, under the
// Build Bar, and has no close box: only its own buttons and the program close it.

#include <QDockWidget>

#include "game/platform.h"

class QComboBox;
class QRadioButton;
class QPushButton;

namespace envoy {
class CEnvoyView;
}

namespace envoy::qt {

class CBuildGameDlg : public QDockWidget, public BuildGameDialog {
    Q_OBJECT
public:
    // seasonIndex: 0 Fall, 1 Spring; yearIndex: year - 1901. A year outside 1901..1926 is
    // added to the list so that OK keeps it.
    CBuildGameDlg(CEnvoyView& view, int seasonIndex, int yearIndex, QWidget* parent);

    int SeasonIndex() const override;
    int YearIndex() const override;

    QRadioButton* FallButton() const { return m_fall; }
    QRadioButton* SpringButton() const { return m_spring; }
    QComboBox* YearList() const { return m_years; }
    QPushButton* OkButton() const { return m_ok; }
    QPushButton* CancelButton() const { return m_cancel; }

    // Hides the dock and deletes it once control is back in the event loop; it may be called
    // from inside one of its button handlers.
    void CloseWindow();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Commit();

    CEnvoyView& m_view;
    QRadioButton* m_fall;
    QRadioButton* m_spring;
    QComboBox* m_years;
    QPushButton* m_ok;
    QPushButton* m_cancel;
    bool m_closing = false;
};

}  // namespace envoy::qt
