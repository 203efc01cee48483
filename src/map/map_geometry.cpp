/*
 * Reads the map's text description line by line into vertices, straits, provinces and areas, and
 * turns the resulting polygons into a per-pixel region table. ParseMapGeometry looks up each
 * region's border by vertex names defined on earlier lines, so a vertex must come before every
 * region that uses it. It stops at the first bad line and returns only the error. RegionRaster
 * tests every pixel in each region's bounding box with PolygonContainsPixel and counts pixels
 * claimed twice. IsBorder and TouchingPairs then read only that table.
 */
#include "map/map_geometry.h"
#include "game/source_words.h"

#include <algorithm>
#include <map>
#include <set>

namespace envoy {
namespace {

// Splits "head ... : v1 v2 ..." into the words before and after the colon.
bool SplitAtColon(const std::vector<std::string>& words, std::vector<std::string>& head,
                  std::vector<std::string>& tail) {
    // Only the first colon splits; any later colon stays in the tail. For example "area Sea : a b
    // c" gives head {area, Sea} and tail {a, b, c}.
    const auto colon = std::find(words.begin(), words.end(), ":");
    if (colon == words.end()) {
        return false;
    }
    head.assign(words.begin(), colon);
    tail.assign(colon + 1, words.end());
    return true;
}

}  // namespace

// Areas share the list but fail the isProvince test. Because names are unique across both kinds,
// at most one region can match.
const MapRegion* MapGeometry::FindProvince(std::string_view abbrev) const {
    const auto it = std::find_if(regions.begin(), regions.end(), [abbrev](const MapRegion& r) {
        return r.isProvince && r.name == abbrev;
    });
    return it == regions.end() ? nullptr : &*it;
}

MapGeometryParse ParseMapGeometry(std::istream& in) {
    MapGeometry geometry;
    std::vector<MapRegion> areas;
    std::map<std::string, MapPoint> vertices;
    std::set<std::string> names;
    std::string text;
    int lineNumber = 0;
    // Every error carries the number of the line being read, and the geometry is left empty.
    auto fail = [&lineNumber](const std::string& what) {
        return MapGeometryParse{std::nullopt, "line " + std::to_string(lineNumber) + ": " + what};
    };
    while (std::getline(in, text)) {
        ++lineNumber;
        const auto w = SourceWords(text);
        if (w.empty()) {
            continue;
        }
        if (w[0] == "vertex") {
            // A vertex line must have exactly four words: keyword, name, x, y. The point may lie
            // on the far edge (x == kMapWidth), because vertices sit on pixel corners and that is
            // the right edge of the last pixel.
            const auto x = w.size() == 4 ? SourceInt(w[2]) : std::nullopt;
            const auto y = w.size() == 4 ? SourceInt(w[3]) : std::nullopt;
            if (!x || !y || *x < 0 || *x > kMapWidth || *y < 0 || *y > kMapHeight) {
                return fail("vertex needs a name and a point within the map");
            }
            // emplace reports false when the name is already taken, so a redefinition is refused
            // rather than overwritten.
            if (!vertices.emplace(w[1], MapPoint{*x, *y}).second) {
                return fail("vertex " + w[1] + " defined twice");
            }
            continue;
        }
        if (w[0] == "strait") {
            if (w.size() != 3) {
                return fail("strait needs two provinces");
            }
            // Straits are kept as the two words given; nothing here checks that they name
            // provinces.
            geometry.straits.emplace_back(w[1], w[2]);
            continue;
        }
        std::vector<std::string> head;
        std::vector<std::string> tail;
        // Any other keyword, or a province or area line with no colon, ends the parse.
        if ((w[0] != "province" && w[0] != "area") || !SplitAtColon(w, head, tail)) {
            return fail("unknown line");
        }
        MapRegion region;
        region.isProvince = w[0] == "province";
        if (region.isProvince) {
            // A province head is exactly five words: keyword, abbreviation, label, x, y.
            const auto x = head.size() == 5 ? SourceInt(head[3]) : std::nullopt;
            const auto y = head.size() == 5 ? SourceInt(head[4]) : std::nullopt;
            if (!x || !y) {
                return fail("province needs abbreviation, label and label point");
            }
            region.label = head[2];
            region.labelAt = {*x, *y};
        } else if (head.size() != 2) {
            return fail("area needs a name");
        }
        region.name = head[1];
        // One name set serves provinces and areas, so an area cannot reuse a province's
        // abbreviation.
        if (!names.insert(region.name).second) {
            return fail(region.name + " described twice");
        }
        if (tail.size() < 3) {
            return fail(region.name + " needs at least three vertices");
        }
        // Tail order is the polygon's vertex order. Neighbours that name the same vertices get
        // identical shared edges.
        for (const auto& name : tail) {
            const auto found = vertices.find(name);
            if (found == vertices.end()) {
                return fail("unknown vertex " + name);
            }
            region.border.push_back(found->second);
        }
        (region.isProvince ? geometry.regions : areas).push_back(std::move(region));
    }
    // Areas go after all provinces, so provinces keep their file order among themselves even when
    // area lines are interleaved.
    std::move(areas.begin(), areas.end(), std::back_inserter(geometry.regions));
    return {std::move(geometry), {}};
}

bool PolygonContainsPixel(std::span<const MapPoint> polygon, int x, int y) {
    // Work in doubled coordinates: the pixel centre is odd, every vertex even.
    const long long px = 2LL * x + 1;
    const long long py = 2LL * y + 1;
    bool inside = false;
    // j trails i, so every edge is visited once, including the closing edge from the last vertex
    // back to the first.
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        MapPoint a = polygon[i];
        MapPoint b = polygon[j];
        if (a.y > b.y) {
            std::swap(a, b);  // the same answer whichever way the edge is walked
        }
        const long long ay = 2LL * a.y;
        const long long by = 2LL * b.y;
        // py is odd and ay, by are even, so py never equals an endpoint. A horizontal edge (ay ==
        // by) never passes, and no vertex is counted twice. Example: pixel (3, 2) has centre (7,
        // 5); edge (2,0)-(2,4) doubles to (4,0)-(4,8); 0 < 5 < 8; 3*8 < 5*0 is false, so there is
        // no toggle, because the centre lies right of the edge.
        if (ay < py && py < by) {
            const long long ax = 2LL * a.x;
            const long long bx = 2LL * b.x;
            // px < crossing x, with the division multiplied out (by - ay > 0).
            if ((px - ax) * (by - ay) < (py - ay) * (bx - ax)) {
                inside = !inside;
            }
        }
    }
    return inside;
}

// A centre strictly inside has minX <= x < maxX, so the upper bounds are exclusive and clamped to
// the picture. Later regions overwrite earlier ones, so on an overlap the later region, for
// example an area over a province, keeps the pixel.
RegionRaster::RegionRaster(const MapGeometry& geometry)
    : m_cells(static_cast<std::size_t>(kMapWidth) * kMapHeight, 0) {
    for (std::size_t r = 0; r < geometry.regions.size(); ++r) {
        const auto& border = geometry.regions[r].border;
        const auto [minX, maxX] = std::minmax_element(
            border.begin(), border.end(), [](MapPoint a, MapPoint b) { return a.x < b.x; });
        const auto [minY, maxY] = std::minmax_element(
            border.begin(), border.end(), [](MapPoint a, MapPoint b) { return a.y < b.y; });
        for (int y = std::max(minY->y, 0); y < std::min(maxY->y, kMapHeight); ++y) {
            for (int x = std::max(minX->x, 0); x < std::min(maxX->x, kMapWidth); ++x) {
                if (PolygonContainsPixel(border, x, y)) {
                    int& cell = m_cells[Index(x, y)];
                    // Adds one each time an already claimed pixel is claimed again.
                    m_overlaps += cell != 0 ? 1 : 0;
                    cell = static_cast<int>(r) + 1;
                }
            }
        }
    }
}

// Compares only right and below, so a boundary marks the pixel on its left or upper side. The last
// column and row compare in one direction only.
bool RegionRaster::IsBorder(int x, int y) const {
    const int here = At(x, y);
    return (x + 1 < kMapWidth && At(x + 1, y) != here) ||
           (y + 1 < kMapHeight && At(x, y + 1) != here);
}

// Only side-by-side neighbours count; diagonal contact does not. Value 0 takes part too, so a pair
// with 0 means a region touches uncovered ground.
std::vector<std::pair<int, int>> RegionRaster::TouchingPairs() const {
    std::set<std::pair<int, int>> pairs;
    auto note = [&pairs](int a, int b) {
        if (a != b) {
            pairs.insert(std::minmax(a, b));
        }
    };
    for (int y = 0; y < kMapHeight; ++y) {
        for (int x = 0; x < kMapWidth; ++x) {
            if (x + 1 < kMapWidth) {
                note(At(x, y), At(x + 1, y));
            }
            if (y + 1 < kMapHeight) {
                note(At(x, y), At(x, y + 1));
            }
        }
    }
    return {pairs.begin(), pairs.end()};
}

}  // namespace envoy
