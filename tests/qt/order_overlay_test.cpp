// The order overlay as painted: arrows, support lines, rings, faded dislodged units and the
// highlighted choices of a prompt, found pixel by pixel where the game puts them, and the plain
// picture untouched when the overlay is off.
#include <QPainter>
#include <QtTest>
#include <algorithm>
#include <cmath>

#include "app/map_widget.h"
#include "fakes/fixtures.h"
#include "map_qt/map_painter.h"
#include "map_qt/overlay_painter.h"
#include "play/order_overlay.h"

using envoy::kMapHeight;
using envoy::kMapWidth;

namespace {

QImage Render(const envoy::CEnvoyView& view, bool withOverlay) {
    QImage image(kMapWidth, kMapHeight, QImage::Format_RGB32);
    image.fill(Qt::magenta);
    QPainter painter(&image);
    envoy::qt::PaintMap(painter, view, envoy::qt::PaintTarget::Screen);
    if (withOverlay) {
        envoy::qt::PaintOrderOverlay(painter, view, envoy::qt::PaintTarget::Screen);
    }
    return image;
}

QColor ColourOf(int power) {
    const auto c = envoy::PowerColour(power);
    return QColor(envoy::RedOf(c), envoy::GreenOf(c), envoy::BlueOf(c));
}

int ColourDistance(QColor a, QColor b) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
           std::abs(a.blue() - b.blue());
}

QPointF IconCentre(const envoy::CEnvoyView& view, int province) {
    const auto& r = view.m_provinces[province];
    return {r.unitX + envoy::kIconWidth / 2.0, r.unitY + envoy::kIconHeight / 2.0};
}

// Whether some pixel within a pixel of the point has (nearly) the colour.
bool ColourNear(const QImage& image, QPointF at, QColor colour) {
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const QPoint p(static_cast<int>(std::lround(at.x())) + dx,
                           static_cast<int>(std::lround(at.y())) + dy);
            if (image.rect().contains(p) && ColourDistance(image.pixelColor(p), colour) < 40) {
                return true;
            }
        }
    }
    return false;
}

// The point at `t` (0..1) along a drawn line, straight or bent.
QPointF AlongItem(const envoy::OverlayItem& item, double t) {
    const QPointF from(item.from.x, item.from.y);
    const QPointF to(item.to.x, item.to.y);
    if (!item.curved) {
        return from + (to - from) * t;
    }
    const QPointF control(item.control.x, item.control.y);
    return from * (1 - t) * (1 - t) + control * 2 * (1 - t) * t + to * t * t;
}

// The share of points along the drawn line, from 30% to 70% of the way, that show the colour.
double ShareAlongItem(const QImage& image, const envoy::OverlayItem& item, QColor colour) {
    constexpr int kSteps = 40;
    int hits = 0;
    for (int i = 0; i <= kSteps; ++i) {
        hits += ColourNear(image, AlongItem(item, 0.3 + 0.4 * i / kSteps), colour) ? 1 : 0;
    }
    return static_cast<double>(hits) / (kSteps + 1);
}

const envoy::OverlayItem* ItemOf(const std::vector<envoy::OverlayItem>& items,
                                 envoy::OverlayShape shape, int province) {
    const auto it = std::find_if(items.begin(), items.end(), [&](const envoy::OverlayItem& i) {
        return i.shape == shape && i.province == province;
    });
    return it == items.end() ? nullptr : &*it;
}

}  // namespace

class OrderOverlayTest : public QObject {
    Q_OBJECT

private slots:
    void movesSupportsAndHoldsAreDrawnBetweenTheirUnits() {
        envoy::testing::ViewFixture f;
        for (const char* line : {"Mar - Bur", "Par S Mar - Bur", "Tri H"}) {
            QVERIFY2(f.Order(line), line);
        }
        const auto& v = f.view;
        const QImage image = Render(v, true);
        const QColor france = ColourOf(envoy::PowerOfInitial('F'));
        const QColor austria = ColourOf(envoy::PowerOfInitial('A'));
        const auto items = envoy::BuildOrderOverlay(v);
        const auto* arrow = ItemOf(items, envoy::OverlayShape::Arrow, f.P("Mar"));
        const auto* support = ItemOf(items, envoy::OverlayShape::SupportLine, f.P("Par"));
        QVERIFY(arrow != nullptr && support != nullptr);

        // The arrow is solid: the power's colour all along the middle of the way, straight or
        // bent.
        QVERIFY(ShareAlongItem(image, *arrow, france) > 0.95);
        // The support runs dashed from Par to the middle of that arrow.
        const envoy::OverlayPoint middle =
            envoy::PathMiddle({arrow->from, arrow->to, arrow->control, arrow->curved});
        QCOMPARE(support->to, middle);
        const double dashed = ShareAlongItem(image, *support, france);
        QVERIFY2(dashed > 0.3 && dashed < 0.9, qPrintable(QString::number(dashed)));
        // The ring round Tri's icon, sampled all round.
        const QPointF tri = IconCentre(v, f.P("Tri"));
        const QPointF radii(envoy::kIconWidth / 2.0 + 4, envoy::kIconHeight / 2.0 + 4);
        for (int degrees = 0; degrees < 360; degrees += 30) {
            const double a = degrees * M_PI / 180;
            const QPointF on(radii.x() * std::cos(a), radii.y() * std::sin(a));
            QVERIFY2(ColourNear(image, tri + on, austria), qPrintable(QString::number(degrees)));
        }
        // Away from the orders the picture is the plain one.
        const QImage plain = Render(v, false);
        QCOMPARE(image.copy(400, 450, 60, 60), plain.copy(400, 450, 60, 60));
    }

    void dislodgedUnitIsDrawnFadedAndItsRetreatsHighlighted() {
        envoy::testing::ViewFixture f;
        f.ClearBoard();
        f.Place('A', envoy::kArmy, "Vie");
        f.Place('A', envoy::kArmy, "Bud");
        f.Place('R', envoy::kArmy, "Gal");
        QVERIFY(f.Order("Vie - Gal"));
        QVERIFY(f.Order("Bud S Vie - Gal"));
        f.view.Adjudicate();
        QCOMPARE(QString::fromStdString(std::string(f.view.m_mode)), QStringLiteral("GETRETR"));
        const auto& v = f.view;
        const QImage image = Render(v, true);
        const QImage plain = Render(v, false);

        // The Russian army sits faded half an icon beside the Austrian one that took Gal: its
        // black frame shows as grey over the map.
        const auto& gal = v.m_provinces[f.P("Gal")];
        const QPoint frame(gal.unitX + envoy::kIconWidth / 2 + 3,
                           gal.unitY + envoy::kIconHeight / 2 + envoy::kIconHeight - 1);
        const QColor faded = image.pixelColor(frame);
        const QColor under = plain.pixelColor(frame);
        QVERIFY2(ColourDistance(faded, under) > 60,
                 qPrintable(faded.name() + QStringLiteral(" over ") + under.name()));
        QVERIFY2(faded.value() > 40, qPrintable(faded.name()));  // faded, not solid black

        // Every retreat option is tinted in Russia's colour; provinces that are none are not.
        const auto& retreat = v.m_retreats[v.m_retreatCount];
        QVERIFY(retreat.optionCount > 0);
        // Around the unit point of an empty province, inside it and away from its label. (A
        // tint of Russia's white shows only in its hatching.)
        const auto tinted = [&](int province) {
            const QPoint at = IconCentre(v, province).toPoint();
            for (int dy = -4; dy <= 4; ++dy) {
                for (int dx = -4; dx <= 4; ++dx) {
                    if (image.pixel(at + QPoint(dx, dy)) != plain.pixel(at + QPoint(dx, dy))) {
                        return true;
                    }
                }
            }
            return false;
        };
        for (int o = 0; o < retreat.optionCount; ++o) {
            QVERIFY2(tinted(retreat.options[o]), v.m_provinces[retreat.options[o]].abbrev.c_str());
        }
        QVERIFY(!tinted(f.P("Mos")));
    }

    void canvasShowsThePlainPictureWhenOrdersAreOff() {
        envoy::testing::ViewFixture f;
        QVERIFY(f.Order("Par - Bur"));
        envoy::qt::MapCanvas canvas(f.view);
        canvas.SetOwnerColours(false);  // the plain picture, of the tests that render it
        QVERIFY(canvas.OrdersShown());
        const QImage withOrders = canvas.grab().toImage().convertToFormat(QImage::Format_RGB32);
        canvas.SetOrdersShown(false);
        const QImage without = canvas.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QVERIFY(without == Render(f.view, false));
        QVERIFY(withOrders == Render(f.view, true));
        QVERIFY(withOrders != without);
    }
};

QTEST_MAIN(OrderOverlayTest)
#include "order_overlay_test.moc"
