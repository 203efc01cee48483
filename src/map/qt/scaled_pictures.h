#pragma once
// The pictures of the map display at the density the screen asks for: device pixels per map
// pixel, the zoom times the screen's device-pixel ratio.

#include "map/qt/map_painter.h"

namespace envoy::qt {

// At density 1 these are the embedded pictures, exactly; at any other density they are drawn
// again from the embedded map source. The pictures of the last density asked for are kept.
class ScaledMapPictures {
public:
    const MapPictures& At(double density);

private:
    double m_density = 0.0;
    MapPictures m_pictures;
};

}  // namespace envoy::qt
