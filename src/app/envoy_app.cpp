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
