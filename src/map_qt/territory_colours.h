#pragma once
// The map in its owners' colours: each land province lightly shaded in the colour of the power
// whose territory it is, the water left as it is.

#include <QColor>
#include <QImage>

#include "game/game_state.h"
#include "map_qt/art/map_art.h"

namespace envoy::qt {

// The shade of a power's land: light enough for the black labels, apart from the white land,
// the cyan water and every other power's shade.
QColor TerritoryShade(int power);

// The shade of every province that is some power's territory.
art::ProvinceFills OwnerFills(const GameState& game);

// The map picture at one device pixel per map pixel with the land in its owners' shades, made
// again only when an owner changes.
class OwnerColouredMap {
public:
    const QImage& Picture(const GameState& game);

private:
    art::ProvinceFills m_fills;
    QImage m_picture;
};

}  // namespace envoy::qt
