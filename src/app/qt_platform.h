#pragma once
// The window system as the game logic sees it, implemented with Qt widgets.

#include <QPointer>
#include <QString>
#include <map>

#include "game/platform.h"

namespace envoy::qt {

class CMainFrame;
class CSituationDlg;

class QtPlatform : public Platform {
public:
    explicit QtPlatform(CMainFrame& frame) : m_frame(frame) {}

    MessageAnswer MessageBox(const std::string& text, const std::string& caption, MessageIcon icon,
                             MessageButtons buttons) override;
    // A window of its own for each title (Results, Current Situation, Help), shown beside the
    // main window without waiting for it to close: the map stays in use meanwhile.
    void ShowTextWindow(const std::string& title, const std::string& text) override;
    int AskCoast(int kind) override;
    RecoveryAnswer AskRecovery(const std::string& listing) override;
    int TrackContextMenu(bool unitHasOrder) override;
    void ShowResults(const std::string& report, const std::string& shown) override;

    void InvalidateAll() override;
    void InvalidateMapRect(const MapRect& rect) override;
    void PaintCentreMarker(const MapRect& rect, Colour colour) override;
    void DrawMoveNumber(int x, int y, int number) override;

    bool IsBuildBarVisible() const override;
    void PlaceAndShowBuildBar(bool show) override;

    MovesDialog* CreateMovesDialog() override;
    void DestroyMovesDialog(MovesDialog* dialog) override;
    BuildGameDialog* CreateBuildGameDialog(int seasonIndex, int yearIndex) override;
    void DestroyBuildGameDialog(BuildGameDialog* dialog) override;

private:
    CMainFrame& m_frame;
    std::map<QString, QPointer<CSituationDlg>> m_textWindows;
};

}  // namespace envoy::qt
