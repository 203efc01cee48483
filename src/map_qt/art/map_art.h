#pragma once
// Draws the pictures of the map display from their sources: the map picture from the vector
// description of the map, the unit icons and the Build Bar buttons from code. The build runs
// this once and embeds the results; tests run it again to compare.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <QString>
#include <array>
#include <span>
#include <vector>

#include "game/game_state.h"
#include "map/map_geometry.h"
#include "map/map_tables.h"

namespace envoy::art {

inline const QColor kLandColour{255, 255, 255};
inline const QColor kWaterColour{0, 255, 255};
inline const QColor kBorderColour{0, 0, 0};
inline const QColor kCentreColour{128, 128, 128};

// A fill for each province 1..75 (element 0 unused); an invalid colour leaves the province in the
// map's own colour.
using ProvinceFills = std::array<QColor, kProvinceCount + 1>;

// The font of the printed province labels.
QFont LabelFont();
// The box the printed label of a province covers on the map picture.
MapRect LabelBox(const MapRegion& region);

// The 667 x 613 map picture: land white, water cyan (terrain from the start position), black
// borders, the printed labels and a framed grey square under every supply-centre marker. At
// any factor other than 1 it is drawn from the outlines at that many device pixels per map
// pixel (its device-pixel ratio), smoothed, for zoomed and high-density screens.
QImage RenderMapPicture(const MapGeometry& geometry, const GameState& start,
                        std::span<const CentreSquare> squares, double factor = 1.0);

// The shapes of the map picture, prepared once from the outlines, to be drawn at any scale on
// any device: a zoomed view tile by tile, a printed page, an exported picture.
class MapDrawing {
public:
    MapDrawing(const MapGeometry& geometry, const GameState& start,
               std::span<const CentreSquare> squares);

    // Draws, with the painter in map pixels, the part of the picture that meets `area`,
    // smoothed; `density` is the device pixels per map pixel the painter ends up with. Land
    // provinces take their colour from `fills` where it names one.
    void Draw(QPainter& painter, const QRectF& area, double density,
              const ProvinceFills* fills = nullptr) const;
    // Colours the land provinces that `fills` names over a picture of the map at one device
    // pixel per map pixel: white turns to the fill, black borders and labels stay black. The
    // window lays the same shades on from TintedProvinces' runs; this is what they must equal.
    void Tint(QPainter& painter, const ProvinceFills& fills) const;
    // The map pixels that the fill of a province can colour; empty for a province not drawn.
    QRectF ProvinceBounds(int province) const;
    // For each pixel of the map picture at one device pixel per map pixel, the land province
    // that Tint colours there (0 for none): a grey level per province.
    QImage TintedProvinces() const;

private:
    struct Shape {
        QPolygonF outline;
        QRectF bounds;
        bool water = false;
        int province = 0;  // 0 for land that belongs to no province
    };
    struct Label {
        QRectF box;
        QString text;
    };
    static QColor FillOf(const Shape& shape, const ProvinceFills* fills);

    std::vector<Shape> m_shapes;
    std::vector<Label> m_labels;
    std::vector<QRect> m_squares;
};

// Draws the icon of a unit with its top-left corner at the painter's origin, in map pixels.
void DrawUnitIcon(QPainter& painter, int power, UnitType type);

// A power whose colour is close to the land's or the water's (white, yellow, cyan): its icons and
// centre markers get a dark edge inside them, so that they stand out on any ground while keeping
// the power's own colour.
bool IsPalePower(int power);
inline const QColor kPaleEdgeColour{64, 64, 64};

// The 30 x 20 icon of a unit of power 1..7: army (tank) or fleet (ship), at `factor` device
// pixels per map pixel.
QImage RenderUnitIcon(int power, UnitType type, double factor = 1.0);

// Build Bar button 0..20: the armies, fleets and supply centres of powers 1..7 in turn.
QImage RenderBuildBarButton(int index);

}  // namespace envoy::art
