#include "app/envoy_app.h"

#include <QApplication>

#include "app/app_images.h"
#include "app/main_frame.h"
#include "game/platform.h"

namespace envoy::qt {

void ConfigureApplication(QApplication& application) {
    QApplication::setOrganizationName(QString::fromLatin1(kSettingsOrganisation));
    QApplication::setApplicationName(QString::fromLatin1(kApplicationTitle));
    application.setWindowIcon(ProgramIcon());
    // Lets the desktop match the window to its launcher, and so to the same icon in the task bar.
    QGuiApplication::setDesktopFileName(QStringLiteral(ENVOY_APP_ID));
}

std::unique_ptr<CMainFrame> StartEnvoy(const QStringList& arguments, DataFiles dataFiles) {
    auto frame = std::make_unique<CMainFrame>(std::move(dataFiles));
    const bool shown = arguments.isEmpty() ? frame->NewGame() : frame->OpenGame(arguments.front());
    if (!shown) {
        return nullptr;
    }
    frame->show();
    return frame;
}

}  // namespace envoy::qt
