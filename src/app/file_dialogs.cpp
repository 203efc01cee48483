/*
 * Sets up and runs the window's open and save dialogs, and picks the folder they start in. The
 * folder comes from the game's folder first, then the one remembered in the settings, then
 * documents, then home. ChooseFile hands the prepared dialog to a runner it is given, so the setup
 * can be read without showing the dialog.
 */
#include "app/file_dialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace envoy::qt {
namespace {

// Shared by StartFolder and RememberFolder, so the remembered folder lasts across sessions in the
// program's settings file.
const QString kLastFolderKey = QStringLiteral("Files/LastFolder");

bool IsFolder(const QString& path) {
    return !path.isEmpty() && QFileInfo(path).isDir();
}

}  // namespace

QString RunFileDialog(QFileDialog& dialog) {
    // A dialog accepted with no file selected counts as cancelled, so callers only test for an
    // empty string.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return QString();
    }
    return dialog.selectedFiles().front();
}

QString ChooseFile(QWidget* parent, const FileDialogRequest& request, const FileDialogRunner& run) {
    QFileDialog dialog(parent, request.caption, request.start, request.filter);
    dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (!request.defaultSuffix.isEmpty()) {
        dialog.setDefaultSuffix(request.defaultSuffix);
    }
    return run(dialog);
}

QString StartFolder(const QString& gameFile) {
    if (!gameFile.isEmpty()) {
        const QString folder = QFileInfo(gameFile).absolutePath();
        if (IsFolder(folder)) {
            return folder;
        }
    }
    // A remembered folder that no longer exists is skipped and the next fallback is used.
    const QString last = QSettings().value(kLastFolderKey).toString();
    if (IsFolder(last)) {
        return last;
    }
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return IsFolder(documents) ? documents : QDir::homePath();
}

void RememberFolder(const QString& file) {
    QSettings().setValue(kLastFolderKey, QFileInfo(file).absolutePath());
}

}  // namespace envoy::qt
