// The main window's docks and its place on the screen: the Game Record and the Build Bar
// beside the map, the window kept inside the available screen once it is framed.
#include <QAction>
#include <QLayout>
#include <QShowEvent>
#include <QTimer>

#include "app/build_bar.h"
#include "app/dock_room.h"
#include "app/game_record_dialog.h"
#include "app/main_frame.h"
#include "app/map_widget.h"
#include "app/powers_panel.h"
#include "app/window_layout.h"
#include "game/command_ids.h"
#include "map_qt/map_painter.h"

namespace envoy::qt {

void CMainFrame::ShowGameRecord() {
    if (m_recordDialog == nullptr) {
        m_recordDialog = new CGameRecordDlg(m_view, this);
        // A tab beside the Build Bar: on a small screen the two stacked would not leave room
        // for Building Game below them, and the record is seldom read while a position is built.
        if (!DockBesideMap(*this, *m_recordDialog) &&
            dockWidgetArea(m_buildBar) == Qt::RightDockWidgetArea) {
            tabifyDockWidget(m_buildBar, m_recordDialog);
        }
        m_recordDialog->hide();
    }
    m_recordDialog->SetFileDialogRunner(m_runFileDialog);
    if (m_chooseRecordFile) {
        m_recordDialog->SetFileChooser(m_chooseRecordFile);
    }
    m_recordDialog->RefreshIfChanged();
    ShowDockBesideMap(*this, *m_recordDialog);
    m_recordDialog->raise();
}

CGameRecordDlg* CMainFrame::RecordDialog() const {
    return m_recordDialog != nullptr && m_recordDialog->isVisible() ? m_recordDialog : nullptr;
}

// The bar comes back docked at its edge of the window, clear of the map, wherever the user had
// dragged it.
void CMainFrame::ShowBuildBar(bool show) {
    if (show && !m_buildBar->isVisible()) {
        // The buttons' pictures are decoded when the bar is first needed, not at start-up.
        if (Action(Command::kFirstArmyButton)->icon().isNull()) {
            for (int i = 0; i < CBuildBar::kButtonCount; ++i) {
                Action(Command::kFirstArmyButton + i)
                    ->setIcon(QIcon(QPixmap::fromImage(BuildBarButtonImage(i))));
            }
            m_buildBar->widget()->layout()->activate();  // the bar's size with its pictures
        }
        m_buildBar->setFloating(false);
        ShowDockBesideMap(*this, *m_buildBar);
        m_buildBar->raise();  // in front of the Game Record where they share a tab group
    } else if (!show) {
        HideDockBesideMap(*this, *m_buildBar);
    }
}

void CMainFrame::ToggleBuildBar() {
    ShowBuildBar(!m_buildBar->isVisible());
}

// At the left: the Build Bar, Building Game and the Game Record take the right.
void CMainFrame::CreatePowersPanel() {
    m_powersPanel = new CPowersPanel(m_view, this);
    addDockWidget(Qt::LeftDockWidgetArea, m_powersPanel);
    connect(m_powersPanel, &CPowersPanel::UnorderedUnitsAsked, this,
            [this](const std::vector<int>& provinces) {
                std::vector<QRect> icons;
                for (const int p : provinces) {
                    const auto& province = m_view.m_provinces[p];
                    icons.emplace_back(province.unitX, province.unitY, kIconWidth, kIconHeight);
                }
                m_mapView->Canvas()->PointOut(std::move(icons));
            });
    connect(m_powersPanel, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        if (visible) {
            m_powersPanel->Refresh();
        }
    });
}

void CMainFrame::TogglePowersPanel() {
    if (m_powersPanel->isVisible()) {
        HideDockBesideMap(*this, *m_powersPanel);
    } else {
        ShowDockBesideMap(*this, *m_powersPanel);
    }
    m_layout->SetPowersPanelShown(m_powersPanel->isVisible());
}

// The frame the window system puts around the window is known only once it is shown.
void CMainFrame::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!event->spontaneous()) {
        QTimer::singleShot(0, this, [this] { m_layout->KeepOnScreen(); });
    }
}

void CMainFrame::SaveLayout() {
    m_layout->Save();
}

}  // namespace envoy::qt
