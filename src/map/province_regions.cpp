#include "map/province_regions.h"

namespace envoy {

void ProvinceRegions::SetPolygon(int province, std::vector<MapPoint> points) {
    m_polygons[province] = std::move(points);
}

bool ProvinceRegions::Contains(int province, int x, int y) const {
    const auto& poly = m_polygons[province];
    // Sample at the pixel centre, so a pixel belongs to the polygon when its centre does.
    const double px = x + 0.5;
    const double py = y + 0.5;
    bool inside = false;
    for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const auto& a = poly[i];
        const auto& b = poly[j];
        if ((a.y > py) != (b.y > py)) {
            const double crossX = a.x + (py - a.y) * (b.x - a.x) / static_cast<double>(b.y - a.y);
            if (px < crossX) {
                inside = !inside;
            }
        }
    }
    return inside;
}

int ProvinceRegions::ProvinceAt(int x, int y) const {
    for (int p = 1; p <= kProvinceCount; ++p) {
        if (!m_polygons[p].empty() && Contains(p, x, y)) {
            return p;
        }
    }
    return 0;
}

}  // namespace envoy
