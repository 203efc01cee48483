#include <gtest/gtest.h>

#include "fakes/fixtures.h"
#include "map/province_regions.h"

namespace envoy {
namespace {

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
    for (const auto& [x, y] : {std::pair{-5, 10}, {700, 300}, {300, 650}, {10000, 10000}}) {
        EXPECT_EQ(f.view.ProvinceAtPoint(x, y), "") << x << "," << y;
    }
    // The rough outlines leave gaps along some coasts, which belong to nobody.
    int gaps = 0;
    for (int y = 0; y < kMapHeight; y += 3) {
        for (int x = 0; x < kMapWidth; x += 3) {
            gaps += f.view.ProvinceAtPoint(x, y).empty() ? 1 : 0;
        }
    }
    EXPECT_GT(gaps, 0);
}

TEST(MapHitTest, TakingOverAnotherGameKeepsTheRegions) {
    testing::ViewFixture f;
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
