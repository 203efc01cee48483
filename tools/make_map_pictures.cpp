// Renders the map picture, the unit icons and the Build Bar buttons into a folder, with a
// resource list that embeds them in the window layer.
#include <QFile>
#include <QGuiApplication>
#include <QTextStream>
#include <fstream>
#include <iostream>
#include <utility>

#include "game/start_position_source.h"
#include "map_qt/art/map_art.h"
#include "map_qt/art/map_pixels.h"
#include "map_qt/art/province_runs.h"

namespace {

bool Save(const QImage& image, const QString& folder, const QString& name, QTextStream& qrc) {
    if (!image.save(folder + "/" + name, "PNG")) {
        std::cerr << name.toStdString() << ": cannot be written\n";
        return false;
    }
    qrc << "    <file>" << name << "</file>\n";
    return true;
}

// Stored uncompressed: read at every start, they are small enough as they are.
bool SaveBytes(const QByteArray& bytes, const QString& folder, const QString& name,
               QTextStream& qrc) {
    QFile file(folder + "/" + name);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        std::cerr << name.toStdString() << ": cannot be written\n";
        return false;
    }
    qrc << "    <file compression-algorithm=\"none\">" << name << "</file>\n";
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: make_map_pictures MAP.txt START_POSITION.txt OUTPUT_FOLDER\n";
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    std::ifstream mapIn(argv[1]);
    const auto map = envoy::ParseMapGeometry(mapIn);
    if (!map.geometry) {
        std::cerr << argv[1] << ": " << map.error << '\n';
        return 1;
    }
    std::ifstream startIn(argv[2]);
    const auto start = envoy::ParseStartPosition(startIn);
    if (!start.state) {
        std::cerr << argv[2] << ": " << start.error << '\n';
        return 1;
    }
    const QString folder = QString::fromLocal8Bit(argv[3]);
    QString qrcText;
    QTextStream qrc(&qrcText);
    qrc << "<RCC>\n  <qresource prefix=\"/envoy\">\n";
    // The map has a handful of colours: kept as stretches of each, it is laid down at every start
    // of the program without decoding a compressed picture.
    bool ok = SaveBytes(
        envoy::art::WriteMapPixels(
            envoy::art::RenderMapPicture(*map.geometry, *start.state, envoy::CentreSquares())
                .convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither)),
        folder, "map.pixels", qrc);
    // Where each province's shade goes: the owners' colours are laid on at start and after every
    // change of owners without drawing the map's shapes.
    ok = ok &&
         SaveBytes(envoy::art::WriteProvinceRuns(envoy::art::RunsOf(
                       envoy::art::MapDrawing(*map.geometry, *start.state, envoy::CentreSquares())
                           .TintedProvinces())),
                   folder, "provinces.runs", qrc);
    for (int power = 1; power <= envoy::kPowerCount; ++power) {
        ok = ok && Save(envoy::art::RenderUnitIcon(power, envoy::kArmy), folder,
                        QString("army%1.png").arg(power), qrc);
        ok = ok && Save(envoy::art::RenderUnitIcon(power, envoy::kFleet), folder,
                        QString("fleet%1.png").arg(power), qrc);
    }
    for (int index = 0; index < 3 * envoy::kPowerCount; ++index) {
        ok = ok && Save(envoy::art::RenderBuildBarButton(index), folder,
                        QString("button%1.png").arg(index), qrc);
    }
    // The sources go along, so that zoomed views can draw the map again at their scale.
    for (const auto& [source, name] :
         {std::pair{argv[1], "europe.txt"}, std::pair{argv[2], "start_position.txt"}}) {
        const QString target = folder + "/" + name;
        QFile::remove(target);
        if (!QFile::copy(QString::fromLocal8Bit(source), target)) {
            std::cerr << name << ": cannot be written\n";
            ok = false;
        }
        qrc << "    <file>" << name << "</file>\n";
    }
    qrc << "  </qresource>\n</RCC>\n";
    qrc.flush();
    QFile qrcFile(folder + "/envoy_pictures.qrc");
    if (!ok || !qrcFile.open(QIODevice::WriteOnly) || qrcFile.write(qrcText.toUtf8()) < 0) {
        std::cerr << "pictures could not be written\n";
        return 1;
    }
    return 0;
}
