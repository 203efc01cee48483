/*
 * Moves province labels that unit icons cover to nearby free places. PlaceLabels works on a copy
 * of the surface and, for each covered label in list order, asks RoomForLabel for the nearest
 * centre within kFarthestMove on each axis. There the box must lie wholly inside its province's
 * region, off any border pixel, with its centre clicking to the same province, and must touch no
 * icon, framed centre marker or other label. Moved boxes are written back into the copy, so later
 * searches treat earlier moves as taken. A label with no such place keeps its box.
 */
#include "map/label_placement.h"

#include <algorithm>
#include <limits>

namespace envoy {
namespace {

// Farther than this a label would seem to name another place.
constexpr int kFarthestMove = 60;

MapPoint CentreOf(const MapRect& box) {
    // Integer division rounds the centre down, so Moved keeps the box's size exactly.
    return {(box.left + box.right) / 2, (box.top + box.bottom) / 2};
}

MapRect Moved(const MapRect& box, MapPoint centre) {
    const MapPoint now = CentreOf(box);
    const int dx = centre.x - now.x;
    const int dy = centre.y - now.y;
    return {box.left + dx, box.top + dy, box.right + dx, box.bottom + dy};
}

const MapRect* LabelOf(const MapSurface& surface, int province) {
    const auto it = std::find_if(surface.labels.begin(), surface.labels.end(),
                                 [province](const auto& label) { return label.first == province; });
    // A province with no label gives nullptr, and RoomForLabel then finds nothing.
    return it == surface.labels.end() ? nullptr : &it->second;
}

bool InsideProvince(const MapSurface& surface, int province, const MapRect& box) {
    // A box reaching past the map is refused before any raster read.
    if (box.left < 0 || box.top < 0 || box.right > kMapWidth || box.bottom > kMapHeight) {
        return false;
    }
    const int region = surface.regionOf[province];
    for (int y = box.top; y < box.bottom; ++y) {
        for (int x = box.left; x < box.right; ++x) {
            // One pixel of another region or of a border refuses the whole box.
            if (surface.raster.At(x, y) != region || surface.raster.IsBorder(x, y)) {
                return false;
            }
        }
    }
    const MapPoint centre = CentreOf(box);
    // The centre must also click to the province itself, not just lie on its region.
    return surface.clicks.ProvinceAt(centre.x, centre.y) == province;
}

bool Clear(const MapSurface& surface, const MarkerLayout& layout, int province,
           const MapRect& box) {
    return std::none_of(layout.icons.begin(), layout.icons.end(),
                        [&box](const PlacedIcon& icon) {
                            return OverlapArea(box, IconRect(icon.topLeft)) > 0;
                        }) &&
           std::none_of(layout.squares.begin(), layout.squares.end(),
                        [&box](const CentreSquare& square) {
                            return OverlapArea(box, FramedSquareRect(square.topLeft)) > 0;
                        }) &&
           std::none_of(surface.labels.begin(), surface.labels.end(),
                        [&box, province](const auto& label) {
                            // The label's own old box is skipped, since the box tested is that
                            // label in its new place.
                            return label.first != province && OverlapArea(box, label.second) > 0;
                        });
}

}  // namespace

bool OwnIconCovers(const MarkerLayout& layout, int province, const MapRect& box) {
    return std::any_of(layout.icons.begin(), layout.icons.end(), [&](const PlacedIcon& icon) {
        return icon.province == province && OverlapArea(box, IconRect(icon.topLeft)) > 0;
    });
}

std::optional<MapPoint> RoomForLabel(const MapSurface& surface, const MarkerLayout& layout,
                                     int province) {
    const MapRect* box = LabelOf(surface, province);
    if (box == nullptr) {
        return std::nullopt;
    }
    const MapPoint from = CentreOf(*box);
    std::optional<MapPoint> best;
    int bestDistance = std::numeric_limits<int>::max();
    // The search covers a 121 by 121 square of offsets, measured by squared distance.
    for (int dy = -kFarthestMove; dy <= kFarthestMove; ++dy) {
        for (int dx = -kFarthestMove; dx <= kFarthestMove; ++dx) {
            const int distance = dx * dx + dy * dy;
            // Only a strictly nearer offset is tested, so of equally near places the one with the
            // smaller dy, then the smaller dx, wins; a nearer find also prunes the rest.
            if (distance >= bestDistance) {
                continue;
            }
            const MapPoint at{from.x + dx, from.y + dy};
            const MapRect moved = Moved(*box, at);
            if (InsideProvince(surface, province, moved) &&
                Clear(surface, layout, province, moved)) {
                best = at;
                bestDistance = distance;
            }
        }
    }
    return best;
}

std::vector<std::pair<int, MapRect>> PlaceLabels(const MapSurface& surface,
                                                 const MarkerLayout& layout) {
    MapSurface placed = surface;
    for (auto& [province, box] : placed.labels) {
        // Only labels covered by an icon, of any province, are moved; all others stay as drawn.
        const bool covered =
            std::any_of(layout.icons.begin(), layout.icons.end(), [&box](const PlacedIcon& icon) {
                return OverlapArea(box, IconRect(icon.topLeft)) > 0;
            });
        if (!covered) {
            continue;
        }
        // Later labels make room around the ones already moved.
        if (const auto room = RoomForLabel(placed, layout, province)) {
            // The box is replaced in the copy, so the following labels see it in its new place.
            box = Moved(box, *room);
        }
    }
    return placed.labels;
}

}  // namespace envoy
