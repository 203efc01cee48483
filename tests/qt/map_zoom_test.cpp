// Zooming the map: clicks land on the same province at any scale, the zoomed map is drawn
// again at its scale, and Actual Size draws exactly the picture of the map.
#include <QAction>
#include <QLineF>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>
#include <set>

#include "app/map_widget.h"
#include "map/zoom_steps.h"
#include "map_qt/scaled_pictures.h"
#include "qt_support.h"

namespace envoy::testing {
namespace {

// A point of a province well inside it: at its middle, of its own terrain's colour on the map
// picture for two pixels around, clear of borders, labels, centre squares and unit icons.
struct InnerPoint {
    std::string abbrev;
    QPoint at;
    QRgb colour;
};

bool UnderAnIcon(const CEnvoyView& view, int x, int y) {
    return std::any_of(
        view.m_provinces.begin() + 1, view.m_provinces.end(), [x, y](const ProvinceRecord& r) {
            return qt::IconSlot(r) != 0 &&
                   QRect(r.unitX - 1, r.unitY - 1, kIconWidth + 2, kIconHeight + 2).contains(x, y);
        });
}

std::vector<InnerPoint> InnerPoints(const CEnvoyView& view) {
    constexpr int kClear = 2;
    const QImage& picture = qt::MapPictures::Get().images[0];
    std::vector<std::vector<QPoint>> candidates(kProvinceCount + 1);
    for (int y = kClear; y < kMapHeight - kClear; ++y) {
        for (int x = kClear; x < kMapWidth - kClear; ++x) {
            const std::string abbrev = view.ProvinceAtPoint(x, y);
            const QRgb colour = picture.pixel(x, y);
            bool clear = !abbrev.empty() && !UnderAnIcon(view, x, y) &&
                         (colour == qRgb(255, 255, 255) || colour == qRgb(0, 255, 255));
            for (int dy = -kClear; clear && dy <= kClear; ++dy) {
                for (int dx = -kClear; clear && dx <= kClear; ++dx) {
                    clear = view.ProvinceAtPoint(x + dx, y + dy) == abbrev &&
                            picture.pixel(x + dx, y + dy) == colour;
                }
            }
            if (clear) {
                candidates[static_cast<std::size_t>(view.FindProvince(abbrev))].emplace_back(x, y);
            }
        }
    }
    std::vector<InnerPoint> points;
    for (int p = 1; p <= kProvinceCount; ++p) {
        const auto& inside = candidates[static_cast<std::size_t>(p)];
        if (inside.empty()) {
            continue;
        }
        QPointF middle;
        for (const QPoint& point : inside) {
            middle += QPointF(point) / static_cast<double>(inside.size());
        }
        const QPoint best = *std::min_element(
            inside.begin(), inside.end(), [&middle](const QPoint& a, const QPoint& b) {
                return QLineF(a, middle).length() < QLineF(b, middle).length();
            });
        points.push_back({view.m_provinces[p].abbrev, best, picture.pixel(best)});
    }
    return points;
}

}  // namespace

class MapZoomTest : public QObject, MainWindowFixture {
    Q_OBJECT

    qt::MapCanvas* Canvas() { return Frame().MapView()->Canvas(); }
    QAction* ZoomAction(int index) { return Frame().MapView()->ZoomActions()[index]; }

    // The province the pointer finds over the centre of the unit point of each province.
    QStringList HoveredProvinces(const std::vector<std::string>& abbrevs) {
        QStringList found;
        for (const auto& abbrev : abbrevs) {
            const QPoint at = WindowPointOfMap(Frame(), UnitCentre(View(), abbrev));
            QTest::mouseMove(Frame().windowHandle(), at);
            found << QString::fromStdString(View().m_hoverProvince);
        }
        return found;
    }

    QImage Grab() { return Canvas()->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    QImage PaintedDirectly() {
        QImage image(kMapWidth, kMapHeight, QImage::Format_RGB32);
        QPainter painter(&image);
        qt::PaintMap(painter, View(), qt::PaintTarget::Screen);
        return image;
    }

private slots:
    void initTestCase() { UseTemporarySettings(m_folder); }
    // The plain picture, which the points are compared with pixel by pixel.
    void init() {
        QVERIFY(OpenWindowWithoutDrawnOrders());
        Frame().MapView()->Canvas()->SetOwnerColours(false);
    }
    void cleanup() { m_frame.reset(); }

    void clicksAtAnyScaleFindTheSameProvinces() {
        const std::vector<std::string> provinces = {"Vie", "Kie", "Hel", "Syr",
                                                    "StP", "Den", "Tus", "Bar"};
        const QStringList atActualSize = HoveredProvinces(provinces);
        QCOMPARE(atActualSize,
                 QStringList({"Vie", "Kie", "Hel", "Syr", "StP", "Den", "Tus", "Bar"}));
        for (const double scale : {2.0, 0.75, 1.25, 4.0}) {
            Frame().MapView()->Zoom(scale);
            QCOMPARE(HoveredProvinces(provinces), atActualSize);
        }
        // An order clicked at 200% is the order clicked at 100%.
        ModalWatcher watcher;
        Frame().MapView()->Zoom(2.0);
        QVERIFY(ClickProvince(Frame(), "Vie"));
        QVERIFY(ClickProvince(Frame(), "Gal"));
        QCOMPARE(View().m_orderCount, 1);
        QCOMPARE(View().m_orders[1].unitProvince, View().FindProvince("Vie"));
    }

    // The map, its units and the pointer agree at every scale: the middle of each province is
    // drawn where the pointer finds that province, in the province's own colour. Zoomed out,
    // the map was once drawn at actual size under units drawn smaller.
    void everyProvinceIsWhereItIsDrawnAtEveryScale() {
        const std::vector<InnerPoint> points = InnerPoints(View());
        QCOMPARE(static_cast<int>(points.size()), kProvinceCount);
        Frame().resize(900, 800);
        for (const double scale : {0.5, 0.75, 1.0, 2.0, 4.0}) {
            Frame().MapView()->Zoom(scale);
            Idle();
            const QImage drawn = Grab();
            QCOMPARE(drawn.size(), QSize(qRound(kMapWidth * scale), qRound(kMapHeight * scale)));
            for (const auto& point : points) {
                const QPoint onCanvas(static_cast<int>(std::floor((point.at.x() + 0.5) * scale)),
                                      static_cast<int>(std::floor((point.at.y() + 0.5) * scale)));
                const QByteArray where =
                    QByteArray::fromStdString(point.abbrev) + " at " + QByteArray::number(scale);
                QVERIFY2(drawn.pixel(onCanvas) == point.colour, where.constData());
                // From off the map, so that a scroll that brings the point to where the
                // pointer already is still moves the pointer.
                QTest::mouseMove(Frame().windowHandle(), QPoint(1, 1));
                QTest::mouseMove(Frame().windowHandle(), WindowPointOfMap(Frame(), point.at));
                QVERIFY2(View().m_hoverProvince == point.abbrev, where.constData());
            }
        }
    }

    void actualSizeDrawsThePictureOfTheMap() {
        const QImage before = Grab();
        QCOMPARE(before.size(), QSize(kMapWidth, kMapHeight));
        QVERIFY(before == PaintedDirectly());
        Frame().MapView()->Zoom(2.0);
        ZoomAction(2)->trigger();  // Actual Size
        QCOMPARE(Canvas()->Scale(), kActualSize);
        QVERIFY(Grab() == before);
    }

    // At 200% the map is drawn again from its outlines: twice the pixels, smooth edges the
    // one-to-one picture does not have, and every icon twice as large where it was.
    void doubleSizeIsDrawnAgainAtItsScale() {
        Frame().MapView()->Zoom(2.0);
        const QImage shown = Grab();
        QCOMPARE(shown.size(), QSize(2 * kMapWidth, 2 * kMapHeight));
        std::set<QRgb> colours;
        for (int y = 0; y < shown.height(); y += 2) {
            for (int x = 0; x < shown.width(); x += 2) {
                colours.insert(shown.pixel(x, y));
            }
        }
        QVERIFY2(colours.size() > 40, "smoothed edges and text");
        const auto& vie = View().m_provinces[View().FindProvince("Vie")];
        const auto c = PowerColour(vie.unitOwner);
        QCOMPARE(shown.pixel(2 * vie.unitX + 4, 2 * vie.unitY + 4),
                 qRgb(RedOf(c), GreenOf(c), BlueOf(c)));
        QCOMPARE(shown.pixel(2 * vie.unitX, 2 * vie.unitY + 10), qRgb(0, 0, 0));  // its frame
        const QImage icon = qt::ScaledMapPictures().At(2.0).images[1];
        QCOMPARE(icon.size(), QSize(2 * kIconWidth, 2 * kIconHeight));
        QCOMPARE(icon.devicePixelRatio(), 2.0);
    }

    void keysAndWheelZoomInSteps() {
        QTest::keyClick(Canvas(), Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(Canvas()->Scale(), ZoomedIn(kActualSize));
        QTest::keyClick(Canvas(), Qt::Key_Minus, Qt::ControlModifier);
        QTest::keyClick(Canvas(), Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(Canvas()->Scale(), ZoomedOut(kActualSize));
        QTest::keyClick(Canvas(), Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(Canvas()->Scale(), kActualSize);
        QCOMPARE(View().m_entryText, std::string());  // no Supports from the '+'

        const QPointF at(100, 100);
        QWheelEvent up(at, Canvas()->mapToGlobal(at), {}, {0, 120}, Qt::NoButton,
                       Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(Frame().MapView()->viewport(), &up);
        QCOMPARE(Canvas()->Scale(), ZoomedIn(kActualSize));
        // The map point under the pointer stays under it.
        const double scale = Canvas()->Scale();
        QCOMPARE(Frame().MapView()->horizontalScrollBar()->value(),
                 qRound(at.x() * scale - at.x()));
        QCOMPARE(Frame().MapView()->verticalScrollBar()->value(), qRound(at.y() * scale - at.y()));
        QWheelEvent scroll(at, Canvas()->mapToGlobal(at), {}, {0, -120}, Qt::NoButton,
                           Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(Frame().MapView()->viewport(), &scroll);
        QCOMPARE(Canvas()->Scale(), ZoomedIn(kActualSize));  // a plain wheel scrolls
    }

    void fitToWindowFollowsTheWindow() {
        Frame().resize(1100, 1000);
        Idle();
        QAction* fit = ZoomAction(3);
        fit->trigger();
        QVERIFY(fit->isChecked());
        const QSize room = Frame().MapView()->maximumViewportSize();
        QCOMPARE(Canvas()->Scale(), FitScale(room.width(), room.height()));
        QVERIFY(Canvas()->Scale() > 1.2);
        QVERIFY(Canvas()->width() <= room.width() && Canvas()->height() <= room.height());
        Frame().resize(800, 760);
        Idle();
        const QSize smaller = Frame().MapView()->maximumViewportSize();
        QCOMPARE(Canvas()->Scale(), FitScale(smaller.width(), smaller.height()));
        ZoomAction(0)->trigger();  // Zoom In leaves the fitting
        QVERIFY(!fit->isChecked());
    }
};

}  // namespace envoy::testing

QTEST_MAIN(envoy::testing::MapZoomTest)
#include "map_zoom_test.moc"
