#pragma once

#include <QDialog>

namespace envoy::qt {

// "About Envoy": the program's name, version and notice.
class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    explicit CAboutDlg(QWidget* parent = nullptr);
};

}  // namespace envoy::qt
