// The main window's side of the recovery copies: where they are kept, the copy written once the
// events of a command are handled, and the question at start.
#include <QStandardPaths>
#include <QStatusBar>
#include <QTimer>
#include <system_error>

#include "app/main_frame.h"
#include "app/qt_platform.h"
#include "app/qt_text.h"
#include "game/left_out.h"
#include "recovery/recovery_offer.h"

namespace envoy::qt {

std::filesystem::path RecoveryFolder() {
    return FromQtFileName(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
                          QStringLiteral("/recovery"));
}

// A copy written within the command would put a whole game file and a sync to the disk into
// the frame of every click, and Back held down would write one per step. The copy is written a
// moment after the first change it misses instead: a burst of commands costs one write in each
// moment, and at most that moment of play is ever lost. A copy that is no longer needed goes at
// once.
void CMainFrame::KeepRecoveryCopy() {
    if (m_recovery->IsCurrent(m_doc)) {
        m_recoveryDelay->stop();
    } else if (!m_doc.IsModified()) {
        m_recoveryDelay->stop();
        WriteRecoveryCopy();
    } else if (!m_recoveryDelay->isActive()) {
        m_recoveryDelay->start();
    }
}

void CMainFrame::WriteRecoveryCopy() {
    if (const auto error = m_recovery->AfterCommand(m_doc)) {
        statusBar()->showMessage(ToQt("No recovery copy of the game can be kept in " +
                                      m_recovery->Folder().string() + ": " +
                                      std::generic_category().message(*error)));
    }
}

bool CMainFrame::OfferRecovery() {
    if (!envoy::OfferRecovery(m_doc, *m_recovery, *m_platform)) {
        return false;
    }
    m_view.OnInitialUpdate();
    UpdateCommandStates();
    if (const auto notice = LeftOutNotice(m_doc.LeftOutOnOpen()); !notice.empty()) {
        statusBar()->showMessage(ToQt(notice));
    }
    return true;
}

}  // namespace envoy::qt
