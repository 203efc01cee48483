#pragma once
// The vector description of the map picture (data/map/europe.txt): named vertices shared by
// neighbouring regions, the border polygon and printed label of every province, and the land
// that belongs to no province. The build renders the map picture from it; tests check the
// built-in tables and the neighbour lists against it.

#include <istream>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "map/province_regions.h"

namespace envoy {

// One closed region of the map: a province (by its stored abbreviation) or an impassable area.
struct MapRegion {
    std::string name;
    bool isProvince = false;
    std::string label;  // printed text, provinces only
    MapPoint labelAt;   // centre of the printed text
    std::vector<MapPoint> border;
};

struct MapGeometry {
    std::vector<MapRegion> regions;  // provinces first in file order, then areas
    std::vector<std::pair<std::string, std::string>> straits;

    // The province region with this abbreviation, or nullptr.
    const MapRegion* FindProvince(std::string_view abbrev) const;
};

struct MapGeometryParse {
    std::optional<MapGeometry> geometry;
    std::string error;  // the first problem found, with its line number
};

MapGeometryParse ParseMapGeometry(std::istream& in);

// Whether the centre of pixel (x, y) lies inside the polygon under the even-odd rule. Exact
// (integer arithmetic), so a pixel centre on an edge shared by two polygons belongs to exactly
// one of them.
bool PolygonContainsPixel(std::span<const MapPoint> polygon, int x, int y);

// Which region covers each pixel of the map picture: index into MapGeometry::regions plus one,
// 0 where none does.
class RegionRaster {
public:
    explicit RegionRaster(const MapGeometry& geometry);
    int At(int x, int y) const { return m_cells[Index(x, y)]; }
    // Pixels covered by more than one region (0 for a well-formed map).
    int OverlapCount() const { return m_overlaps; }
    // Whether the pixel lies on a drawn border: its region differs from the one to its right or
    // below it.
    bool IsBorder(int x, int y) const;
    // The pairs of regions (indices plus one, smaller first) that meet side by side somewhere.
    std::vector<std::pair<int, int>> TouchingPairs() const;

private:
    static int Index(int x, int y) { return y * kMapWidth + x; }
    std::vector<int> m_cells;
    int m_overlaps = 0;
};

}  // namespace envoy
