#pragma once
// The Game Record window: every step of the game's history, the results report of a chosen
// adjudication, a move to any step in one go, and the whole record written to a text file. It
// docks beside the map, which stays in sight and in use while the record is open.

#include <QDockWidget>
#include <functional>
#include <string>

#include "app/file_dialogs.h"

class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace envoy {
class CEnvoyView;
}

namespace envoy::qt {

class CGameRecordDlg : public QDockWidget {
    Q_OBJECT
public:
    // Asks for the name of the record file; an empty result cancels.
    using FileChooser = std::function<QString(const QString& suggestion)>;

    explicit CGameRecordDlg(CEnvoyView& view, QWidget* parent = nullptr);

    void SetFileChooser(FileChooser chooser) { m_chooseFile = std::move(chooser); }
    // Runs the file dialog of the default chooser.
    void SetFileDialogRunner(FileDialogRunner runner) { m_runFileDialog = std::move(runner); }
    QListWidget* StepList() const { return m_list; }
    QPlainTextEdit* StepText() const { return m_text; }
    QPushButton* GoToButton() const { return m_goTo; }
    QPushButton* SaveButton() const { return m_save; }

    // Writes the record; false (after a message) when the file cannot be written.
    bool SaveRecord(const QString& path);

    // Lists the steps again when the history has changed since they were listed.
    void RefreshIfChanged();

private:
    void Refresh();
    std::string HistoryMark() const;
    void ShowChosenStep();
    void GoToChosenStep();
    void SaveRecordAs();

    CEnvoyView& m_view;
    QListWidget* m_list;
    QPlainTextEdit* m_text;
    QPushButton* m_goTo;
    QPushButton* m_save;
    FileChooser m_chooseFile;
    std::string m_listedMark;
    FileDialogRunner m_runFileDialog = RunFileDialog;
};

}  // namespace envoy::qt
