#include "map/qt/territory_colours.h"

#include <QPainter>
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

const QImage& OwnerColouredMap::Picture(const GameState& game) {
    auto fills = OwnerFills(game);
    if (m_picture.isNull() || fills != m_fills) {
        m_fills = std::move(fills);
        m_picture = MapPictures::Get().images[0].copy();
        QPainter painter(&m_picture);
        EmbeddedMapDrawing().Tint(painter, m_fills);
    }
    return m_picture;
}

}  // namespace envoy::qt
