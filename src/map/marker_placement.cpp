/*
 * Searches the picture pixel by pixel for places for unit icons and centre markers, scoring each
 * candidate by what it covers. PixelCounts turns a pixel mask into a summed-area table, so the
 * coverage of any rectangle costs four lookups. DepthMap gives each pixel its chamfer distance to
 * the nearest region change. PlaceIcons orders icons by province area and repeatedly asks
 * IconScorer::Best for each movable icon, writing results into the layout the scorer reads.
 * PlaceCentreSquares moves each clashing movable marker to the cheapest fully plain spot of its
 * province.
 */
#include "map/marker_placement.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <limits>
#include <numeric>
#include <utility>

namespace envoy {
namespace {

// Pixel counts of a mask over any rectangle in constant time.
class PixelCounts {
public:
    // The extra zero row and column make entry (x, y) the count of mask pixels left of x and above
    // y, built by inclusion–exclusion. For an all-true 2x2 mask, entry (2,2) = 1 + 2 + 2 - 1 = 4.
    explicit PixelCounts(const std::function<bool(int, int)>& inMask)
        : m_sums(static_cast<std::size_t>(kMapWidth + 1) * (kMapHeight + 1), 0) {
        for (int y = 0; y < kMapHeight; ++y) {
            for (int x = 0; x < kMapWidth; ++x) {
                m_sums[Index(x + 1, y + 1)] = (inMask(x, y) ? 1 : 0) + m_sums[Index(x, y + 1)] +
                                              m_sums[Index(x + 1, y)] - m_sums[Index(x, y)];
            }
        }
    }
    // The rectangle is half-open and must lie within 0..kMapWidth by 0..kMapHeight; nothing is
    // clipped. Rect {1,1,2,2} on the all-true 2x2 mask gives 4 - 2 - 2 + 1 = 1.
    int Count(const MapRect& r) const {
        return m_sums[Index(r.right, r.bottom)] - m_sums[Index(r.left, r.bottom)] -
               m_sums[Index(r.right, r.top)] + m_sums[Index(r.left, r.top)];
    }

private:
    static std::size_t Index(int x, int y) {
        return static_cast<std::size_t>(y) * (kMapWidth + 1) + static_cast<std::size_t>(x);
    }
    std::vector<int> m_sums;
};

// For each pixel, the distance (in thirds of a pixel, chamfer 3-4) to the nearest pixel of
// another region: how deep inside its province a point lies.
std::vector<int> DepthMap(const RegionRaster& raster) {
    constexpr int kFar = 1 << 20;
    std::vector<int> depth(static_cast<std::size_t>(kMapWidth) * kMapHeight, kFar);
    auto at = [&depth](int x, int y) -> int& {
        return depth[static_cast<std::size_t>(y) * kMapWidth + static_cast<std::size_t>(x)];
    };
    for (int y = 0; y < kMapHeight; ++y) {
        for (int x = 0; x < kMapWidth; ++x) {
            // Seeds at 0: the picture's edge and every pixel whose region differs from any of its
            // four neighbours. IsBorder checks right and below; the next two tests check left and
            // above.
            const bool edge = x == 0 || y == 0 || x == kMapWidth - 1 || y == kMapHeight - 1;
            if (edge || raster.IsBorder(x, y) ||
                (x > 0 && raster.At(x - 1, y) != raster.At(x, y)) ||
                (y > 0 && raster.At(x, y - 1) != raster.At(x, y))) {
                at(x, y) = 0;
            }
        }
    }
    // Each entry is dx, dy, cost, with 3 for a straight step and 4 for a diagonal. The forward
    // pass reads neighbours already visited; the backward pass mirrors them. Three straight steps
    // from a seed give 9; one diagonal plus one straight give 7.
    const std::array<std::array<int, 3>, 4> forward{
        {{-1, 0, 3}, {0, -1, 3}, {-1, -1, 4}, {1, -1, 4}}};
    for (int y = 0; y < kMapHeight; ++y) {
        for (int x = 0; x < kMapWidth; ++x) {
            for (const auto& [dx, dy, cost] : forward) {
                // dy is never positive here, so only the top edge needs checking in y.
                if (x + dx >= 0 && x + dx < kMapWidth && y + dy >= 0) {
                    at(x, y) = std::min(at(x, y), at(x + dx, y + dy) + cost);
                }
            }
        }
    }
    for (int y = kMapHeight - 1; y >= 0; --y) {
        for (int x = kMapWidth - 1; x >= 0; --x) {
            for (const auto& [dx, dy, cost] : forward) {
                // Mirrored offsets: -dy is never negative, so only the bottom edge needs checking.
                if (x - dx >= 0 && x - dx < kMapWidth && y - dy < kMapHeight) {
                    at(x, y) = std::min(at(x, y), at(x - dx, y - dy) + cost);
                }
            }
        }
    }
    return depth;
}

// The weights say what matters most: an icon on another icon hides a unit; on another
// province's label it hides that name; off its own province it points at the wrong place.
// An icon nearer another province's label than its own reads as that province's unit.
constexpr double kOutsidePixel = 1.0;
constexpr double kOtherLabelPixel = 6.0;
constexpr double kOwnLabelPixel = 2.0;
// A province hardly larger than two icons cannot hold one off its label; there the icon may
// cover its own label, which it stands for, rather than spill over the neighbours.
constexpr int kSmallProvince = 2 * kIconWidth * kIconHeight;
constexpr double kOwnLabelPixelInSmall = 0.5;
constexpr double kIconPixel = 20.0;
constexpr double kFixedMarkerPixel = 4.0;
constexpr double kMovableMarkerPixel = 0.5;
// A flat cost, not per pixel, as heavy as 150 icon pixels lying outside the province.
constexpr double kNearerOtherLabel = 150.0;
constexpr double kDepthBonus = 0.3;  // per third of a pixel, up to kDepthCap
constexpr int kDepthCap = 30;
constexpr double kDrift = 0.01;  // per pixel moved: of two equal places, the nearer one

class IconScorer {
public:
    // Depth and the label table are computed once here. Best still rebuilds its own-province table
    // on every call, a full pass over the picture.
    IconScorer(const MapSurface& surface, const MarkerLayout& layout, std::vector<int> areas)
        : m_surface(surface),
          m_layout(layout),
          m_areas(std::move(areas)),
          m_depth(DepthMap(surface.raster)),
          m_labels([&surface](int x, int y) {
              return std::any_of(
                  surface.labels.begin(), surface.labels.end(), [x, y](const auto& label) {
                      const MapRect& r = label.second;
                      return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
                  });
          }) {}

    // The best top-left point for icon i, with the other icons where they are now.
    MapPoint Best(std::size_t i) const {
        // A candidate needs its centre in the province's raster region and clicking to the
        // province. When none qualifies, the current place is returned. Strict < keeps the first
        // of equal costs in row order.
        const PlacedIcon& icon = m_layout.icons[i];
        const int region = m_surface.regionOf[icon.province];
        const PixelCounts own(
            [this, region](int x, int y) { return m_surface.raster.At(x, y) == region; });
        MapPoint best = icon.topLeft;
        double bestCost = std::numeric_limits<double>::max();
        for (int y = 0; y + kIconHeight <= kMapHeight; ++y) {
            for (int x = 0; x + kIconWidth <= kMapWidth; ++x) {
                const int cx = x + kIconWidth / 2;
                const int cy = y + kIconHeight / 2;
                if (m_surface.raster.At(cx, cy) != region ||
                    m_surface.clicks.ProvinceAt(cx, cy) != icon.province) {
                    continue;
                }
                const double cost = Cost(i, {x, y}, own);
                if (cost < bestCost) {
                    bestCost = cost;
                    best = {x, y};
                }
            }
        }
        return best;
    }

private:
    // Example: 10 pixels outside, 5 on another label, depth 40 capped to 30, moved 3 pixels,
    // nearest label its own: 10 + 30 - 9 + 0.03 = 31.03.
    double Cost(std::size_t i, MapPoint at, const PixelCounts& own) const {
        const int province = m_layout.icons[i].province;
        const MapRect rect = IconRect(at);
        const int outside = kIconWidth * kIconHeight - own.Count(rect);
        int ownLabel = 0;
        for (const auto& [p, box] : m_surface.labels) {
            ownLabel += p == province ? OverlapArea(rect, box) : 0;
        }
        const int otherLabel = m_labels.Count(rect) - ownLabel;
        int icons = 0;
        for (const auto& other : m_layout.icons) {
            // The province test skips the icon itself and any other icon of the same province.
            icons += other.province != province ? OverlapArea(rect, IconRect(other.topLeft)) : 0;
        }
        double markers = 0;
        // Fixed markers weigh 4 per pixel and movable ones 0.5, since PlaceCentreSquares can still
        // move the latter.
        for (std::size_t s = 0; s < m_layout.squares.size(); ++s) {
            markers += OverlapArea(rect, FramedSquareRect(m_layout.squares[s].topLeft)) *
                       (m_layout.squareFixed[s] ? kFixedMarkerPixel : kMovableMarkerPixel);
        }
        // Depth is sampled at the icon centre. Beyond 30 thirds, that is 10 pixels deep, going
        // deeper gains nothing.
        const int depth = m_depth[static_cast<std::size_t>(at.y + kIconHeight / 2) * kMapWidth +
                                  static_cast<std::size_t>(at.x + kIconWidth / 2)];
        const double ownLabelWeight =
            m_areas[province] < kSmallProvince ? kOwnLabelPixelInSmall : kOwnLabelPixel;
        // kNearerOtherLabel is added unless NearestLabel gives back this province.
        const double nearer =
            NearestLabel(m_surface.labels, at) == province ? 0.0 : kNearerOtherLabel;
        const MapPoint from = m_layout.icons[i].topLeft;
        // Manhattan distance from where the icon stands when Best is called.
        const int drift = std::abs(at.x - from.x) + std::abs(at.y - from.y);
        return kOutsidePixel * outside + kOtherLabelPixel * otherLabel + ownLabelWeight * ownLabel +
               kIconPixel * icons + markers - kDepthBonus * std::min(depth, kDepthCap) +
               kDrift * drift + nearer;
    }

    const MapSurface& m_surface;
    const MarkerLayout& m_layout;
    std::vector<int> m_areas;  // pixels of each province on the picture
    std::vector<int> m_depth;
    PixelCounts m_labels;
};

}  // namespace

void PlaceIcons(const MapSurface& surface, MarkerLayout& layout) {
    // Small provinces first: they have the fewest places to go.
    std::vector<std::size_t> order(layout.icons.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Counts, for each province, the pixels carrying its raster region number.
    std::vector<int> area(kProvinceCount + 1, 0);
    for (int y = 0; y < kMapHeight; ++y) {
        for (int x = 0; x < kMapWidth; ++x) {
            for (int p = 1; p <= kProvinceCount; ++p) {
                area[p] += surface.regionOf[p] == surface.raster.At(x, y) ? 1 : 0;
            }
        }
    }
    // stable_sort keeps the original order among equal areas, so runs are repeatable.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return area[layout.icons[a].province] < area[layout.icons[b].province];
    });
    // The scorer holds a reference to the layout, so moves written below are seen by later Best
    // calls, even within the same round.
    const IconScorer scorer(surface, layout, area);
    // At most 12 rounds. If icons still move after that, the last round's places stand.
    constexpr int kMaxRounds = 12;
    for (int round = 0; round < kMaxRounds; ++round) {
        bool moved = false;
        for (const std::size_t i : order) {
            if (layout.iconFixed[i]) {
                continue;
            }
            const MapPoint best = scorer.Best(i);
            moved = moved || !(best == layout.icons[i].topLeft);
            layout.icons[i].topLeft = best;
        }
        if (!moved) {
            return;
        }
    }
}

void PlaceCentreSquares(const MapSurface& surface, MarkerLayout& layout) {
    const PixelCounts labels([&surface](int x, int y) {
        return std::any_of(surface.labels.begin(), surface.labels.end(), [x, y](const auto& l) {
            return x >= l.second.left && x < l.second.right && y >= l.second.top &&
                   y < l.second.bottom;
        });
    });
    // A marker is painted over an icon, so covering one hides more than covering a label.
    auto clash = [&](MapPoint at) {
        const MapRect framed = FramedSquareRect(at);
        int pixels = labels.Count(framed);
        for (const auto& icon : layout.icons) {
            pixels += 3 * OverlapArea(framed, IconRect(icon.topLeft));
        }
        return pixels;
    };
    for (std::size_t s = 0; s < layout.squares.size(); ++s) {
        CentreSquare& square = layout.squares[s];
        // Markers already clear of icons and labels stay where they are.
        if (layout.squareFixed[s] || clash(square.topLeft) == 0) {
            continue;
        }
        const int region = surface.regionOf[square.province];
        const PixelCounts plain([&surface, region](int x, int y) {
            return surface.raster.At(x, y) == region && !surface.raster.IsBorder(x, y);
        });
        // The loop bounds keep x - 1 and x + size + 1 on the picture, matching a framed area of
        // (size + 2) squared. A candidate must cover only non-border pixels of its own region.
        const int framedArea = (kCentreMarkerSize + 2) * (kCentreMarkerSize + 2);
        MapPoint best = square.topLeft;
        double bestCost = std::numeric_limits<double>::max();
        for (int y = 1; y + kCentreMarkerSize + 1 <= kMapHeight; ++y) {
            for (int x = 1; x + kCentreMarkerSize + 1 <= kMapWidth; ++x) {
                const int half = kCentreMarkerSize / 2;
                if (plain.Count(FramedSquareRect({x, y})) != framedArea ||
                    surface.clicks.ProvinceAt(x + half, y + half) != square.province) {
                    continue;
                }
                const int drift = std::abs(x - square.topLeft.x) + std::abs(y - square.topLeft.y);
                // The factor 10 makes any clash outweigh up to 1000 pixels of drift, so a clear
                // spot wins over a nearer one. Without a candidate the marker stays.
                const double cost = 10.0 * clash({x, y}) + kDrift * drift;
                if (cost < bestCost) {
                    bestCost = cost;
                    best = {x, y};
                }
            }
        }
        square.topLeft = best;
    }
}

}  // namespace envoy
