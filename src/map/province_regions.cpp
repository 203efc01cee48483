#include "map/province_regions.h"

#include <algorithm>

namespace envoy {
namespace {

// Where the edge from a to b crosses the horizontal line y = py; the caller has checked that
// it does. Both the test of one point and the filling of a row use it, so that they agree to
// the last bit.
double CrossingX(const MapPoint& a, const MapPoint& b, double py) {
    return a.x + (py - a.y) * (b.x - a.x) / static_cast<double>(b.y - a.y);
}

bool Crosses(const MapPoint& a, const MapPoint& b, double py) {
    return (a.y > py) != (b.y > py);
}

bool InRect(const MapRect& r, int x, int y) {
    return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

}  // namespace

void ProvinceRegions::SetPolygon(int province, std::vector<MapPoint> points) {
    m_pixels.clear();  // answered by the search until MarkBuilt fills the table again
    MapRect bounds;
    if (!points.empty()) {
        const auto [minX, maxX] =
            std::minmax_element(points.begin(), points.end(),
                                [](const MapPoint& a, const MapPoint& b) { return a.x < b.x; });
        const auto [minY, maxY] =
            std::minmax_element(points.begin(), points.end(),
                                [](const MapPoint& a, const MapPoint& b) { return a.y < b.y; });
        // A pixel centre x + 0.5 inside lies between two crossings, so minX <= x < maxX.
        bounds = {minX->x, minY->y, maxX->x, maxY->y};
    }
    m_bounds[province] = bounds;
    m_polygons[province] = std::move(points);
}

bool ProvinceRegions::Contains(int province, int x, int y) const {
    if (!InRect(m_bounds[province], x, y)) {
        return false;
    }
    const auto& poly = m_polygons[province];
    // Sample at the pixel centre, so a pixel belongs to the polygon when its centre does.
    const double px = x + 0.5;
    const double py = y + 0.5;
    bool inside = false;
    for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        if (Crosses(poly[i], poly[j], py) && px < CrossingX(poly[i], poly[j], py)) {
            inside = !inside;
        }
    }
    return inside;
}

int ProvinceRegions::ProvinceAt(int x, int y) const {
    if (!m_pixels.empty() && x >= 0 && x < kMapWidth && y >= 0 && y < kMapHeight) {
        return m_pixels[static_cast<std::size_t>(y) * kMapWidth + static_cast<std::size_t>(x)];
    }
    return SearchProvinceAt(x, y);
}

int ProvinceRegions::SearchProvinceAt(int x, int y) const {
    for (int p = 1; p <= kProvinceCount; ++p) {
        if (!m_polygons[p].empty() && Contains(p, x, y)) {
            return p;
        }
    }
    return 0;
}

void ProvinceRegions::FillPixelTable() {
    if (!m_built || HasPixelTable()) {
        return;
    }
    m_pixels.assign(static_cast<std::size_t>(kMapWidth) * kMapHeight, 0);
    // The first pixel of the row whose centre x + 0.5 is at or beyond the crossing.
    const auto firstCentreFrom = [](double crossing) {
        int x = std::clamp(static_cast<int>(crossing) - 1, 0, kMapWidth);
        while (x < kMapWidth && x + 0.5 < crossing) {
            ++x;
        }
        return x;
    };
    std::vector<double> crossings;
    for (int y = 0; y < kMapHeight; ++y) {
        const double py = y + 0.5;
        auto* row = m_pixels.data() + static_cast<std::size_t>(y) * kMapWidth;
        // Higher provinces first, each painting over the ones before: the lowest one wins.
        for (int p = kProvinceCount; p >= 1; --p) {
            const auto& poly = m_polygons[p];
            if (poly.empty() || y < m_bounds[p].top || y >= m_bounds[p].bottom) {
                continue;
            }
            crossings.clear();
            for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
                if (Crosses(poly[i], poly[j], py)) {
                    crossings.push_back(CrossingX(poly[i], poly[j], py));
                }
            }
            std::sort(crossings.begin(), crossings.end());
            // A centre px is inside when an odd number of crossings lie beyond it: from the
            // first crossing up to the second, from the third up to the fourth, and so on.
            for (std::size_t k = 0; k + 1 < crossings.size(); k += 2) {
                const int first = firstCentreFrom(crossings[k]);
                const int end = std::max(first, firstCentreFrom(crossings[k + 1]));
                std::fill(row + first, row + end, static_cast<std::uint8_t>(p));
            }
        }
    }
}

}  // namespace envoy
