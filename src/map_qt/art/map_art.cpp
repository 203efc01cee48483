/*
 * Draws the map picture and the unit and build-bar icons. MapDrawing turns map geometry into
 * polygons, labels and centre squares once. Its Draw paints any area at any density, Tint
 * multiplies owner shades over land provinces, and TintedProvinces gives a grey image whose pixel
 * values name the provinces Tint colours. RenderMapPicture rasterises regions pixel by pixel with
 * sharp borders at factor 1; at any other factor it draws the shapes antialiased into an image
 * whose device-pixel ratio is the factor. Icons are drawn in map pixels through the painter, so
 * one drawing serves every scale.
 */
#include "map_qt/art/map_art.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <QPolygon>
#include <algorithm>
#include <cmath>
#include <vector>

namespace envoy::art {
namespace {

QColor PowerQColor(int power) {
    const Colour c = PowerColour(power);
    return {RedOf(c), GreenOf(c), BlueOf(c)};
}

// The silhouette is white where black would vanish into the background.
QColor SilhouetteColour(int power) {
    return power == 4 || power == 6 ? Qt::white : Qt::black;
}

// Builds a polygon from a brace list of points.
QPolygon Polygon(std::initializer_list<QPoint> points) {
    return QPolygon(QList<QPoint>(points));
}

void DrawTank(QPainter& painter, const QColor& colour) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    // Tracks with rounded ends, the hull, the turret and the gun.
    painter.drawPolygon(Polygon({{6, 12}, {23, 12}, {25, 14}, {23, 16}, {6, 16}, {4, 14}}));
    painter.drawRect(8, 9, 14, 3);
    painter.drawRect(11, 6, 7, 3);
    painter.drawRect(18, 7, 8, 1);
    // Road wheels take the opposite of the silhouette colour, black on white. The loop draws four
    // of them, at x = 7, 11, 15 and 19.
    painter.setBrush(colour == Qt::white ? Qt::black : Qt::white);
    for (int x = 7; x <= 21; x += 4) {
        painter.drawRect(x, 14, 1, 1);  // road wheels
    }
}

void DrawShip(QPainter& painter, const QColor& colour) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    // Hull with a raked bow, bridge, funnel and mast.
    painter.drawPolygon(Polygon({{3, 12}, {27, 12}, {24, 16}, {6, 16}}));
    painter.drawRect(9, 9, 11, 3);
    painter.drawRect(12, 6, 3, 3);
    painter.drawRect(17, 4, 1, 5);
    painter.drawRect(7, 10, 1, 2);
    painter.drawRect(22, 10, 2, 2);
}

// A one-pixel black frame around a picture of the given size in map pixels, drawn through the
// painter's scale.
void DrawFrame(QPainter& painter, int width, int height) {
    // Filled rectangles, one map pixel thick, scale with the painter instead of depending on a pen
    // width.
    painter.fillRect(QRectF(0, 0, width, 1), Qt::black);
    painter.fillRect(QRectF(0, height - 1, width, 1), Qt::black);
    painter.fillRect(QRectF(0, 0, 1, height), Qt::black);
    painter.fillRect(QRectF(width - 1, 0, 1, height), Qt::black);
}

void DrawFrame(QImage& image) {
    QPainter painter(&image);
    DrawFrame(painter, image.width(), image.height());
}

// An image covering the given map pixels at `factor` device pixels each.
QImage ScaledImage(int width, int height, double factor) {
    // Rounds up so a partial device pixel is still covered; for example, 30 map pixels at factor
    // 1.25 gives 38 device pixels.
    QImage image(static_cast<int>(std::ceil(width * factor)),
                 static_cast<int>(std::ceil(height * factor)), QImage::Format_RGB32);
    image.setDevicePixelRatio(factor);
    return image;
}

}  // namespace

// A 9-pixel font without antialiasing, for the sharp factor-1 picture; Draw switches antialiasing
// back on.
QFont LabelFont() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(9);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

// Measures the same 80 by 20 box centred on labelAt that the label is drawn in, so the result is
// where the text's pixels fall. The +1 turns QRect's inclusive right and bottom into exclusive
// edges.
MapRect LabelBox(const MapRegion& region) {
    const QRect box = QFontMetrics(LabelFont())
                          .boundingRect(QRect(region.labelAt.x - 40, region.labelAt.y - 10, 80, 20),
                                        Qt::AlignCenter, QString::fromStdString(region.label));
    return {box.left(), box.top(), box.right() + 1, box.bottom() + 1};
}

MapDrawing::MapDrawing(const MapGeometry& geometry, const GameState& start,
                       std::span<const CentreSquare> squares) {
    for (const auto& region : geometry.regions) {
        Shape shape;
        for (const auto& point : region.border) {
            shape.outline << QPointF(point.x, point.y);
        }
        // The bounds are cached so that Draw can reject shapes that lie outside an area.
        shape.bounds = shape.outline.boundingRect();
        // Regions that are not provinces get province 0 and never count as water; the check on p
        // also keeps the lookup off index 0.
        const int p = region.isProvince ? start.FindProvince(region.name) : 0;
        shape.water = p != 0 && start.m_provinces[p].terrain == kWater;
        shape.province = p;
        m_shapes.push_back(std::move(shape));
        if (region.isProvince) {
            m_labels.push_back({QRectF(region.labelAt.x - 40, region.labelAt.y - 10, 80, 20),
                                QString::fromStdString(region.label)});
        }
    }
    for (const auto& square : squares) {
        m_squares.emplace_back(square.topLeft.x, square.topLeft.y, kCentreMarkerSize,
                               kCentreMarkerSize);
    }
}

// Each shape, label and square is skipped unless it meets the area: a tile of a zoomed view
// draws the few that reach into it.
void MapDrawing::Draw(QPainter& painter, const QRectF& area, double density,
                      const ProvinceFills* fills) const {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Land is filled only inside the map, so whatever lies outside the map keeps the caller's
    // pixels.
    painter.fillRect(area.intersected(QRectF(0, 0, kMapWidth, kMapHeight)), kLandColour);
    // A border stays one device pixel wide where the map is shown smaller than its pixels.
    QPen border(kBorderColour);
    // For example, density 0.5 gives a 2 map-pixel pen, which is one device pixel; density 2 gives
    // 1 map pixel, which is two device pixels.
    border.setWidthF(std::max(1.0, 1.0 / density));
    border.setJoinStyle(Qt::MiterJoin);
    // The area is widened by 2 map pixels so that outlines and antialiasing of shapes just outside
    // it still reach in.
    const QRectF reach = area.adjusted(-2, -2, 2, 2);
    // Every fill is painted before any outline, so no neighbour's fill can cover a border drawn
    // earlier.
    for (const bool outlines : {false, true}) {
        painter.setPen(outlines ? border : QPen(Qt::NoPen));
        for (const auto& shape : m_shapes) {
            if (shape.bounds.intersects(reach)) {
                painter.setBrush(outlines ? QBrush(Qt::NoBrush) : QBrush(FillOf(shape, fills)));
                painter.drawPolygon(shape.outline);
            }
        }
    }
    painter.setRenderHint(QPainter::Antialiasing, false);
    // The frame is not tested against the area and is drawn on every call.
    DrawFrame(painter, kMapWidth, kMapHeight);
    for (const QRect& square : m_squares) {
        if (reach.intersects(square)) {
            // A 1-pixel ring in the border colour goes under the square.
            painter.fillRect(square.adjusted(-1, -1, 1, 1), kBorderColour);
            painter.fillRect(square, kCentreColour);
        }
    }
    QFont font = LabelFont();
    font.setStyleStrategy(QFont::PreferAntialias);
    painter.setFont(font);
    painter.setPen(Qt::black);
    for (const auto& label : m_labels) {
        if (label.box.intersects(reach)) {
            painter.drawText(label.box, Qt::AlignCenter, label.text);
        }
    }
    painter.restore();
}

// Each pixel value is a province number, with 0 for water, non-province regions and uncovered
// land. Later shapes cover earlier ones in the same order as Tint.
QImage MapDrawing::TintedProvinces() const {
    // Painted as Tint paints, shape by shape, so that each pixel names the province Tint colours.
    QImage image(kMapWidth, kMapHeight, QImage::Format_RGB32);
    image.fill(Qt::black);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(Qt::NoPen);
        for (const auto& shape : m_shapes) {
            if (!shape.water && shape.province != 0) {
                painter.setBrush(QColor(shape.province, shape.province, shape.province));
                painter.drawPolygon(shape.outline);
            }
        }
    }
    return image.convertToFormat(QImage::Format_Grayscale8);
}

// Unites the bounds of every shape of the province; an unknown province gives an empty rectangle.
QRectF MapDrawing::ProvinceBounds(int province) const {
    QRectF bounds;
    for (const auto& shape : m_shapes) {
        if (shape.province == province) {
            bounds = bounds.united(shape.bounds);
        }
    }
    return bounds;
}

// Water wins over any fill. A null table, or an invalid colour such as the shade for nobody,
// leaves plain land.
QColor MapDrawing::FillOf(const Shape& shape, const ProvinceFills* fills) {
    if (shape.water) {
        return kWaterColour;
    }
    if (fills != nullptr && (*fills)[static_cast<std::size_t>(shape.province)].isValid()) {
        return (*fills)[static_cast<std::size_t>(shape.province)];
    }
    return kLandColour;
}

// Multiplied, and not smoothed: a pixel on a province's edge is a border pixel of the picture,
// black whatever it is multiplied by.
void MapDrawing::Tint(QPainter& painter, const ProvinceFills& fills) const {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    // White land takes the shade, while black borders stay black. Water, non-province shapes and
    // invalid colours are skipped.
    painter.setCompositionMode(QPainter::CompositionMode_Multiply);
    painter.setPen(Qt::NoPen);
    for (const auto& shape : m_shapes) {
        if (!shape.water && shape.province != 0 &&
            fills[static_cast<std::size_t>(shape.province)].isValid()) {
            painter.setBrush(fills[static_cast<std::size_t>(shape.province)]);
            painter.drawPolygon(shape.outline);
        }
    }
    painter.restore();
}

QImage RenderMapPicture(const MapGeometry& geometry, const GameState& start,
                        std::span<const CentreSquare> squares, double factor) {
    if (factor != 1.0) {
        QImage image = ScaledImage(kMapWidth, kMapHeight, factor);
        QPainter painter(&image);
        // The image's device-pixel ratio already scales the painter to map pixels.
        MapDrawing(geometry, start, squares)
            .Draw(painter, QRectF(0, 0, kMapWidth, kMapHeight), factor);
        return image;
    }
    QImage image(kMapWidth, kMapHeight, QImage::Format_RGB32);
    const RegionRaster raster(geometry);
    // Indexed by raster value, which is the region index plus one. Entry 0 is for pixels in no
    // region and stays land.
    std::vector<bool> water(geometry.regions.size() + 1, false);
    for (std::size_t r = 0; r < geometry.regions.size(); ++r) {
        const int p =
            geometry.regions[r].isProvince ? start.FindProvince(geometry.regions[r].name) : 0;
        water[r + 1] = p != 0 && start.m_provinces[p].terrain == kWater;
    }
    for (int y = 0; y < kMapHeight; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < kMapWidth; ++x) {
            // The outermost ring of pixels is always border colour, matching the frame of the
            // scaled path.
            const bool edge = x == 0 || y == 0 || x == kMapWidth - 1 || y == kMapHeight - 1;
            const QColor& colour = edge || raster.IsBorder(x, y) ? kBorderColour
                                   : water[raster.At(x, y)]      ? kWaterColour
                                                                 : kLandColour;
            line[x] = colour.rgb();
        }
    }
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    for (const auto& square : squares) {
        const auto [x, y] = square.topLeft;
        // A 1-pixel ring in the border colour goes around each centre square.
        painter.fillRect(x - 1, y - 1, kCentreMarkerSize + 2, kCentreMarkerSize + 2, kBorderColour);
        painter.fillRect(x, y, kCentreMarkerSize, kCentreMarkerSize, kCentreColour);
    }
    painter.setFont(LabelFont());
    painter.setPen(Qt::black);
    for (const auto& region : geometry.regions) {
        if (region.isProvince) {
            // This is the same box LabelBox measures and MapDrawing draws in.
            const QRect box(region.labelAt.x - 40, region.labelAt.y - 10, 80, 20);
            painter.drawText(box, Qt::AlignCenter, QString::fromStdString(region.label));
        }
    }
    return image;
}

void DrawUnitIcon(QPainter& painter, int power, UnitType type) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    // The background comes first, then the silhouette, then the frame. Pale powers get a second
    // ring just inside the frame so the icon stands apart from light backgrounds.
    painter.fillRect(QRectF(0, 0, kIconWidth, kIconHeight), PowerQColor(power));
    if (type == kFleet) {
        DrawShip(painter, SilhouetteColour(power));
    } else {
        DrawTank(painter, SilhouetteColour(power));
    }
    DrawFrame(painter, kIconWidth, kIconHeight);
    if (IsPalePower(power)) {
        painter.fillRect(QRectF(1, 1, kIconWidth - 2, 1), kPaleEdgeColour);
        painter.fillRect(QRectF(1, kIconHeight - 2, kIconWidth - 2, 1), kPaleEdgeColour);
        painter.fillRect(QRectF(1, 1, 1, kIconHeight - 2), kPaleEdgeColour);
        painter.fillRect(QRectF(kIconWidth - 2, 1, 1, kIconHeight - 2), kPaleEdgeColour);
    }
    painter.restore();
}

bool IsPalePower(int power) {
    if (power < 1 || power > kPowerCount) {
        return false;
    }
    const Colour c = PowerColour(power);
    // White, yellow and cyan: two or three channels at full strength.
    return (RedOf(c) == 255) + (GreenOf(c) == 255) + (BlueOf(c) == 255) >= 2;
}

QImage RenderUnitIcon(int power, UnitType type, double factor) {
    QImage image = ScaledImage(kIconWidth, kIconHeight, factor);
    QPainter painter(&image);
    DrawUnitIcon(painter, power, type);
    return image;
}

QImage RenderBuildBarButton(int index) {
    // Indexes 0..6 are armies, 7..13 fleets and 14 onward centre buttons, with power index % 7 +
    // 1; for example, index 16 is the centre button of power 3.
    const int power = index % kPowerCount + 1;
    if (index < 2 * kPowerCount) {
        return RenderUnitIcon(power, index < kPowerCount ? kArmy : kFleet);
    }
    // A supply-centre button: the power's marker on the grey of an unowned centre.
    QImage image(kIconWidth, kIconHeight, QImage::Format_RGB32);
    image.fill(kCentreColour);
    {
        QPainter painter(&image);
        // A black 12-pixel square under a 10-pixel square of the power's colour leaves a 1-pixel
        // black outline.
        painter.fillRect(9, 4, 12, 12, Qt::black);
        painter.fillRect(10, 5, 10, 10, PowerQColor(power));
    }
    DrawFrame(image);
    return image;
}

}  // namespace envoy::art
