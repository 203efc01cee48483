#pragma once
// How unit icons and supply-centre markers sit on the map picture: the share of an icon that
// stands on its own province, and which icons of different provinces cover one another.

#include <span>
#include <utility>
#include <vector>

#include "game/types.h"
#include "map/map_geometry.h"

namespace envoy {

// An icon as drawn: the province it belongs to and its top-left corner.
struct PlacedIcon {
    int province = 0;
    MapPoint topLeft;
};

MapRect IconRect(MapPoint topLeft);
// A centre marker with the one-pixel frame the map picture draws around it.
MapRect FramedSquareRect(MapPoint topLeft);
// The number of pixels two rectangles share (right and bottom edges excluded).
int OverlapArea(const MapRect& a, const MapRect& b);

// The share (0..1) of the rectangle's pixels that lie on the given region of the raster.
double ShareOnRegion(const RegionRaster& raster, int region, const MapRect& rect);

// The province whose printed label (the centre of its box) lies nearest the icon's centre:
// the province a reader takes the unit to stand in.
int NearestLabel(std::span<const std::pair<int, MapRect>> labels, MapPoint iconTopLeft);

// Every pair of icons of different provinces whose rectangles share pixels, as province pairs
// (smaller first), in the order of the list.
std::vector<std::pair<int, int>> OverlappingIcons(std::span<const PlacedIcon> icons);

}  // namespace envoy
