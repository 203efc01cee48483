// Renders a game as the map view shows it (or as it prints) into a PNG file: the start
// position, or a game file named on the command line.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <iostream>
#include <string>

#include "game/envoy_doc.h"
#include "game/envoy_view.h"
#include "map/qt/map_painter.h"

namespace {

// Nothing to ask and nothing to show: the render runs without a window.
class SilentPlatform : public envoy::Platform {
public:
    envoy::MessageAnswer MessageBox(const std::string& text, const std::string&, envoy::MessageIcon,
                                    envoy::MessageButtons) override {
        std::cerr << text << '\n';
        return envoy::MessageAnswer::No;
    }
    void ShowTextWindow(const std::string&, const std::string&) override {}
    int AskCoast(int) override { return 1; }
    int TrackContextMenu() override { return 0; }
    void InvalidateAll() override {}
    void InvalidateMapRect(const envoy::MapRect&) override {}
    void PaintCentreMarker(const envoy::MapRect&, envoy::Colour) override {}
    void DrawMoveNumber(int, int, int) override {}
    bool IsBuildBarVisible() const override { return false; }
    void PlaceAndShowBuildBar(bool) override {}
    envoy::MovesDialog* CreateMovesDialog() override { return nullptr; }
    void DestroyMovesDialog(envoy::MovesDialog*) override {}
    envoy::BuildGameDialog* CreateBuildGameDialog(int, int) override { return nullptr; }
    void DestroyBuildGameDialog(envoy::BuildGameDialog*) override {}
};

int Usage() {
    std::cerr << "usage: envoy-render [--print] OUTPUT.png [GAME.stc]\n"
                 "  Renders the start position, or the game file, as the map shows it.\n"
                 "  --print  as printed: without order numbers\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    auto target = envoy::qt::PaintTarget::Screen;
    if (!args.empty() && args.front() == "--print") {
        target = envoy::qt::PaintTarget::Printer;
        args.erase(args.begin());
    }
    if (args.empty() || args.size() > 2) {
        return Usage();
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);

    SilentPlatform platform;
    envoy::CEnvoyDoc doc(envoy::DataFiles::ForRunningProgram(argv[0]));
    if (args.size() == 2) {
        if (doc.OnOpenDocument(args[1]) != envoy::OpenResult::Ok) {
            std::cerr << args[1] << ": cannot be read as a game\n";
            return 1;
        }
    } else if (!doc.OnNewDocument(platform)) {
        return 1;
    }
    envoy::CEnvoyView view(doc, platform);
    view.OnInitialUpdate();

    QImage image(envoy::kMapWidth, envoy::kMapHeight, QImage::Format_RGB32);
    {
        QPainter painter(&image);
        envoy::qt::PaintMap(painter, view, target);
    }
    if (!image.save(QString::fromStdString(args[0]), "PNG")) {
        std::cerr << args[0] << ": cannot be written\n";
        return 1;
    }
    return 0;
}
