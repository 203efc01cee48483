/*
 * Measures how unit icons and centre markers sit on the map: rectangles for icons and framed
 * markers, their shared pixels, the share of a rectangle lying on a raster region, the label
 * nearest an icon, and the overlapping pairs of icons of different provinces. Rectangles are
 * half-open, so two that only touch share nothing.
 */
#include "map/icon_fit.h"

#include <algorithm>

namespace envoy {

MapRect IconRect(MapPoint topLeft) {
    return {topLeft.x, topLeft.y, topLeft.x + kIconWidth, topLeft.y + kIconHeight};
}

MapRect FramedSquareRect(MapPoint topLeft) {
    // The frame widens the marker by one pixel on every side, two in all.
    return {topLeft.x - 1, topLeft.y - 1, topLeft.x + kCentreMarkerSize + 1,
            topLeft.y + kCentreMarkerSize + 1};
}

int OverlapArea(const MapRect& a, const MapRect& b) {
    const int width = std::min(a.right, b.right) - std::max(a.left, b.left);
    const int height = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
    // Disjoint or touching rectangles give 0: left 10 against right 10 leaves width 0.
    return width > 0 && height > 0 ? width * height : 0;
}

double ShareOnRegion(const RegionRaster& raster, int region, const MapRect& rect) {
    int own = 0;
    // The scan is clipped to the map but the area below is not, so pixels off the map count as off
    // the region: a rectangle half off the map scores at most 0.5.
    for (int y = std::max(rect.top, 0); y < std::min(rect.bottom, kMapHeight); ++y) {
        for (int x = std::max(rect.left, 0); x < std::min(rect.right, kMapWidth); ++x) {
            own += raster.At(x, y) == region ? 1 : 0;
        }
    }
    const int area = (rect.right - rect.left) * (rect.bottom - rect.top);
    // An empty or inverted rectangle gives 0 rather than dividing by zero.
    return area > 0 ? static_cast<double>(own) / area : 0.0;
}

int NearestLabel(std::span<const std::pair<int, MapRect>> labels, MapPoint iconTopLeft) {
    // Doubled coordinates keep the centres in integers.
    const long long cx = 2LL * iconTopLeft.x + kIconWidth;
    const long long cy = 2LL * iconTopLeft.y + kIconHeight;
    const auto distance = [cx, cy](const std::pair<int, MapRect>& label) {
        const long long dx = label.second.left + label.second.right - cx;
        const long long dy = label.second.top + label.second.bottom - cy;
        return dx * dx + dy * dy;
    };
    const auto nearest = std::min_element(
        labels.begin(), labels.end(),
        [&distance](const auto& a, const auto& b) { return distance(a) < distance(b); });
    // min_element keeps the first of equal distances; an empty list gives 0.
    return nearest == labels.end() ? 0 : nearest->first;
}

std::vector<std::pair<int, int>> OverlappingIcons(std::span<const PlacedIcon> icons) {
    std::vector<std::pair<int, int>> pairs;
    for (std::size_t i = 0; i < icons.size(); ++i) {
        for (std::size_t j = i + 1; j < icons.size(); ++j) {
            // Icons of the same province are never reported against each other.
            if (icons[i].province != icons[j].province &&
                OverlapArea(IconRect(icons[i].topLeft), IconRect(icons[j].topLeft)) > 0) {
                pairs.push_back(std::minmax(icons[i].province, icons[j].province));
            }
        }
    }
    return pairs;
}

}  // namespace envoy
