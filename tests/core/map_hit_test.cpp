/*
 * Checks how a point on the map is turned into a province: ProvinceRegions::ProvinceAt gives a
 * province number (0 for none), and the view's ProvinceAtPoint gives its abbreviation (empty for
 * none). Where outlines overlap, the lower province number wins. Once FillPixelTable has run on
 * built regions, its answers must match a plain search through the outlines at every pixel,
 * including pixels beyond the picture. OnInitialUpdate keeps the outlines but sets the unit points
 * again.
 */
#include <gtest/gtest.h>

#include "fakes/fixtures.h"
#include "map/province_regions.h"

namespace envoy {
namespace {

// Both squares contain (15,15), and province 3 wins over 5 because its number is lower. (25,5)
// lies inside neither square, so the result is 0.
TEST(MapHitTest, OverlappingOutlinesGoToTheLowerIndex) {
    ProvinceRegions regions;
    regions.SetPolygon(5, {{0, 0}, {20, 0}, {20, 20}, {0, 20}});
    regions.SetPolygon(3, {{10, 10}, {30, 10}, {30, 30}, {10, 30}});
    EXPECT_EQ(regions.ProvinceAt(15, 15), 3);
    EXPECT_EQ(regions.ProvinceAt(5, 5), 5);
    EXPECT_EQ(regions.ProvinceAt(25, 25), 3);
    EXPECT_EQ(regions.ProvinceAt(25, 5), 0);
}

TEST(MapHitTest, PointsOffEveryOutlineFindNoProvince) {
    testing::ViewFixture f;
    // The points lie left of, right of, below and well beyond the picture, and each gives the
    // empty abbreviation.
    for (const auto& [x, y] : {std::pair{-5, 10}, {700, 300}, {300, 650}, {10000, 10000}}) {
        EXPECT_EQ(f.view.ProvinceAtPoint(x, y), "") << x << "," << y;
    }
    // The rough outlines leave gaps along some coasts, which belong to nobody.
    int gaps = 0;
    // Every third pixel is sampled in each direction, which is enough to find at least one
    // uncovered pixel.
    for (int y = 0; y < kMapHeight; y += 3) {
        for (int x = 0; x < kMapWidth; x += 3) {
            gaps += f.view.ProvinceAtPoint(x, y).empty() ? 1 : 0;
        }
    }
    EXPECT_GT(gaps, 0);
}

TEST(MapHitTest, TakingOverAnotherGameKeepsTheRegions) {
    testing::ViewFixture f;
    // The outline is copied and unitX is zeroed, so the test can show that OnInitialUpdate leaves
    // the outline as it was while writing the unit point again.
    const auto before = f.view.m_regions.Polygon(kSpain);
    f.view.m_provinces[kSpain].unitX = 0;
    f.view.OnInitialUpdate();
    EXPECT_EQ(f.view.m_regions.Polygon(kSpain), before);
    EXPECT_EQ(f.view.ProvinceAtPoint(100, 470), "Spa");
    // The unit points are set again each time.
    EXPECT_EQ(f.view.m_provinces[kSpain].unitX, 83);
}

}  // namespace
}  // namespace envoy

namespace envoy {
namespace {

// Regions with the outlines set and no pixel table: every point answered by the search.
ProvinceRegions SearchedRegions(const std::vector<std::vector<MapPoint>>& polygons) {
    // Index 0 is skipped because provinces are numbered from 1, so entry p becomes province p.
    // Entries left empty are still passed to SetPolygon.
    ProvinceRegions regions;
    for (std::size_t p = 1; p < polygons.size(); ++p) {
        regions.SetPolygon(static_cast<int>(p), polygons[p]);
    }
    return regions;
}

// Compares the view's regions after FillPixelTable with a copy that has the same outlines and no
// table. It covers the picture plus a two-pixel margin on every side, on every other row, and the
// return ends the test after 10 differences so the output stays short.
TEST(MapHitTest, ThePixelTableAnswersAsTheSearchThroughTheOutlines) {
    testing::ViewFixture f;
    std::vector<std::vector<MapPoint>> outlines(kProvinceCount + 1);
    for (int p = 1; p <= kProvinceCount; ++p) {
        outlines[p] = f.view.m_regions.Polygon(p);
    }
    const auto searched = SearchedRegions(outlines);
    // The view's regions must already be built before the table is filled.
    ASSERT_TRUE(f.view.m_regions.IsBuilt());
    f.view.m_regions.FillPixelTable();
    ASSERT_TRUE(f.view.m_regions.HasPixelTable());
    int differences = 0;
    for (int y = -2; y < kMapHeight + 2; y += 2) {
        for (int x = -2; x < kMapWidth + 2; ++x) {
            if (f.view.m_regions.ProvinceAt(x, y) != searched.ProvinceAt(x, y)) {
                ADD_FAILURE_AT(__FILE__, __LINE__) << x << "," << y;
                if (++differences == 10) {
                    return;
                }
            }
        }
    }
}

// Province 7 is a strip reaching 40 pixels past both sides of the picture. Polygon 9 has slanted
// edges.
TEST(MapHitTest, TheTableKeepsTheFirstOfOverlappingOutlinesAndEdgesOnPixelCentres) {
    // Overlaps, an outline beyond the picture, and edges through pixel centres (x + 0.5).
    std::vector<std::vector<MapPoint>> polygons(kProvinceCount + 1);
    polygons[5] = {{0, 0}, {20, 0}, {20, 20}, {0, 20}};
    polygons[3] = {{10, 10}, {30, 10}, {30, 30}, {10, 30}};
    polygons[7] = {{-40, 100}, {kMapWidth + 40, 100}, {kMapWidth + 40, 103}, {-40, 103}};
    polygons[9] = {{41, 41}, {61, 43}, {43, 61}};
    polygons[11] = {{10, 50}, {12, 52}, {30, 52}, {30, 50}};  // crosses y = 50.5 at x = 10.5
    auto built = SearchedRegions(polygons);
    // SearchedRegions does not mark its result as built, so MarkBuilt is called first to let
    // FillPixelTable produce a table.
    built.MarkBuilt();
    built.FillPixelTable();
    ASSERT_TRUE(built.HasPixelTable());
    const auto searched = SearchedRegions(polygons);
    for (int y = -5; y < 110; ++y) {
        for (int x = -45; x < 70; ++x) {
            ASSERT_EQ(built.ProvinceAt(x, y), searched.ProvinceAt(x, y)) << x << "," << y;
        }
    }
    EXPECT_EQ(built.ProvinceAt(15, 15), 3);
    // The pixel centre (10.5, 50.5) lies exactly on polygon 11's slanted edge and counts as
    // inside. The centre of pixel 9 falls left of the edge, so that pixel finds nothing.
    EXPECT_EQ(built.ProvinceAt(10, 50), 11);
    EXPECT_EQ(built.ProvinceAt(9, 50), 0);
    EXPECT_EQ(built.ProvinceAt(kMapWidth - 1, 101), 7);
    // A point beyond the picture's right edge still finds the strip, so answers outside the table
    // agree with the search.
    EXPECT_EQ(built.ProvinceAt(kMapWidth + 10, 101), 7);
}

}  // namespace
}  // namespace envoy
