// The main window's side of the recovery copies: where they are kept, the copy written once the
// events of a command are handled, and the question at start.
#include <QStandardPaths>
#include <QStatusBar>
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

void CMainFrame::KeepRecoveryCopy() {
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
