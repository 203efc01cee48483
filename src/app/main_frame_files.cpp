// The File commands of the main window: New, Open, Save, Save As, the recent files and the
// question whether to save a modified game.
#include "app/main_frame.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QStatusBar>

#include "app/qt_platform.h"
#include "app/qt_text.h"
#include "game/left_out.h"

namespace envoy::qt {
namespace {

const QString kFileFilter = QStringLiteral("Statecraft games (*.stc)");
const QString kDefaultSuffix = QStringLiteral("stc");

}  // namespace

bool CMainFrame::NewGame() {
    if (!m_doc.OnNewDocument(*m_platform)) {
        return false;
    }
    if (m_rulesMenu != nullptr) {
        m_rulesMenu->ApplyLastChoice();
    }
    m_view.OnInitialUpdate();
    UpdateCommandStates();
    return true;
}

bool CMainFrame::OpenGame(const QString& path) {
    switch (m_doc.OnOpenDocument(FromQtFileName(path))) {
        case OpenResult::Ok:
            m_view.OnInitialUpdate();
            m_recentFiles.Add(path);
            RefreshRecentFileMenu();
            UpdateCommandStates();
            if (const auto notice = LeftOutNotice(m_doc.LeftOutOnOpen()); !notice.empty()) {
                statusBar()->showMessage(ToQt(notice));
            }
            return true;
        case OpenResult::UnexpectedFormat:
            ShowFrameworkMessage(ToQt(kUnexpectedFormat));
            return false;
        case OpenResult::OpenFailed:
            break;
    }
    ShowFrameworkMessage(ToQt(kFailedToOpen));
    return false;
}

bool CMainFrame::SaveGame(const QString& path) {
    if (!m_doc.OnSaveDocument(FromQtFileName(path))) {
        ShowFrameworkMessage(ToQt(kFailedToSave));
        return false;
    }
    m_recentFiles.Add(path);
    RefreshRecentFileMenu();
    UpdateCommandStates();
    return true;
}

void CMainFrame::FileNew() {
    if (MayReplaceGame()) {
        NewGame();
    }
}

void CMainFrame::FileOpen() {
    if (!MayReplaceGame()) {
        return;
    }
    const QString path = m_chooseFile(false, QString());
    if (!path.isEmpty()) {
        OpenGame(path);
    }
}

void CMainFrame::OpenRecentFile(int index) {
    if (index >= m_recentFiles.Files().size() || !MayReplaceGame()) {
        return;
    }
    // A file that can no longer be opened leaves the list.
    if (!OpenGame(m_recentFiles.Files()[index])) {
        m_recentFiles.Remove(index);
        RefreshRecentFileMenu();
    }
}

bool CMainFrame::FileSave() {
    if (m_doc.PathName().empty()) {
        return FileSaveAs();
    }
    return SaveGame(ToQtFileName(m_doc.PathName()));
}

bool CMainFrame::FileSaveAs() {
    QString suggestion = ToQtFileName(m_doc.PathName());
    if (suggestion.isEmpty()) {
        suggestion = QDir::current().filePath(ToQt(m_doc.Title()));
    }
    QString path = m_chooseFile(true, suggestion);
    if (path.isEmpty()) {
        return false;
    }
    if (QFileInfo(path).suffix().isEmpty()) {
        path += QStringLiteral(".") + kDefaultSuffix;
    }
    return SaveGame(path);
}

bool CMainFrame::SaveModified() {
    if (!m_doc.IsModified()) {
        return true;
    }
    QMessageBox box(QMessageBox::Warning, ToQt(kApplicationTitle),
                    tr("Save changes to %1?").arg(ToQt(m_doc.Title())),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
    switch (box.exec()) {
        case QMessageBox::Yes:
            return FileSave();
        case QMessageBox::No:
            return true;
        default:
            return false;
    }
}

bool CMainFrame::MayReplaceGame() {
    return m_doc.IsModified() ? SaveModified() : m_view.ConfirmDiscardEnteredOrders();
}

void CMainFrame::ShowFrameworkMessage(const QString& text) {
    m_platform->MessageBox(FromQt(text), kApplicationTitle, MessageIcon::Exclamation,
                           MessageButtons::Ok);
}

QString CMainFrame::DefaultChooseFile(bool save, const QString& suggestion) {
    QFileDialog dialog(this, save ? tr("Save As") : tr("Open"), suggestion, kFileFilter);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(kDefaultSuffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return QString();
    }
    return dialog.selectedFiles().front();
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    if (MayReplaceGame()) {
        SaveLayout();
        event->accept();
    } else {
        event->ignore();
    }
}

}  // namespace envoy::qt
