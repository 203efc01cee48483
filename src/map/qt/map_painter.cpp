// Placeholder drawing until the map pictures exist.
#include "map/qt/map_painter.h"

namespace envoy::qt {

namespace {
// Converts a packed colour into a QColor, channel by channel.
QColor ToQColor(Colour c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }
}  // namespace

const MapPictures& MapPictures::Get() {
    static const MapPictures kPictures = [] {
        MapPictures pictures;
        pictures.images[0] = QImage(kMapWidth, kMapHeight, QImage::Format_RGB32);
        pictures.images[0].fill(Qt::cyan);
        for (int slot = 1; slot <= 14; ++slot) {
            QImage icon(kIconWidth, kIconHeight, QImage::Format_RGB32);
            icon.fill(ToQColor(PowerColour((slot - 1) % 7 + 1)));
            pictures.images[slot] = icon;
        }
        return pictures;
    }();
    return kPictures;
}

// Returns 0 when the province holds no unit. Otherwise armies map to slots 1..7 by owner and
// fleets to slots 8..14, matching the layout Get builds; for example, a fleet of owner 3 gives
// slot 10.
int IconSlot(const ProvinceRecord& province) {
    if (province.unitOwner == 0) {
        return 0;
    }
    return province.unitType == kFleet ? province.unitOwner + 7 : province.unitOwner;
}

// Paints in layers: the map first, then unit icons, then supply-centre markers over the units.
// Move numbers come last and only on screen. Orders are numbered from 1 through m_orderCount
// inclusive.
void PaintMap(QPainter& painter, const CEnvoyView& view, PaintTarget target) {
    const auto& pictures = MapPictures::Get();
    painter.drawImage(0, 0, pictures.images[0]);
    for (int p = 1; p <= kProvinceCount; ++p) {
        const auto& r = view.m_provinces[p];
        if (const int slot = IconSlot(r); slot != 0) {
            painter.drawImage(r.unitX, r.unitY, pictures.images[slot]);
        }
    }
    for (int p = 1; p <= kProvinceCount; ++p) {
        const auto& r = view.m_provinces[p];
        if (r.scOwner != 0) {
            painter.fillRect(QRect(r.scRect.left, r.scRect.top, kCentreMarkerSize, kCentreMarkerSize),
                             ToQColor(PowerColour(r.scOwner)));
        }
    }
    if (target == PaintTarget::Screen) {
        for (int n = 1; n <= view.m_orderCount; ++n) {
            const auto& r = view.m_provinces[view.m_orders[n].unitProvince];
            PaintMoveNumber(painter, r.unitX + 1, r.unitY + 1, n);
        }
    }
}

void PaintMoveNumber(QPainter& painter, int x, int y, int number) {
    QFont font;
    font.setPixelSize(9);
    painter.setFont(font);
    const QString text = QString::number(number);
    // The box allows 6 pixels per digit, so "12" gets a white box 12 wide and 9 high behind it.
    const QRect box(x, y, 6 * static_cast<int>(text.size()), 9);
    painter.fillRect(box, Qt::white);
    painter.setPen(Qt::black);
    painter.drawText(box, Qt::AlignLeft | Qt::AlignTop, text);
}

// Cycles through powers 1..7 by index; for example, index 7 wraps back to power 1.
QImage BuildBarButtonImage(int index) {
    QImage image(kIconWidth, kIconHeight, QImage::Format_RGB32);
    image.fill(ToQColor(PowerColour(index % 7 + 1)));
    return image;
}

}  // namespace envoy::qt
