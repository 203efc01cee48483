// Renders the program icon from its SVG into PNGs of the sizes desktops ask for, with a
// resource list that embeds them in the window layer.
#include <QFile>
#include <QGuiApplication>
#include <iostream>

#include "map_qt/art/icon_svg.h"

// Takes the SVG path, the output folder and one or more pixel sizes, and writes one iconN.png per
// size plus envoy_icon.qrc listing them; it exits with 2 for bad usage or a bad size and with 1
// when reading, rendering or writing fails.
int main(int argc, char** argv) {
    if (argc < 4) {
        std::cerr << "usage: make_program_icon ICON.svg OUTPUT_FOLDER SIZE...\n";
        return 2;
    }
    // The offscreen platform is set before QGuiApplication exists, so the tool runs without a
    // display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    QFile svgFile(QString::fromLocal8Bit(argv[1]));
    if (!svgFile.open(QIODevice::ReadOnly)) {
        std::cerr << argv[1] << ": cannot be read\n";
        return 1;
    }
    const QByteArray svg = svgFile.readAll();
    const QString folder = QString::fromLocal8Bit(argv[2]);
    QByteArray qrc = "<RCC>\n  <qresource prefix=\"/envoy\">\n";
    for (int i = 3; i < argc; ++i) {
        // toInt gives 0 for text that is not a number, so "abc", "0" and negative sizes are all
        // rejected by the check below.
        const int size = QByteArray(argv[i]).toInt();
        if (size <= 0) {
            std::cerr << argv[i] << ": not a size\n";
            return 2;
        }
        const auto render = envoy::art::RenderIconSvg(svg, size);
        if (!render.image) {
            std::cerr << argv[1] << ": " << render.error << '\n';
            return 1;
        }
        const QString name = QStringLiteral("icon%1.png").arg(size);
        if (!render.image->save(folder + "/" + name, "PNG")) {
            std::cerr << name.toStdString() << ": cannot be written\n";
            return 1;
        }
        qrc += "    <file>" + name.toUtf8() + "</file>\n";
    }
    // The resource list is written only after every size succeeds; an early return leaves the PNGs
    // already saved but no list.
    qrc += "  </qresource>\n</RCC>\n";
    QFile qrcFile(folder + "/envoy_icon.qrc");
    if (!qrcFile.open(QIODevice::WriteOnly) || qrcFile.write(qrc) < 0) {
        std::cerr << "the icon's resource list could not be written\n";
        return 1;
    }
    return 0;
}
