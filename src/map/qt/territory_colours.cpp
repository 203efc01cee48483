#include "map/qt/territory_colours.h"

#include <QPainter>
#include <QRegion>
#include <array>

#include "game/land_holders.h"
#include "map/qt/map_painter.h"
#include "map/qt/visible_map.h"

namespace envoy::qt {

QColor TerritoryShade(int power) {
    // Chosen by eye rather than mixed from the markers' colours: Russia's white and France's
    // cyan, mixed with white, would vanish into the land and the sea.
    static const std::array<QColor, kPowerCount + 1> kShades = {
        QColor(),               // nobody
        QColor(250, 232, 110),  // Turkey
        QColor(214, 196, 232),  // Russia
        QColor(150, 222, 130),  // Italy
        QColor(168, 168, 168),  // Germany
        QColor(120, 190, 196),  // France
        QColor(150, 164, 250),  // England
        QColor(245, 150, 140),  // Austria
    };
    return power >= 1 && power <= kPowerCount ? kShades[static_cast<std::size_t>(power)] : QColor();
}

art::ProvinceFills OwnerFills(const GameState& game) {
    art::ProvinceFills fills;
    for (int p = 1; p <= kProvinceCount; ++p) {
        fills[static_cast<std::size_t>(p)] = TerritoryShade(TerritoryOwner(game, p));
    }
    return fills;
}

// A season changes the owners of a few provinces: only the part of the picture around them is
// tinted again, from the plain picture, with the picture's other shades kept as they were.
const QImage& OwnerColouredMap::Picture(const GameState& game) {
    auto fills = OwnerFills(game);
    if (m_picture.isNull()) {
        m_picture = MapPictures::Get().images[0].copy();
        QPainter painter(&m_picture);
        EmbeddedMapDrawing().Tint(painter, fills);
    } else if (fills != m_fills) {
        QRegion changed;
        for (int p = 1; p <= kProvinceCount; ++p) {
            const auto i = static_cast<std::size_t>(p);
            if (fills[i] != m_fills[i]) {
                changed +=
                    EmbeddedMapDrawing().ProvinceBounds(p).toAlignedRect().adjusted(-1, -1, 1, 1);
            }
        }
        QPainter painter(&m_picture);
        painter.setClipRegion(changed);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(0, 0, MapPictures::Get().images[0]);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        EmbeddedMapDrawing().Tint(painter, fills);
    }
    m_fills = std::move(fills);
    return m_picture;
}

}  // namespace envoy::qt
