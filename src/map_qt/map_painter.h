#pragma once
// Draws the game: the map picture, the unit icons, the supply-centre markers and, on the
// screen only, the order numbers.

#include <QImage>
#include <QPainter>
#include <array>

#include "map_qt/art/map_art.h"
#include "play/envoy_view.h"

namespace envoy::qt {

// The map picture (slot 0) and the 14 unit icons: armies of powers 1..7 in images 1..7,
// fleets in images 8..14.
struct MapPictures {
    std::array<QImage, 15> images;
    static const MapPictures& Get();
};

// The icon slot of a province's unit; 0 for none.
int IconSlot(const ProvinceRecord& province);

enum class PaintTarget { Screen, Printer };

// The plain map picture (white land, cyan water), or the land shaded in its owners' colours.
enum class MapColours { Plain, Owners };

// Draws in map pixels with the painter's origin at the map's top-left corner, the embedded
// pictures at one device pixel per map pixel: the plain map picture, or the one given (the map
// in its owners' colours).
void PaintMap(QPainter& painter, const CEnvoyView& view, PaintTarget target,
              const QImage* mapPicture = nullptr);

// Everything but the map picture: the unit icons of the given pictures, the supply-centre
// markers and, on the screen, the order numbers.
void PaintPieces(QPainter& painter, const CEnvoyView& view, PaintTarget target,
                 const MapPictures& pictures = MapPictures::Get());
void PaintMarkersAndNumbers(QPainter& painter, const CEnvoyView& view, PaintTarget target);

// The same picture from its shapes instead of its pixels, sharp at any scale of the painter
// (a page, an exported picture): `density` is the device pixels per map pixel.
// With `fills`, the land in those colours.
void PaintMapShapes(QPainter& painter, const CEnvoyView& view, PaintTarget target,
                    const art::MapDrawing& map, double density,
                    const art::ProvinceFills* fills = nullptr);

// Writes an order number on the icon at (x, y) of the map: black on white, cell 9 by 6.
void PaintMoveNumber(QPainter& painter, int x, int y, int number);

// The image of Build Bar button 0..20 (armies, fleets, centres, each in power order), 30 x 20.
QImage BuildBarButtonImage(int index);

}  // namespace envoy::qt
