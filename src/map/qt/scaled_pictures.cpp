/*
 * Keeps one set of map pictures redrawn at a requested density. The set holds the map image, drawn
 * from the embedded map and start-position sources, plus army and fleet icons for each power.
 * Slots follow the MapPictures layout: armies in 1..kPowerCount, then fleets after them.
 */
#include "map/qt/scaled_pictures.h"

#include <QFile>
#include <sstream>

#include "game/start_position_source.h"
#include "map/qt/art/map_art.h"

namespace envoy::qt {
namespace {

std::istringstream ReadResource(const char* name) {
    QFile file(QStringLiteral(":/envoy/") + QString::fromLatin1(name));
    file.open(QIODevice::ReadOnly);
    return std::istringstream(file.readAll().toStdString());
}

// Falls back to the embedded picture scaled up when the sources cannot be read, which only a
// broken build could cause.
MapPictures Render(double density) {
    MapPictures pictures;
    const auto& embedded = MapPictures::Get();
    auto mapIn = ReadResource("europe.txt");
    auto startIn = ReadResource("start_position.txt");
    const auto map = ParseMapGeometry(mapIn);
    const auto start = ParseStartPosition(startIn);
    if (map.geometry && start.state) {
        pictures.images[0] =
            art::RenderMapPicture(*map.geometry, *start.state, CentreSquares(), density);
    } else {
        pictures.images[0] = embedded.images[0];
    }
    for (int power = 1; power <= kPowerCount; ++power) {
        pictures.images[power] = art::RenderUnitIcon(power, kArmy, density);
        pictures.images[power + kPowerCount] = art::RenderUnitIcon(power, kFleet, density);
    }
    return pictures;
}

}  // namespace

const MapPictures& ScaledMapPictures::At(double density) {
    // Density 1 needs no drawing, and the cached set is left untouched.
    if (density == 1.0) {
        return MapPictures::Get();
    }
    // Only the last density is kept, compared exactly. Alternating between two densities therefore
    // redraws on every switch.
    if (density != m_density) {
        m_pictures = Render(density);
        m_density = density;
    }
    return m_pictures;
}

}  // namespace envoy::qt
