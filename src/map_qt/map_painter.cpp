/*
 * Loads the embedded pictures once and paints the game with a QPainter in map pixels.
 * MapPictures::Get registers the resources, decodes the map picture from its run format and loads
 * the army and fleet icons into fixed slots; IconSlot maps a province's unit to one of those
 * slots. PaintMap draws the embedded map picture and icons, while PaintMapShapes draws the map and
 * icons from MapDrawing's shapes instead. Both finish in PaintMarkersAndNumbers, so the
 * supply-centre markers always land over the icons.
 */
#include "map_qt/map_painter.h"

#include <QResource>
#include <QString>

#include "map_qt/art/map_pixels.h"

// The pictures are compiled into the window layer; a static library needs its resources
// registered by name, outside any namespace.
static void InitPictureResources() {
    // The local static is initialised once, so the resources are registered on the first call
    // only, whether that call comes from Get or from BuildBarButtonImage.
    static const bool kRegistered = [] {
        Q_INIT_RESOURCE(envoy_pictures);
        return true;
    }();
    static_cast<void>(kRegistered);
}

namespace envoy::qt {
namespace {

QColor ToQColor(Colour c) {
    return QColor(RedOf(c), GreenOf(c), BlueOf(c));
}

QImage LoadPicture(const QString& name) {
    // Every icon is converted to 32-bit colour, the same format ReadMapPixels gives the map
    // picture.
    QImage image(QStringLiteral(":/envoy/") + name);
    return image.convertToFormat(QImage::Format_RGB32);
}

// A broken build leaves a blank picture rather than stopping the program.
QImage LoadMapPicture() {
    // uncompressedData gives the raw bytes whether or not the resource was stored compressed.
    const QResource resource(QStringLiteral(":/envoy/map.pixels"));
    return art::ReadMapPixels(resource.uncompressedData()).value_or(QImage());
}

}  // namespace

const MapPictures& MapPictures::Get() {
    // Built on the first call; every later call returns the same pictures.
    static const MapPictures kPictures = [] {
        InitPictureResources();
        MapPictures pictures;
        pictures.images[0] = LoadMapPicture();
        // For example, power 3's army goes in slot 3 and its fleet in slot 3 + kPowerCount.
        for (int power = 1; power <= kPowerCount; ++power) {
            pictures.images[power] = LoadPicture(QStringLiteral("army%1.png").arg(power));
            pictures.images[power + kPowerCount] =
                LoadPicture(QStringLiteral("fleet%1.png").arg(power));
        }
        return pictures;
    }();
    return kPictures;
}

int IconSlot(const ProvinceRecord& province) {
    // An owner outside 1..kPowerCount, 0 included, means no unit; slot 0 holds the map picture,
    // never an icon.
    if (province.unitOwner < 1 || province.unitOwner > kPowerCount) {
        return 0;
    }
    // Any unit type other than kFleet takes the army slot.
    return province.unitType == kFleet ? province.unitOwner + kPowerCount : province.unitOwner;
}

void PaintMap(QPainter& painter, const CEnvoyView& view, PaintTarget target,
              const QImage* mapPicture) {
    const MapPictures& pictures = MapPictures::Get();
    // A given picture replaces the embedded map picture; the icons and markers still come from the
    // shared pictures.
    painter.drawImage(0, 0, mapPicture != nullptr ? *mapPicture : pictures.images[0]);
    PaintPieces(painter, view, target, pictures);
}

void PaintPieces(QPainter& painter, const CEnvoyView& view, PaintTarget target,
                 const MapPictures& pictures) {
    for (int p = 1; p <= kProvinceCount; ++p) {
        const auto& r = view.m_provinces[p];
        // Provinces are indexed 1..kProvinceCount, so element 0 of m_provinces is never read.
        if (const int slot = IconSlot(r); slot != 0) {
            // Drawn into its place in map pixels whatever the icon's own density.
            painter.drawImage(QRectF(r.unitX, r.unitY, kIconWidth, kIconHeight),
                              pictures.images[slot]);
        }
    }
    PaintMarkersAndNumbers(painter, view, target);
}

void PaintMapShapes(QPainter& painter, const CEnvoyView& view, PaintTarget target,
                    const art::MapDrawing& map, double density, const art::ProvinceFills* fills) {
    // The whole map area is drawn, so Draw's clipping to `area` drops nothing here.
    map.Draw(painter, QRectF(0, 0, kMapWidth, kMapHeight), density, fills);
    for (int p = 1; p <= kProvinceCount; ++p) {
        const auto& r = view.m_provinces[p];
        if (IconSlot(r) != 0) {
            painter.save();
            painter.translate(r.unitX, r.unitY);
            // Types other than kFleet are passed as kArmy, the same choice IconSlot makes.
            art::DrawUnitIcon(painter, r.unitOwner, r.unitType == kFleet ? kFleet : kArmy);
            painter.restore();
        }
    }
    PaintMarkersAndNumbers(painter, view, target);
}

void PaintMarkersAndNumbers(QPainter& painter, const CEnvoyView& view, PaintTarget target) {
    // Markers go over the icons, so a marker that overlaps an icon stays visible.
    for (int p = 1; p <= kProvinceCount; ++p) {
        const auto& r = view.m_provinces[p];
        if (r.scOwner >= 1 && r.scOwner <= kPowerCount) {
            // scRect holds edges, and QRect wants a width and height: left 10 and right 18 give a
            // square 8 pixels wide.
            const QRect square(r.scRect.left, r.scRect.top, r.scRect.right - r.scRect.left,
                               r.scRect.bottom - r.scRect.top);
            const QColor colour = ToQColor(view.m_powers[r.scOwner].colour);
            // For a pale power, a one-pixel dark frame is drawn first and the colour then fills
            // the square inset by one pixel on each side.
            if (art::IsPalePower(r.scOwner)) {
                painter.fillRect(square, art::kPaleEdgeColour);
                painter.fillRect(square.adjusted(1, 1, -1, -1), colour);
            } else {
                painter.fillRect(square, colour);
            }
        }
    }
    // Order numbers belong to the screen: paper shows the position only.
    if (target == PaintTarget::Screen) {
        // Orders are numbered from 1, and the number drawn is the order's index.
        for (int n = 1; n <= view.m_orderCount; ++n) {
            const int unit = view.m_orders[n].unitProvince;
            if (unit >= 1 && unit <= kProvinceCount) {
                const auto& r = view.m_provinces[unit];
                // The number sits one pixel in from the icon's top-left corner.
                PaintMoveNumber(painter, r.unitX + 1, r.unitY + 1, n);
            }
        }
    }
}

void PaintMoveNumber(QPainter& painter, int x, int y, int number) {
    constexpr int kCellWidth = 6;
    constexpr int kCellHeight = 9;
    // The font size is set in pixels and antialiasing is off, so the digits come out as hard
    // pixels. Each digit gets a 6-pixel cell, so order 12 has a 12 x 9 box.
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setPixelSize(kCellHeight);
    font.setStyleStrategy(QFont::NoAntialias);
    const QString text = QString::number(number);
    const QRect box(x, y, kCellWidth * static_cast<int>(text.size()), kCellHeight);
    painter.save();
    painter.setFont(font);
    painter.fillRect(box, Qt::white);
    painter.setPen(Qt::black);
    painter.drawText(box, Qt::AlignCenter, text);
    painter.restore();
}

QImage BuildBarButtonImage(int index) {
    // An index outside 0..3 * kPowerCount - 1 gives a null image.
    if (index < 0 || index >= 3 * kPowerCount) {
        return {};
    }
    InitPictureResources();
    return LoadPicture(QStringLiteral("button%1.png").arg(index));
}

}  // namespace envoy::qt
