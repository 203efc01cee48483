#pragma once
// The clickable outline of every province: one polygon each, tested with the even-odd rule.

#include <array>
#include <cstdint>
#include <vector>

#include "game/types.h"

namespace envoy {

struct MapPoint {
    int x = 0;
    int y = 0;
    bool operator==(const MapPoint&) const = default;
};

class ProvinceRegions {
public:
    void SetPolygon(int province, std::vector<MapPoint> points);
    bool IsBuilt() const { return m_built; }
    // Every polygon is set.
    void MarkBuilt() { m_built = true; }
    // Fills the table of the picture's pixels that ProvinceAt reads from then on, once the
    // polygons are built; until then it searches them, with the same answers.
    void FillPixelTable();
    bool HasPixelTable() const { return !m_pixels.empty(); }
    // Whether the point lies inside the province's polygon (even-odd rule).
    bool Contains(int province, int x, int y) const;
    // The first province 1..75 whose polygon contains the point, or 0.
    int ProvinceAt(int x, int y) const;
    const std::vector<MapPoint>& Polygon(int province) const { return m_polygons[province]; }

private:
    int SearchProvinceAt(int x, int y) const;

    std::array<std::vector<MapPoint>, kProvinceCount + 1> m_polygons;
    // The pixels whose centre can lie inside each polygon; a quick no for every other point.
    std::array<MapRect, kProvinceCount + 1> m_bounds{};
    // SearchProvinceAt's answer for every pixel of the picture, row by row: the pointer asks on
    // every move, and a search through the polygons costs hundreds of nanoseconds. Empty while
    // polygons are being set.
    std::vector<std::uint8_t> m_pixels;
    bool m_built = false;
};

}  // namespace envoy
