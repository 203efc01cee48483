/*
 * Paints the order overlay: BuildOrderOverlay's items, each drawn by the function for its shape.
 * Most strokes are laid twice, first a wider contrasting edge and then the power's colour over it.
 * A failed item is drawn translucent, and moves and support or convoy lines are also crossed out
 * at their middle. PaintOverlayItems turns on antialiasing inside save and restore, so the
 * caller's painter state comes back unchanged, and when printing it leaves out unordered marks,
 * highlights and banners. BannerBox gives the box PaintBanner draws in.
 */
#include "map_qt/overlay_painter.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>

namespace envoy::qt {
namespace {

// A thin dark edge under every coloured stroke keeps yellow and white readable on white land
// and cyan water.
const QColor kEdge(20, 20, 20);
const QColor kUnorderedMark(255, 170, 0);
const QColor kDislodgedMark(220, 0, 0);
constexpr double kStroke = 2.0;
// The edge is twice the stroke's width, so one pixel of edge shows on each side of the colour.
constexpr double kEdgeStroke = 4.0;
// Alpha out of 255 given to failed orders.
constexpr int kFailedAlpha = 110;
constexpr double kHeadLength = 9.0;
constexpr double kHeadHalfWidth = 4.5;
// A hold's ring goes round the icon, clear of its order number.
constexpr double kRingRadiusX = kIconWidth / 2.0 + 4;
constexpr double kRingRadiusY = kIconHeight / 2.0 + 4;

// A power outside 1..kPowerCount is drawn grey.
QColor PowerQColor(int power) {
    if (power < 1 || power > kPowerCount) {
        return QColor(128, 128, 128);
    }
    const Colour c = PowerColour(power);
    return QColor(RedOf(c), GreenOf(c), BlueOf(c));
}

QPointF ToQt(OverlayPoint p) {
    return {p.x, p.y};
}

// Only failed items change; every other state keeps the colour's own alpha.
QColor Faded(QColor colour, OverlayState state) {
    if (state == OverlayState::Failed) {
        colour.setAlpha(kFailedAlpha);
    }
    return colour;
}

// Dash patterns count in pen widths; these give the edge and the colour the same dashes.
QPen StrokePen(const QColor& colour, double width, OverlayShape shape) {
    QPen pen(colour, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    // Qt counts dash lengths in pen widths. At width 2 the unit is 6, so a support dash is 3.6
    // widths (7.2 pixels) and its gap 4.8 pixels; at width 4 the unit is 3, giving the same 7.2
    // and 4.8 pixels, so the edge's dashes line up under the colour's.
    const double unit = 12.0 / width;  // one period of 12 map pixels whatever the width
    if (shape == OverlayShape::SupportLine) {
        pen.setDashPattern({unit * 0.6, unit * 0.4});
    } else if (shape == OverlayShape::ConvoyLine) {
        pen.setDashPattern({unit * 0.25, unit * 0.25});
    }
    return pen;
}

// The edge contrasts with the power's colour: dark under light colours, light under black.
QColor EdgeFor(int power) {
    // Lightness runs 0..255, so only very dark colours such as black get the light edge.
    return PowerQColor(power).lightness() < 60 ? QColor(235, 235, 235) : kEdge;
}

void PaintEdgedPath(QPainter& painter, const OverlayItem& item, const QPainterPath& path) {
    painter.setBrush(Qt::NoBrush);
    // The edge goes down first and the colour over it, so only the edge's rim shows.
    painter.setPen(StrokePen(Faded(EdgeFor(item.power), item.state), kEdgeStroke, item.shape));
    painter.drawPath(path);
    painter.setPen(StrokePen(Faded(PowerQColor(item.power), item.state), kStroke, item.shape));
    painter.drawPath(path);
}

void PaintEdgedLine(QPainter& painter, const OverlayItem& item, QPointF from, QPointF to) {
    QPainterPath path(from);
    path.lineTo(to);
    PaintEdgedPath(painter, item, path);
}

// A cross over the middle of an order that failed.
void PaintStrikeThrough(QPainter& painter, QPointF at) {
    // The cross is always full-strength kEdge, not faded like the failed order under it.
    painter.setPen(QPen(kEdge, 2.0));
    painter.drawLine(at + QPointF(-4, -4), at + QPointF(4, 4));
    painter.drawLine(at + QPointF(-4, 4), at + QPointF(4, -4));
}

// A bent move's head points along the curve's last stretch, from its control point.
void PaintArrow(QPainter& painter, const OverlayItem& item) {
    const QPointF from = ToQt(item.from);
    const QPointF to = ToQt(item.to);
    // For a straight move the tail is the start, so the head points along the whole line.
    const QPointF tail = item.curved ? ToQt(item.control) : from;
    const double length = std::hypot(to.x() - tail.x(), to.y() - tail.y());
    // With less than a pixel between tail and tip nothing is drawn, which also keeps the division
    // below away from zero.
    if (length < 1.0) {
        return;
    }
    const QPointF along = (to - tail) / length;
    const QPointF across(-along.y(), along.x());
    // The shaft stops at the head's base, which lies kHeadLength back from the tip, or at the tail
    // when the move is shorter: a 5-pixel move gets a shaft of length zero and a head that covers
    // all of it.
    const QPointF base = to - along * std::min(kHeadLength, length);
    QPainterPath path(from);
    if (item.curved) {
        path.quadTo(ToQt(item.control), base);
    } else {
        path.lineTo(base);
    }
    PaintEdgedPath(painter, item, path);
    // A triangle with its point at the tip and a base 9 pixels across.
    const QPolygonF head({to, base + across * kHeadHalfWidth, base - across * kHeadHalfWidth});
    painter.setPen(QPen(Faded(EdgeFor(item.power), item.state), 1.0));
    painter.setBrush(Faded(PowerQColor(item.power), item.state));
    painter.drawPolygon(head);
    // PathMiddle finds the middle along the curve for a bent move, so the cross lands on the drawn
    // line.
    if (item.state == OverlayState::Failed) {
        PaintStrikeThrough(painter,
                           ToQt(PathMiddle({item.from, item.to, item.control, item.curved})));
    }
}

void PaintLineWithEnd(QPainter& painter, const OverlayItem& item) {
    const QPointF from = ToQt(item.from);
    const QPointF to = ToQt(item.to);
    PaintEdgedLine(painter, item, from, to);
    painter.setPen(QPen(Faded(EdgeFor(item.power), item.state), 1.0));
    painter.setBrush(Faded(PowerQColor(item.power), item.state));
    // The end dot has a 3-pixel radius, outlined in the edge colour.
    painter.drawEllipse(to, 3.0, 3.0);
    if (item.state == OverlayState::Failed) {
        PaintStrikeThrough(painter, (from + to) / 2);
    }
}

void PaintRing(QPainter& painter, const OverlayItem& item) {
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Faded(EdgeFor(item.power), item.state), kEdgeStroke));
    // Here item.from is the ring's centre, while PaintUnordered and PaintFadedUnit take it as the
    // icon's top-left corner.
    painter.drawEllipse(ToQt(item.from), kRingRadiusX, kRingRadiusY);
    painter.setPen(QPen(Faded(PowerQColor(item.power), item.state), kStroke));
    painter.drawEllipse(ToQt(item.from), kRingRadiusX, kRingRadiusY);
}

QRectF IconRect(OverlayPoint topLeft) {
    return QRectF(topLeft.x, topLeft.y, kIconWidth, kIconHeight);
}

void PaintUnordered(QPainter& painter, const OverlayItem& item) {
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kUnorderedMark, 1.0));
    // The frame sits 1.5 pixels outside the icon on every side.
    painter.drawRect(IconRect(item.from).adjusted(-1.5, -1.5, 1.5, 1.5));
}

void PaintFadedUnit(QPainter& painter, const OverlayItem& item) {
    // A record holding only the owner and type, so that IconSlot picks the same slot as for a unit
    // on the map.
    ProvinceRecord unit;
    unit.unitOwner = item.power;
    unit.unitType = item.unitType;
    const int slot = IconSlot(unit);
    const QRectF rect = IconRect(item.from);
    if (slot != 0) {
        painter.save();
        // The icon is drawn at 0.45 opacity, and restore brings the opacity back for the marks
        // that follow.
        painter.setOpacity(0.45);
        painter.drawImage(rect.topLeft(),
                          MapPictures::Get().images[static_cast<std::size_t>(slot)]);
        painter.restore();
    }
    painter.setBrush(Qt::NoBrush);
    // Only a pending unit gets a frame, two pixels outside the icon: an edge stroke and then the
    // power's colour.
    if (item.state == OverlayState::Pending) {
        painter.setPen(QPen(kEdge, kEdgeStroke));
        painter.drawRect(rect.adjusted(-2, -2, 2, 2));
        painter.setPen(QPen(PowerQColor(item.power), kStroke));
        painter.drawRect(rect.adjusted(-2, -2, 2, 2));
    }
    // The mark of a dislodged unit: a red cross in its corner.
    const QPointF corner = rect.topRight() + QPointF(-5, 5);
    painter.setPen(QPen(kDislodgedMark, 2.0));
    painter.drawLine(corner + QPointF(-3, -3), corner + QPointF(3, 3));
    painter.drawLine(corner + QPointF(-3, 3), corner + QPointF(3, -3));
}

// A tint of the power's colour, hatched so that a tint of cyan is not taken for the sea.
void PaintHighlight(QPainter& painter, const OverlayItem& item) {
    QPolygonF outline;
    for (const MapPoint& p : item.outline) {
        outline << QPointF(p.x, p.y);
    }
    QColor tint = PowerQColor(item.power);
    tint.setAlpha(80);
    painter.setPen(Qt::NoPen);
    painter.setBrush(tint);
    // Odd-even filling leaves parts where the outline overlaps itself unfilled. The polygon is
    // drawn twice: a translucent tint, then a diagonal hatch with a dark outline over it.
    painter.drawPolygon(outline, Qt::OddEvenFill);
    // darker(130) divides the colour's brightness by 1.3 before the hatch is made partly
    // transparent.
    QColor hatch = PowerQColor(item.power).darker(130);
    hatch.setAlpha(140);
    painter.setBrush(QBrush(hatch, Qt::BDiagPattern));
    painter.setPen(QPen(kEdge, 2.0));
    painter.drawPolygon(outline, Qt::OddEvenFill);
}

QFont BannerFont() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(13);
    font.setBold(true);
    return font;
}

void PaintBanner(QPainter& painter, const OverlayItem& item) {
    const QFont font = BannerFont();
    const QString text = QString::fromStdString(item.text);
    const QRectF box = BannerBox(item);
    painter.setPen(QPen(PowerQColor(item.power), 3.0));
    // A pale yellow ground, almost opaque, framed in the power's colour.
    painter.setBrush(QColor(255, 255, 230, 235));
    painter.drawRoundedRect(box, 4, 4);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(box, Qt::AlignCenter, text);
}

bool BelongsOnPaper(OverlayShape shape) {
    return shape != OverlayShape::Unordered && shape != OverlayShape::Highlight &&
           shape != OverlayShape::Banner;
}

}  // namespace

QRectF BannerBox(const OverlayItem& banner) {
    // The banner uses the same font as PaintBanner, plus 24 pixels of margin: text 100 pixels wide
    // gives a 124 x 22 box at (4, 4).
    const int width =
        QFontMetrics(BannerFont()).horizontalAdvance(QString::fromStdString(banner.text)) + 24;
    // Top left, over the open ocean: the floating Build Bar covers the top right while builds
    // are asked for.
    return QRectF(4, 4, width, 22);
}

void PaintOverlayItems(QPainter& painter, std::span<const OverlayItem> items, PaintTarget target) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    for (const OverlayItem& item : items) {
        // Only the printer filters; the screen draws every shape.
        if (target == PaintTarget::Printer && !BelongsOnPaper(item.shape)) {
            continue;
        }
        switch (item.shape) {
            case OverlayShape::Arrow:
                PaintArrow(painter, item);
                break;
            case OverlayShape::SupportLine:
            case OverlayShape::ConvoyLine:
                PaintLineWithEnd(painter, item);
                break;
            case OverlayShape::HoldRing:
                PaintRing(painter, item);
                break;
            case OverlayShape::Unordered:
                PaintUnordered(painter, item);
                break;
            case OverlayShape::FadedUnit:
                PaintFadedUnit(painter, item);
                break;
            case OverlayShape::Highlight:
                PaintHighlight(painter, item);
                break;
            case OverlayShape::Banner:
                PaintBanner(painter, item);
                break;
        }
    }
    painter.restore();
}

void PaintOrderOverlay(QPainter& painter, const CEnvoyView& view, PaintTarget target) {
    // The overlay is built again from the view on every call.
    PaintOverlayItems(painter, BuildOrderOverlay(view), target);
}

}  // namespace envoy::qt
