#pragma once
// The built-in geometry of the map picture: unit icon points, supply-centre marker squares and
// the province outlines used for hit testing.

#include <array>
#include <span>

#include "map/province_regions.h"

namespace envoy {

struct CentreSquare {
    int province = 0;
    MapPoint topLeft;
};

// Top-left corner of the unit icon for provinces 1..75 (element 0 unused).
const std::array<MapPoint, kProvinceCount + 1>& UnitPoints();
// The marker squares of the 34 supply centres.
const std::array<CentreSquare, kSupplyCentreCount>& CentreSquares();
// The outline polygon of a province 1..75.
std::span<const MapPoint> ProvinceOutline(int province);
// The provinces' outlines as the regions a click is looked up in, built.
ProvinceRegions ClickRegions();

}  // namespace envoy
