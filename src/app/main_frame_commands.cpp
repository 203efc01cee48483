// The menu, tool bar and Build Bar commands, each handed to the part of the window or the game
// that carries it out; the command states are brought up to date after every one.
#include <QStatusBar>
#include <QToolBar>

#include "app/about_dialog.h"
#include "app/main_frame.h"
#include "app/map_widget.h"
#include "app/window_layout.h"
#include "entry/entry_command_run.h"
#include "game/command_ids.h"

namespace envoy::qt {

namespace C = envoy::Command;

// Build Bar buttons numbered below kFirstCentreButton choose a unit to build and the rest choose a
// centre. Any other id is offered to the File, View and game handlers and then to the entry
// commands, in that order, and the first one that takes it ends the chain. Whatever is left goes
// to the order-text handler, which ignores ids it does not know.
void CMainFrame::OnCommand(int id) {
    if (C::IsBuildBarButton(id)) {
        if (id < C::kFirstCentreButton) {
            m_view.SelectBuildUnit(id);
        } else {
            m_view.SelectBuildCentre(id);
        }
    } else if (!OnFileCommand(id) && !OnViewCommand(id) && !OnGameCommand(id) &&
               !RunEntryCommand(m_view, id)) {  // the answers beside the prompt
        OnOrderTextCommand(id);
    }
    // This runs even when no handler took the id.
    UpdateCommandStates();
}

// Each File id it knows returns true even when its command was cancelled or failed. The results of
// FileSave and FileSaveAs are dropped, so the chain in OnCommand stops here either way.
bool CMainFrame::OnFileCommand(int id) {
    switch (id) {
        case C::kNew:
            FileNew();
            return true;
        case C::kOpen:
            FileOpen();
            return true;
        case C::kBuild:
            // A committed build replaces the game: it is asked about as New asks.
            if (MayReplaceGame()) {
                m_view.BuildGame();
            }
            return true;
        // Unlike Build, Modify goes straight to the view with no save question.
        case C::kModify:
            m_view.ModifyGame();
            return true;
        case C::kSave:
            FileSave();
            return true;
        case C::kSaveAs:
            FileSaveAs();
            return true;
        case C::kPrint:
            FilePrint();
            return true;
        case C::kPrintPreview:
            FilePrintPreview();
            return true;
        case kFileExportPicture:
            ExportPicture();
            return true;
        // Both print options are only flags flipped here and read by PrintPage when a page is
        // drawn.
        case kFilePrintOrders:
            m_printsOrders = !m_printsOrders;
            return true;
        case kFilePrintColours:
            m_printsColours = !m_printsColours;
            return true;
        // close() goes through closeEvent, so Exit can still be refused when the save question is
        // cancelled.
        case C::kExit:
            close();
            return true;
        default:
            return false;
    }
}

bool CMainFrame::OnViewCommand(int id) {
    switch (id) {
        case kViewToolBar:
            // isVisibleTo(this) reads the bar's own setting, so the toggle also works while the
            // window itself is hidden.
            m_toolBar->setVisible(!m_toolBar->isVisibleTo(this));
            return true;
        case kViewStatusBar:
            statusBar()->setVisible(!statusBar()->isVisibleTo(this));
            return true;
        case C::kBuildBar:
            ToggleBuildBar();
            return true;
        case kViewPowers:
            TogglePowersPanel();
            return true;
        case kViewShowOrders: {
            // The canvas is set so the change is drawn now, and the layout is set so it is
            // remembered for the next run.
            const bool shown = !m_mapView->Canvas()->OrdersShown();
            m_mapView->Canvas()->SetOrdersShown(shown);
            m_layout->SetOrdersShown(shown);
            return true;
        }
        case kViewOwnerColours: {
            const bool shown = !m_mapView->Canvas()->OwnerColours();
            m_mapView->Canvas()->SetOwnerColours(shown);
            m_layout->SetOwnerColours(shown);
            return true;
        }
        default:
            return false;
    }
}

// Most game commands go straight to the view. Only Game Record and About are carried out by the
// window.
bool CMainFrame::OnGameCommand(int id) {
    switch (id) {
        case C::kSupports:
            m_view.OnSupports();
            return true;
        case C::kConvoys:
            m_view.OnConvoys();
            return true;
        case C::kEnter:
            m_view.EnterMove();
            return true;
        case C::kReset:
            m_view.ResetMove();
            return true;
        case C::kBack:
            m_view.OnBack();
            return true;
        case C::kForward:
            m_view.OnForward();
            return true;
        case C::kResults:
            m_view.ShowSituation();
            return true;
        case C::kGameRecord:
            ShowGameRecord();
            return true;
        case C::kFastEntry:
            m_view.OnFastEntry();
            return true;
        case C::kHelp:
            m_view.ShowHelp();
            return true;
        case C::kRules:
            m_view.ShowRules();
            return true;
        case C::kAbout: {
            // The About box is modal and lives only as long as exec() runs.
            CAboutDlg about(this);
            about.exec();
            return true;
        }
        default:
            return false;
    }
}

}  // namespace envoy::qt
