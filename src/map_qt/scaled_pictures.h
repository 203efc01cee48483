#pragma once
// The unit icons of the map display at the density the screen asks for: device pixels per map
// pixel, the zoom times the screen's device-pixel ratio. The map picture itself is drawn from
// its shapes (visible_map.h) at any density but one.

#include "map_qt/map_painter.h"

namespace envoy::qt {

// At density 1 these are the embedded pictures, exactly; at any other density the icons are
// drawn again from code and the map picture is left empty. The icons of the last density asked
// for are kept.
class ScaledMapPictures {
public:
    const MapPictures& At(double density);

private:
    double m_density = 0.0;
    MapPictures m_pictures;
};

}  // namespace envoy::qt
