#pragma once
// Shared helpers of the window tests: isolated settings, the build's data files, and a watcher
// that answers the modal windows a command opens.

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <string>
#include <vector>

#include "app/envoy_app.h"
#include "app/situation_dialog.h"
#include "game/data_files.h"

namespace envoy::testing {

inline DataFiles BuildDataFiles() {
    return DataFiles({std::filesystem::path(ENVOY_BUILD_DATA_DIR)});
}

// Keeps the recent-file list of the tests out of the user's own settings.
inline void UseTemporarySettings(const QTemporaryDir& folder) {
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.path());
    qt::ConfigureApplication(*qobject_cast<QApplication*>(QCoreApplication::instance()));
}

// Lets the event loop run until it is idle, which refreshes the main window's command states.
inline void Idle() {
    QTest::qWait(20);
}

// Records every modal window that opens while it lives and closes it: message boxes with the
// given answer (Ok when they have it), dialogs by rejecting them.
class ModalWatcher {
public:
    struct Seen {
        QString title;
        QString text;
    };

    explicit ModalWatcher(QMessageBox::StandardButton answer = QMessageBox::No) : m_answer(answer) {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { Poll(); });
        m_timer.start(5);
    }

    std::vector<Seen> seen;

private:
    void Poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible()) {
            return;
        }
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            seen.push_back({box->windowTitle(), box->text()});
            QAbstractButton* button = box->button(QMessageBox::Ok);
            if (button == nullptr) {
                button = box->button(m_answer);
            }
            button->click();
        } else if (auto* text = qobject_cast<qt::CSituationDlg*>(modal)) {
            seen.push_back({text->windowTitle(), text->TextControl()->toPlainText()});
            text->accept();
        } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            seen.push_back({dialog->windowTitle(), QString()});
            dialog->reject();
        }
    }

    QTimer m_timer;
    QMessageBox::StandardButton m_answer;
};

}  // namespace envoy::testing
