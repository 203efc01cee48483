// Envoy: keeps, plays and adjudicates a game of Statecraft.
#include <QApplication>

#include "app/envoy_app.h"
#include "app/main_frame.h"
#include "game/file_io.h"

int main(int argc, char** argv) {
    envoy::ReserveStandardDescriptors();
    envoy::IgnoreFileSizeSignal();
    QApplication application(argc, argv);
    envoy::qt::ConfigureApplication(application);
    QStringList arguments = QApplication::arguments();
    // Qt lists the program itself first; it is removed so StartEnvoy gets only the user's
    // arguments.
    arguments.removeFirst();
    const auto frame = envoy::qt::StartEnvoy(
        arguments,
        envoy::DataFiles::ForExecutable(QApplication::applicationFilePath().toStdString()));
    // Without a frame the start did not go ahead, so the program exits with 1 before the event
    // loop runs.
    if (!frame) {
        return 1;
    }
    envoy::qt::FinishStart(*frame);
    return QApplication::exec();
}
