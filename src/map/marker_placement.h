#pragma once
// Chooses where the unit icons and supply-centre markers stand on the map picture. Run by a
// one-off tool whose result is checked in as the tables of map_tables.cpp; an icon is kept on
// its own province, as far inside it as the province allows, off the printed labels and off
// the other icons; a marker inside its province, clear of icons and labels.

#include <array>
#include <utility>
#include <vector>

#include "map/icon_fit.h"
#include "map/map_geometry.h"
#include "map/map_tables.h"
#include "map/province_regions.h"

namespace envoy {

// What the picture shows under the markers.
struct MapSurface {
    const RegionRaster& raster;
    const ProvinceRegions& clicks;                 // a marker's centre must click its province
    std::array<int, kProvinceCount + 1> regionOf;  // raster region number of each province
    std::vector<std::pair<int, MapRect>> labels;   // province and the box of its printed label
};

struct MarkerLayout {
    std::vector<PlacedIcon> icons;
    std::vector<bool> iconFixed;
    std::vector<CentreSquare> squares;
    std::vector<bool> squareFixed;
};

// Moves every icon that is not fixed to its best place given all the others, round after round
// until none moves.
void PlaceIcons(const MapSurface& surface, MarkerLayout& layout);
// Moves every marker that is not fixed and lies under an icon or a label to the nearest place
// inside its province that is clear of both, where the province has one.
void PlaceCentreSquares(const MapSurface& surface, MarkerLayout& layout);

}  // namespace envoy
