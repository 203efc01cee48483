// The printed page and the exported picture: the map drawn from its shapes, fitted to a
// landscape page under a title line, the orders drawn only when asked; Export Picture writes
// the map as the window shows it.
#include <QFile>
#include <QPdfWriter>

#include "app/printed_page.h"
#include "game/command_ids.h"
#include "qt_support.h"

namespace envoy::testing {

namespace {

bool HasInk(const QImage& image, const QRect& area) {
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (qGray(image.pixel(x, y)) < 128) {
                return true;
            }
        }
    }
    return false;
}

QColor PowerQColor(int power) {
    const Colour c = PowerColour(power);
    return {RedOf(c), GreenOf(c), BlueOf(c)};
}

}  // namespace

class PrintedPageTest : public QObject, MainWindowFixture {
    Q_OBJECT

    // An A4 page in landscape at 150 dots per inch, as a printer's painter sees it.
    static QImage Page(const CEnvoyView& view, bool withOrders) {
        QImage page(1754, 1240, QImage::Format_RGB32);
        page.fill(Qt::white);
        QPainter painter(&page);
        qt::PaintPage(painter, QRectF(page.rect()), view, QStringLiteral("Spring 1901"),
                      withOrders);
        return page;
    }

private slots:
    void initTestCase() { UseTemporarySettings(m_folder); }
    void init() { QVERIFY(OpenWindow()); }
    void cleanup() { m_frame.reset(); }

    void theWideMapIsPrintedLandscape() { QCOMPARE(qt::MapOrientation(), QPageLayout::Landscape); }

    void theTitleNamesSeasonRulesAndFile() {
        QCOMPARE(qt::PageTitle(View(), Frame().Document()),
                 QStringLiteral("Spring 1901 - Classic rules - Untitled"));
    }

    // The map fills the height left under the title, centred across; every unit stands where
    // the map puts it, scaled, and the borders are drawn smooth at the page's resolution.
    void theMapIsFittedToThePageUnderItsTitle() {
        const QImage page = Page(View(), false);
        const QRect titleBand(0, 0, page.width(), 40);
        QVERIFY(HasInk(page, titleBand));
        // The map's frame: its top-left corner below the title, its bottom at the page's foot.
        int top = 45;
        const int left = (page.width() - 1) / 2;
        while (top < page.height() && qGray(page.pixel(left, top)) > 64) {
            ++top;
        }
        const double scale = (page.height() - top) / static_cast<double>(kMapHeight);
        QVERIFY2(scale > 1.85 && scale < 2.0, qPrintable(QString::number(scale)));
        const double x0 = (page.width() - kMapWidth * scale) / 2;
        const auto& vienna = View().m_provinces[View().FindProvince("Vie")];
        const QPoint iconMiddle(qRound(x0 + (vienna.unitX + 3) * scale),
                                qRound(top + (vienna.unitY + 3) * scale));
        QCOMPARE(QColor(page.pixel(iconMiddle)), PowerQColor(vienna.unitOwner));
        QVERIFY(!HasInk(page, QRect(0, top + 5, qFloor(x0) - 2, 100)));  // white beside the map
    }

    void ordersArePrintedOnlyWhenAsked() {
        View().m_entryText = "Vie - Gal";
        View().AddMoveOrder();
        QVERIFY(Page(View(), false) != Page(View(), true));
        View().ClearMoves();
    }

    // A page to a PDF file, as File > Print to a file does.
    void aPageToAPdfFile() {
        const QString path = m_folder.filePath(QStringLiteral("page.pdf"));
        {
            QPdfWriter pdf(path);
            pdf.setPageOrientation(qt::MapOrientation());
            QPainter painter(&pdf);
            qt::PaintPage(painter, QRectF(painter.viewport()), View(),
                          qt::PageTitle(View(), Frame().Document()), true);
        }
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().startsWith("%PDF"));
    }

    // At 200 % the picture has twice the map's pixels; at actual size it is what the window
    // shows, pixel for pixel; a name without the picture's suffix gets it.
    void exportPictureWritesTheMapAsShown() {
        const QString chosen = m_folder.filePath(QStringLiteral("turn"));
        Frame().SetPictureFileChooser([&chosen](const QString&) { return chosen; });
        Frame().OnCommand(qt::kFileExportPicture);
        const QImage actual(chosen + QStringLiteral(".png"));
        QCOMPARE(actual.size(), QSize(kMapWidth, kMapHeight));
        QVERIFY(actual.convertToFormat(QImage::Format_RGB32) == ShownMap(Frame()));
        Frame().MapView()->Zoom(2.0);
        Frame().OnCommand(qt::kFileExportPicture);
        QCOMPARE(QImage(chosen + QStringLiteral(".png")).size(),
                 QSize(2 * kMapWidth, 2 * kMapHeight));
        QVERIFY(!QFile::exists(chosen));
    }
};

}  // namespace envoy::testing

QTEST_MAIN(envoy::testing::PrintedPageTest)
#include "printed_page_test.moc"
