// Where the lines of drawn moves run: from icon edge to icon edge, long enough to be seen between
// any two neighbours of the map, and two moves against each other apart.
#include <gtest/gtest.h>

#include <cmath>
#include <iostream>

#include "fakes/fixtures.h"
#include "map/arrow_geometry.h"

namespace envoy {
namespace {

OverlayPoint Centre(const CEnvoyView& v, int p) {
    return {v.m_provinces[p].unitX + kIconWidth / 2.0, v.m_provinces[p].unitY + kIconHeight / 2.0};
}

// Whether the point lies on the icon centred at `centre` (its edge included).
bool OnIcon(OverlayPoint point, OverlayPoint centre) {
    return std::abs(point.x - centre.x) <= kIconWidth / 2.0 &&
           std::abs(point.y - centre.y) <= kIconHeight / 2.0;
}

OverlayPoint PointAlong(const ArrowPath& path, double t) {
    if (!path.curved) {
        return {path.from.x + (path.to.x - path.from.x) * t,
                path.from.y + (path.to.y - path.from.y) * t};
    }
    const double u = 1 - t;
    return {u * u * path.from.x + 2 * u * t * path.control.x + t * t * path.to.x,
            u * u * path.from.y + 2 * u * t * path.control.y + t * t * path.to.y};
}

TEST(IconEdge, TheLineLeavesTheIconJustBeyondItsEdge) {
    struct Case {
        OverlayPoint toward;
        OverlayPoint edge;
    };
    const double w = kIconWidth / 2.0 + kIconGap;
    const double h = kIconHeight / 2.0 + kIconGap;
    const Case cases[] = {
        {{200, 100}, {100 + w, 100}},  // right: through the short side
        {{0, 100}, {100 - w, 100}},
        {{100, 0}, {100, 100 - h}},  // up: through the long side
        {{100, 300}, {100, 100 + h}},
        {{100 + 4 * w, 100 + 4 * h}, {100 + w, 100 + h}},  // through the corner
        {{100, 100}, {100, 100}},                          // no way to go: the centre
    };
    for (const auto& c : cases) {
        const OverlayPoint got = IconEdgeToward({100, 100}, c.toward);
        EXPECT_NEAR(got.x, c.edge.x, 1e-9) << c.toward.x << ',' << c.toward.y;
        EXPECT_NEAR(got.y, c.edge.y, 1e-9) << c.toward.x << ',' << c.toward.y;
    }
}

// Every move between neighbours of the map, in both directions, as drawn between their icons.
TEST(MovePath, EveryMoveBetweenNeighboursIsSeenOutsideBothIcons) {
    testing::ViewFixture f;
    const auto& v = f.view;
    // How many would be short drawn straight from edge to edge, for the record.
    constexpr double kShort[] = {5, 10, 12, 15, 20};
    int shortStraight[std::size(kShort)] = {};
    int directions = 0;
    int bent = 0;
    double shortest = 1e9;
    for (int p = 1; p <= kProvinceCount; ++p) {
        const auto& r = v.m_provinces[p];
        for (int i = 0; i < r.adjCount; ++i) {
            const int q = r.adj[static_cast<std::size_t>(i)];
            if (q < 1 || q > kProvinceCount || q == p) {
                continue;
            }
            ++directions;
            const OverlayPoint from = Centre(v, p);
            const OverlayPoint to = Centre(v, q);
            const ArrowPath path = MovePath(from, to);
            const OverlayPoint a = IconEdgeToward(from, to);
            const OverlayPoint b = IconEdgeToward(to, from);
            const double along = ((b.x - a.x) * (to.x - from.x) + (b.y - a.y) * (to.y - from.y)) /
                                 std::hypot(to.x - from.x, to.y - from.y);
            for (std::size_t k = 0; k < std::size(kShort); ++k) {
                shortStraight[k] += along < kShort[k] ? 1 : 0;
            }
            bent += path.curved ? 1 : 0;
            const std::string name = r.abbrev + "-" + v.m_provinces[q].abbrev;
            const double length = PathLength(path);
            shortest = std::min(shortest, length);
            EXPECT_GE(length, kShortestArrow) << name;
            // Not a point of the line lies on either icon: it is all in sight.
            for (int step = 0; step <= 20; ++step) {
                const OverlayPoint at = PointAlong(path, step / 20.0);
                EXPECT_FALSE(OnIcon(at, from) || OnIcon(at, to)) << name << " at " << step;
            }
            // It leaves from the unit's side and arrives on the destination's.
            const auto nearer = [](OverlayPoint end, OverlayPoint x, OverlayPoint y) {
                return std::hypot(end.x - x.x, end.y - x.y) < std::hypot(end.x - y.x, end.y - y.y);
            };
            EXPECT_TRUE(nearer(path.from, from, to)) << name;
            EXPECT_TRUE(nearer(path.to, to, from)) << name;
        }
    }
    std::cout << directions << " directions, " << bent << " bent, shortest " << shortest
              << " px; straight from edge to edge under";
    for (std::size_t k = 0; k < std::size(kShort); ++k) {
        std::cout << ' ' << kShort[k] << " px: " << shortStraight[k] << ',';
    }
    std::cout << '\n';
    EXPECT_GT(directions, 400);
    EXPECT_GT(bent, 0);
}

TEST(MovePath, AMoveAgainstAnotherShiftedRightRunsApartFromIt) {
    struct Case {
        const char* name;
        OverlayPoint a;
        OverlayPoint b;
    };
    const Case cases[] = {
        {"far apart", {100, 100}, {220, 160}},
        {"side by side", {100, 100}, {134, 100}},  // bent: each to its own right
        {"one above the other", {100, 100}, {100, 124}},
    };
    for (const auto& c : cases) {
        ArrowPath there = MovePath(c.a, c.b);
        ArrowPath back = MovePath(c.b, c.a);
        if (!there.curved) {
            there = ShiftedRight(there, 4.0);
            back = ShiftedRight(back, 4.0);
        }
        const OverlayPoint m1 = PathMiddle(there);
        const OverlayPoint m2 = PathMiddle(back);
        EXPECT_GE(std::hypot(m1.x - m2.x, m1.y - m2.y), 7.9) << c.name;
        // The middle of a path lies on it.
        const OverlayPoint half = PointAlong(there, 0.5);
        EXPECT_NEAR(m1.x, half.x, 1e-9) << c.name;
        EXPECT_NEAR(m1.y, half.y, 1e-9) << c.name;
    }
}

}  // namespace
}  // namespace envoy
