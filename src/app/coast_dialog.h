#pragma once
// "Which Coast ?": on which of its two coasts a fleet lies in Bulgaria, Saint Petersburg or
// Spain.

#include <QDialog>

class QPushButton;

namespace envoy::qt {

class CCoastDlg : public QDialog {
    Q_OBJECT
public:
    // kind: 0 Bulgaria, 1 Saint Petersburg, 2 Spain.
    explicit CCoastDlg(int kind, QWidget* parent = nullptr);

    // 0 when the second coast ("&South") was chosen; 1 otherwise, closing included.
    int Ask();

    QPushButton* FirstCoastButton() const { return m_firstCoast; }
    QPushButton* SecondCoastButton() const { return m_secondCoast; }

private:
    QPushButton* m_secondCoast;
    QPushButton* m_firstCoast;
    bool m_secondChosen = false;
};

}  // namespace envoy::qt
