#include "app/envoy_app.h"

#include <QApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QSettings>

#include "app/app_images.h"
#include "app/main_frame.h"
#include "app/map_widget.h"
#include "app/qt_text.h"
#include "game/platform.h"

namespace envoy::qt {
namespace {

// The names older versions kept their settings under, those of the framework the program was
// first written for.
constexpr const char* kOldOrganisation = "Local AppWizard-Generated Applications";
constexpr const char* kOldApplication = "Envoy Windows Application";

// Read once: when this version has no settings yet, it starts from the old ones, so nobody
// loses the recent files or the rules chosen. The old file stays for the older version.
void TakeOverOldSettings() {
    QSettings settings;
    if (QFileInfo::exists(settings.fileName())) {
        return;
    }
    const QSettings old(QSettings::defaultFormat(), QSettings::UserScope, ToQt(kOldOrganisation),
                        ToQt(kOldApplication));
    if (!QFileInfo::exists(old.fileName())) {
        return;
    }
    for (const QString& key : old.allKeys()) {
        settings.setValue(key, old.value(key));
    }
}

void TypeKeys(QWidget& target, const QString& keys) {
    for (const QChar c : keys) {
        const bool isReturn = c == QLatin1Char('\n');
        const int key = isReturn ? static_cast<int>(Qt::Key_Return) : c.toUpper().unicode();
        const QString text = isReturn ? QStringLiteral("\r") : QString(c);
        QCoreApplication::postEvent(&target,
                                    new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, text));
        QCoreApplication::postEvent(&target,
                                    new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier, text));
    }
}

}  // namespace

void ConfigureApplication(QApplication& application) {
    QApplication::setOrganizationName(ToQt(kApplicationTitle));
    QApplication::setApplicationName(ToQt(kApplicationTitle));
    TakeOverOldSettings();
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

void FinishStart(CMainFrame& frame) {
    frame.OfferRecovery();
    if (const QString keys = qEnvironmentVariable("ENVOY_TYPED_KEYS"); !keys.isEmpty()) {
        TypeKeys(*frame.MapView()->Canvas(), keys);
    }
}

}  // namespace envoy::qt
