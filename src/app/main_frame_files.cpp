// The File commands of the main window: New, Open, Save, Save As, the recent files and the
// question whether to save a modified game.
#include "app/main_frame.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QStatusBar>

#include "app/file_dialogs.h"
#include "app/qt_platform.h"
#include "app/qt_text.h"
#include "game/left_out.h"
#include "play/guarded_save.h"

namespace envoy::qt {
namespace {

// These are shared by the Open and Save As dialogs. FileSaveAs also appends the suffix to a name
// typed without one.
const QString kFileFilter = QStringLiteral("Statecraft games (*.stc)");
const QString kDefaultSuffix = QStringLiteral("stc");

// Absolute, so that the game's file stays the same wherever the program looks from.
std::filesystem::path ToPath(const QString& path) {
    return FromQtFileName(QFileInfo(path).absoluteFilePath());
}

}  // namespace

bool CMainFrame::NewGame() {
    // When the start position cannot be read, nothing below runs, so the view and the rules choice
    // stay with the previous game.
    if (!m_doc.OnNewDocument(*m_platform)) {
        return false;
    }
    if (m_rulesMenu != nullptr) {
        // The rules choice is applied before the view reads the new game.
        m_rulesMenu->ApplyLastChoice();
    }
    m_view.OnInitialUpdate();
    UpdateCommandStates();
    return true;
}

bool CMainFrame::OpenGame(const QString& path) {
    const auto file = ToPath(path);
    // UnexpectedFormat has its own message. OpenFailed breaks out of the switch to the general
    // failure message.
    switch (m_doc.OnOpenDocument(file)) {
        case OpenResult::Ok:
            m_view.OnInitialUpdate();
            // The recent list keeps the path as it was given, while the document gets the absolute
            // one.
            m_recentFiles.Add(path);
            RefreshRecentFileMenu();
            RememberFolder(ToQtFileName(file));
            UpdateCommandStates();
            if (const auto notice = LeftOutNotice(m_doc.LeftOutOnOpen()); !notice.empty()) {
                statusBar()->showMessage(ToQt(notice));
            }
            return true;
        case OpenResult::UnexpectedFormat:
            ShowFileMessage(FileMessage(kUnexpectedFormat, file));
            return false;
        case OpenResult::OpenFailed:
            break;
    }
    ShowFileMessage(FileMessage(kFailedToOpen, file));
    return false;
}

bool CMainFrame::SaveGame(const QString& path) {
    const auto file = ToPath(path);
    // No result means the save should go elsewhere. A result that tests false carries the error
    // for the message.
    const auto result = SaveAskingFirst(m_doc, file, *m_platform);
    if (!result) {
        // The other program's game stays where it is; this one may go beside it.
        return FileSaveAs();
    }
    if (!*result) {
        ShowFileMessage(FileMessage(kFailedToSave, file, result->error));
        return false;
    }
    m_recentFiles.Add(path);
    RefreshRecentFileMenu();
    RememberFolder(ToQtFileName(file));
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
    // The dialog starts in the folder derived from the current game's path, and an empty answer
    // cancels.
    const QString path = m_chooseFile(false, StartFolder(ToQtFileName(m_doc.PathName())));
    if (!path.isEmpty()) {
        OpenGame(path);
    }
}

void CMainFrame::OpenRecentFile(int index) {
    // An index past the end of the list is ignored before any save question is asked.
    if (index >= m_recentFiles.Files().size() || !MayReplaceGame()) {
        return;
    }
    // A file that can no longer be opened leaves the list.
    if (!OpenGame(m_recentFiles.Files()[index])) {
        // Any failure removes the entry, an unreadable format as well as a missing file.
        m_recentFiles.Remove(index);
        RefreshRecentFileMenu();
    }
}

bool CMainFrame::FileSave() {
    // An untitled game has no path, so Save goes through Save As.
    if (m_doc.PathName().empty()) {
        return FileSaveAs();
    }
    return SaveGame(ToQtFileName(m_doc.PathName()));
}

bool CMainFrame::FileSaveAs() {
    QString suggestion = ToQtFileName(m_doc.PathName());
    if (suggestion.isEmpty()) {
        // With no path, the suggestion is the game's title in the start folder. The suffix is
        // added only when the chosen name has none: "game" becomes "game.stc", but "game.old" is
        // kept as it is.
        suggestion = QDir(StartFolder(QString())).filePath(ToQt(m_doc.Title()));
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
    // Yes saves, and can still return false when its Save As is cancelled or the write fails. No
    // discards the changes. Cancel, or closing the box, keeps the game.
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
    // The question is asked only when the document is modified.
    return !m_doc.IsModified() || SaveModified();
}

// Shown here rather than through the game's 8-bit texts: a file's name is UTF-8.
void CMainFrame::ShowFileMessage(const std::string& text) {
    QMessageBox box(QMessageBox::Warning, ToQt(kApplicationTitle), ToQt(text), QMessageBox::Ok,
                    this);
    box.exec();
}

QString CMainFrame::DefaultChooseFile(bool save, const QString& suggestion) {
    // The dialog's title and mode come from save, and it runs through m_runFileDialog.
    return ChooseFile(
        this, {save ? tr("Save As") : tr("Open"), kFileFilter, kDefaultSuffix, save, suggestion},
        m_runFileDialog);
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    if (MayReplaceGame()) {
        SaveLayout();
        // The game was saved or its changes deliberately dropped, so its recovery copy is no
        // longer needed.
        m_recovery->Forget();
        event->accept();
    } else {
        event->ignore();
    }
}

}  // namespace envoy::qt
