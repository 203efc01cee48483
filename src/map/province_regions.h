#pragma once
// The clickable outline of every province: one polygon each, tested with the even-odd rule.

#include <array>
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
    void MarkBuilt() { m_built = true; }
    // Whether the point lies inside the province's polygon (even-odd rule).
    bool Contains(int province, int x, int y) const;
    // The first province 1..75 whose polygon contains the point, or 0.
    int ProvinceAt(int x, int y) const;
    const std::vector<MapPoint>& Polygon(int province) const { return m_polygons[province]; }

private:
    std::array<std::vector<MapPoint>, kProvinceCount + 1> m_polygons;
    bool m_built = false;
};

}  // namespace envoy
