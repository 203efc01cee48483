// The program icon: drawn from its SVG at every size, refused rather than half drawn when the
// SVG uses what the renderer cannot draw, and shown by the window and the About box.
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QRegularExpression>

#include "app/about_dialog.h"
#include "app/app_images.h"
#include "app/envoy_app.h"
#include "map_qt/art/icon_svg.h"
#include "qt_support.h"

namespace envoy::testing {
namespace {

QByteArray IconSvg() {
    QFile file(QStringLiteral(ENVOY_SOURCE_DIR "/data/desktop/" ENVOY_APP_ID ".svg"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray Svg(const char* body, const char* viewBox = "0 0 10 10") {
    return QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"") + viewBox + "\">" +
           body + "</svg>";
}

}  // namespace

class ProgramIconTest : public QObject {
    Q_OBJECT
    QTemporaryDir m_folder;

private slots:
    void initTestCase() { UseTemporarySettings(m_folder); }

    // The emblem at the sizes the desktop uses, and at the smallest one too: transparent
    // rounded corners, the letter's pale paper beside the seal, the red seal in the middle.
    void theIconSvgDrawsAtEverySize() {
        const QByteArray svg = IconSvg();
        QVERIFY(!svg.isEmpty());
        for (int size : {16, 32, 256}) {
            const auto render = art::RenderIconSvg(svg, size);
            QVERIFY2(render.image, render.error.c_str());
            const QImage& image = *render.image;
            QCOMPARE(image.size(), QSize(size, size));
            QVERIFY(qAlpha(image.pixel(0, 0)) < 32);
            const auto at = [&](double x, double y) {
                return image.pixelColor(int(x * size / 64), int(y * size / 64));
            };
            QVERIFY2(at(32, 38).red() > 150 && at(28, 46).green() < 90,
                     qPrintable(at(28, 46).name()));
            QVERIFY(at(12, 44).lightness() > 200);
            QVERIFY(at(3, 58).blue() > at(3, 58).red());
        }
    }

    void shapesAreDrawnInTheirColours() {
        const auto render = art::RenderIconSvg(
            Svg("<rect x=\"0\" y=\"0\" width=\"5\" height=\"10\" fill=\"#ff0000\"/>"
                "<circle cx=\"7.5\" cy=\"2.5\" r=\"2\" fill=\"blue\"/>"
                "<polygon points=\"5,5 10,5 10,10 5,10\" fill=\"#00ff00\"/>"),
            20);
        QVERIFY2(render.image, render.error.c_str());
        QCOMPARE(render.image->pixel(4, 10), qRgb(255, 0, 0));
        QCOMPARE(render.image->pixel(15, 5), qRgb(0, 0, 255));
        QCOMPARE(render.image->pixel(15, 15), qRgb(0, 255, 0));
        QCOMPARE(qAlpha(render.image->pixel(15, 9)), 0);
    }

    void whatCannotBeDrawnIsRefusedByName_data() {
        QTest::addColumn<QByteArray>("svg");
        QTest::addColumn<QString>("error");
        QTest::newRow("path") << Svg("<path d=\"M0 0 L5 5\"/>")
                              << "the element <path> cannot be drawn";
        QTest::newRow("group") << Svg("<g><rect width=\"1\" height=\"1\"/></g>")
                               << "the element <g> cannot be drawn";
        QTest::newRow("transform")
            << Svg("<rect width=\"1\" height=\"1\" transform=\"rotate(45)\"/>")
            << "the attribute 'transform' of <rect> cannot be drawn";
        QTest::newRow("gradient fill") << Svg("<circle r=\"1\" fill=\"url(#shade)\"/>")
                                       << "the colour 'url(#shade)' is not a colour";
        QTest::newRow("no viewBox") << QByteArray("<svg><rect width=\"1\" height=\"1\"/></svg>")
                                    << "the viewBox is missing or empty";
        QTest::newRow("not an SVG") << QByteArray("<html/>") << "the document is not an SVG";
        QTest::newRow("empty") << QByteArray() << "line 1: Premature end of document.";
        QTest::newRow("broken XML")
            << QByteArray("<svg viewBox=\"0 0 1 1\"><rect") << "line 1: Premature end of document.";
    }
    void whatCannotBeDrawnIsRefusedByName() {
        QFETCH(QByteArray, svg);
        QFETCH(QString, error);
        const auto render = art::RenderIconSvg(svg, 16);
        QVERIFY(!render.image);
        QCOMPARE(QString::fromStdString(render.error), error);
    }

    // A task bar matches a window to its launcher by the desktop entry's name (which the window
    // announces) or by the entry's StartupWMClass (the class of the window, which Qt takes
    // from the application's name). The settings go by the same name.
    void theWindowGoesByTheNamesOfItsDesktopEntry() {
        QFile file(QStringLiteral(ENVOY_SOURCE_DIR "/data/desktop/" ENVOY_APP_ID ".desktop"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString entry = QString::fromUtf8(file.readAll());
        const auto match =
            QRegularExpression(QStringLiteral("\\nStartupWMClass=(.*)\\n")).match(entry);
        QVERIFY(match.hasMatch());
        QCOMPARE(QGuiApplication::applicationName(), match.captured(1));
        QCOMPARE(QGuiApplication::desktopFileName() + QStringLiteral(".desktop"),
                 QFileInfo(file).fileName());
        QVERIFY2(QSettings().fileName().endsWith(QStringLiteral("/Envoy/Envoy.ini")),
                 qPrintable(QSettings().fileName()));
    }

    // The window and the About box show the icon the build rendered, at the sizes a window
    // shows (the launcher's largest come from the installed icon); the About box names the
    // licence that LICENSE states.
    void theWindowAndTheAboutBoxShowTheIcon() {
        const QIcon icon = QApplication::windowIcon();
        for (int size : {16, 32, 48, 128}) {
            QVERIFY(icon.availableSizes().contains(QSize(size, size)));
        }
        QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral(ENVOY_APP_ID));

        const auto expected = art::RenderIconSvg(IconSvg(), 32);
        QVERIFY(expected.image);
        qt::CAboutDlg about;
        const auto labels = about.findChildren<QLabel*>();
        const auto shown = std::find_if(labels.begin(), labels.end(),
                                        [](QLabel* label) { return !label->pixmap().isNull(); });
        QVERIFY(shown != labels.end());
        QCOMPARE((*shown)->pixmap().toImage().convertToFormat(QImage::Format_ARGB32),
                 expected.image->convertToFormat(QImage::Format_ARGB32));
        QVERIFY(std::any_of(labels.begin(), labels.end(), [](QLabel* label) {
            return label->text().contains(QStringLiteral("GNU GPL, version 3 or later"));
        }));
    }
};

}  // namespace envoy::testing

QTEST_MAIN(envoy::testing::ProgramIconTest)
#include "program_icon_test.moc"
