#pragma once
// The text window of the results, the situation report and the help: read-only text that can
// be selected and copied.

#include <QDialog>

class QPlainTextEdit;
class QAction;

namespace envoy::qt {

class CSituationDlg : public QDialog {
    Q_OBJECT
public:
    CSituationDlg(const QString& title, const QString& text, QWidget* parent = nullptr);

    QPlainTextEdit* TextControl() const { return m_edit; }
    // Shows another text in the same window, from its top.
    void SetText(const QString& text);
    QAction* SelectAllAction() const { return m_selectAll; }
    QAction* CopyAction() const { return m_copy; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int HeightForText() const;

    QPlainTextEdit* m_edit;
    QAction* m_selectAll;
    QAction* m_copy;
};

}  // namespace envoy::qt
