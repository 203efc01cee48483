#include "map_qt/scaled_pictures.h"

#include <QtMath>

#include "map_qt/art/map_art.h"

namespace envoy::qt {
namespace {

// Drawn smaller than its pixels, the icon's one-pixel lines would fall between device pixels
// and vanish: it is the actual-size icon, smoothly scaled down.
QImage Icon(int power, UnitType type, double density) {
    if (density >= 1.0) {
        return art::RenderUnitIcon(power, type, density);
    }
    const QImage& actual =
        MapPictures::Get()
            .images[static_cast<std::size_t>(type == kFleet ? power + kPowerCount : power)];
    QImage icon = actual.scaled(qCeil(kIconWidth * density), qCeil(kIconHeight * density),
                                Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    icon.setDevicePixelRatio(density);
    return icon;
}

}  // namespace

const MapPictures& ScaledMapPictures::At(double density) {
    if (density == 1.0) {
        return MapPictures::Get();
    }
    if (density != m_density) {
        for (int power = 1; power <= kPowerCount; ++power) {
            m_pictures.images[power] = Icon(power, kArmy, density);
            m_pictures.images[power + kPowerCount] = Icon(power, kFleet, density);
        }
        m_density = density;
    }
    return m_pictures;
}

}  // namespace envoy::qt
