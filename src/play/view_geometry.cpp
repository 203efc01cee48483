/*
 * Fills the view's drawing data from the map tables: each power's colour, each province's unit
 * point, each supply centre's square marker and the coast icons of the three provinces listed. The
 * click regions are built only once, then map a point to the province under it.
 */
#include <vector>

#include "map/map_tables.h"
#include "play/envoy_view.h"

namespace envoy {

void CEnvoyView::SetUpMapGeometry() {
    const auto& points = UnitPoints();
    for (int p = 1; p <= kPowerCount; ++p) {
        m_powers[p].colour = PowerColour(p);
    }
    for (int p = 1; p <= kProvinceCount; ++p) {
        m_provinces[p].unitX = points[p].x;
        m_provinces[p].unitY = points[p].y;
    }
    for (const auto& square : CentreSquares()) {
        const auto [x, y] = square.topLeft;
        m_provinces[square.province].scRect = {x, y, x + kCentreMarkerSize, y + kCentreMarkerSize};
    }
    for (int p : {kSaintPetersburg, kBulgaria, kSpain}) {
        CoastIconPosition(p);
    }
    // The flag keeps the regions from being rebuilt when positions are refreshed again.
    if (!m_bitmapsLoaded) {
        BuildProvinceRegions();
        m_bitmapsLoaded = true;
    }
}

void CEnvoyView::BuildProvinceRegions() {
    m_regions = ClickRegions();
}

std::string CEnvoyView::ProvinceAtPoint(int x, int y) const {
    const int p = m_regions.ProvinceAt(x, y);
    // A region lookup of 0 means no province, shown as an empty name.
    return p == 0 ? std::string() : m_provinces[p].abbrev.str();
}

}  // namespace envoy
