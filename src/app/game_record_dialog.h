#pragma once
// The Game Record window: every step of the game's history, the results report of a chosen
// adjudication, a move to any step in one go, and the whole record written to a text file.

#include <QDialog>
#include <functional>

class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace envoy {
class CEnvoyView;
}

namespace envoy::qt {

class CGameRecordDlg : public QDialog {
    Q_OBJECT
public:
    // Asks for the name of the record file; an empty result cancels.
    using FileChooser = std::function<QString(const QString& suggestion)>;

    explicit CGameRecordDlg(CEnvoyView& view, QWidget* parent = nullptr);

    void SetFileChooser(FileChooser chooser) { m_chooseFile = std::move(chooser); }
    QListWidget* StepList() const { return m_list; }
    QPlainTextEdit* StepText() const { return m_text; }
    QPushButton* GoToButton() const { return m_goTo; }
    QPushButton* SaveButton() const { return m_save; }

    // Writes the record; false (after a message) when the file cannot be written.
    bool SaveRecord(const QString& path);

private:
    void Refresh();
    void ShowChosenStep();
    void GoToChosenStep();
    void SaveRecordAs();

    CEnvoyView& m_view;
    QListWidget* m_list;
    QPlainTextEdit* m_text;
    QPushButton* m_goTo;
    QPushButton* m_save;
    FileChooser m_chooseFile;
};

}  // namespace envoy::qt
