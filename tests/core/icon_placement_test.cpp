// Where the unit icons and supply-centre markers stand on the map picture, over all 75
// provinces.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <sstream>
#include <vector>

#include "fakes/fixtures.h"
#include "map/icon_fit.h"
#include "map/map_geometry.h"
#include "map/map_tables.h"

namespace envoy {
namespace {

// Shares one parsed map and its raster across the suite, and gives each test a fresh view fixture
// for province names and click lookups.
class IconPlacement : public ::testing::Test {
protected:
    // Parses the map file once for every test. The raster is built from the geometry, so it must
    // come second.
    static void SetUpTestSuite() {
        std::ifstream in(std::string(ENVOY_SOURCE_DIR) + "/data/map/europe.txt");
        auto parse = ParseMapGeometry(in);
        ASSERT_TRUE(parse.geometry.has_value()) << parse.error;
        geometry = new MapGeometry(std::move(*parse.geometry));
        raster = new RegionRaster(*geometry);
    }
    // Frees in the reverse of the order of creation.
    static void TearDownTestSuite() {
        delete raster;
        delete geometry;
    }

    std::string Abbrev(int p) const { return fixture.view.m_provinces[p].abbrev; }
    // Region number as the raster reports it, the region's index plus one: the third region is 3.
    // An unknown name gives -1, which never matches a raster value.
    int RegionOf(int p) const {
        const auto* region = geometry->FindProvince(Abbrev(p));
        return region == nullptr ? -1 : static_cast<int>(region - geometry->regions.data()) + 1;
    }
    // Every place an icon can be drawn: each province's unit point and the other coast of the
    // three two-coast provinces.
    static std::vector<PlacedIcon> AllIcons() {
        std::vector<PlacedIcon> icons;
        for (int p = 1; p <= kProvinceCount; ++p) {
            icons.push_back({p, UnitPoints()[p]});
        }
        // The second coast of each of the three provinces with two coasts, keyed by the same
        // province number as its first.
        icons.push_back({kSaintPetersburg, {491, 184}});
        icons.push_back({kBulgaria, {441, 486}});
        icons.push_back({kSpain, {83, 418}});
        return icons;
    }

    testing::ViewFixture fixture;
    static MapGeometry* geometry;
    static RegionRaster* raster;
};
MapGeometry* IconPlacement::geometry = nullptr;
RegionRaster* IconPlacement::raster = nullptr;

// Checks each icon four ways: it stays inside the picture, its centre pixel is on its province, a
// click there selects the province, and at least 60% of its area is on it. The share for each icon
// and the worst one are printed and recorded.
TEST_F(IconPlacement, EveryIconStandsMostlyOnItsOwnProvince) {
    double worst = 1.0;
    std::string worstName;
    std::ostringstream shares;
    for (const auto& icon : AllIcons()) {
        const auto& name = Abbrev(icon.province);
        const MapRect rect = IconRect(icon.topLeft);
        EXPECT_TRUE(rect.left >= 0 && rect.top >= 0 && rect.right <= kMapWidth &&
                    rect.bottom <= kMapHeight)
            << name;
        // Integer halves: with an icon 20 wide at x 100, the centre column is 110.
        const int cx = icon.topLeft.x + kIconWidth / 2;
        const int cy = icon.topLeft.y + kIconHeight / 2;
        EXPECT_EQ(raster->At(cx, cy), RegionOf(icon.province))
            << name << " centre off its province";
        EXPECT_EQ(fixture.view.ProvinceAtPoint(cx, cy), name) << name << " centre clicks elsewhere";
        const double share = ShareOnRegion(*raster, RegionOf(icon.province), rect);
        shares << ' ' << name << ' ' << static_cast<int>(share * 100) << '%';
        if (share < worst) {
            worst = share;
            worstName = name;
        }
        // Where a province is hardly larger than an icon some of it must spill over.
        EXPECT_GE(share, 0.6) << name;
    }
    std::cout << "icon share on its own province:" << shares.str() << "\nworst: " << worstName
              << ' ' << static_cast<int>(worst * 100) << "%\n";
    // Stored in the test's XML output, so the worst share can be followed from run to run.
    RecordProperty("worst_share_percent", static_cast<int>(worst * 100));
}

TEST_F(IconPlacement, IconsOfDifferentProvincesDoNotOverlap) {
    const auto icons = AllIcons();
    // Pairs of province numbers whose icons overlap. All of them are listed before the test fails.
    const auto pairs = OverlappingIcons(icons);
    std::ostringstream names;
    for (const auto& [a, b] : pairs) {
        names << ' ' << Abbrev(a) << '/' << Abbrev(b);
    }
    std::cout << "overlapping icon pairs: " << pairs.size() << names.str() << '\n';
    RecordProperty("overlapping_pairs", static_cast<int>(pairs.size()));
    EXPECT_TRUE(pairs.empty()) << "overlapping:" << names.str();
}

// A marker may share a place with its own province's icon only where the province is too
// small to hold both apart; the marker is painted over the icon there.
TEST_F(IconPlacement, CentreMarkersStayClearOfIconsWhereTheProvinceAllows) {
    const auto icons = AllIcons();
    for (const auto& square : CentreSquares()) {
        const MapRect framed = FramedSquareRect(square.topLeft);
        for (const auto& icon : icons) {
            // A marker that touches no icon needs no further check.
            if (OverlapArea(framed, IconRect(icon.topLeft)) == 0) {
                continue;
            }
            EXPECT_EQ(icon.province, square.province)
                << "marker of " << Abbrev(square.province) << " under the icon of "
                << Abbrev(icon.province);
            // The share over the whole picture times the picture's pixel count is the province's
            // area in pixels. The overlap is allowed only while that area is under two icons.
            const MapRect whole{0, 0, kMapWidth, kMapHeight};
            const double area =
                ShareOnRegion(*raster, RegionOf(square.province), whole) * kMapWidth * kMapHeight;
            EXPECT_LT(area, 2 * kIconWidth * kIconHeight) << Abbrev(square.province);
        }
    }
}

}  // namespace
}  // namespace envoy
