#pragma once
// The file dialogs of the window: the folder they start in, and how they are run.

#include <QString>
#include <functional>

class QFileDialog;
class QWidget;

namespace envoy::qt {

// Runs a dialog that is set up and gives the file chosen, or an empty string when it was
// cancelled. The window tests put their own in its place to read how the dialog was set up.
using FileDialogRunner = std::function<QString(QFileDialog&)>;
QString RunFileDialog(QFileDialog& dialog);

struct FileDialogRequest {
    QString caption;
    QString filter;
    QString defaultSuffix;
    bool save = false;
    QString start;  // the folder to start in, or a file in it to propose
};

// Sets up a dialog for the request and runs it.
QString ChooseFile(QWidget* parent, const FileDialogRequest& request, const FileDialogRunner& run);

// The folder the dialogs start in: that of the game's file, else the last folder a game or a
// record was opened from or saved to, else the user's documents folder; never the working
// folder, which is wherever the program was started from.
QString StartFolder(const QString& gameFile);
// Remembers the folder of a file opened or saved, for the dialogs of this and later sessions.
void RememberFolder(const QString& file);

}  // namespace envoy::qt
