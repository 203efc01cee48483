/*
 * Checks the fixed map tables (unit icon points, supply-centre squares and province outlines),
 * first against literal values and then against the geometry parsed from data/map/europe.txt.
 * MapTablesOnTheMap loads that geometry and builds its RegionRaster once for the whole suite, and
 * every test shares them as statics. Each test's ViewFixture supplies the province abbreviations
 * and the view's ProvinceAtPoint. An icon centre, a centre square or a label must land on its own
 * province twice over: through a click on the view and in the raster of the picture. Each outline
 * must mostly cover its own province.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <vector>

#include "fakes/fixtures.h"
#include "map/map_geometry.h"
#include "map/map_tables.h"

namespace envoy {
namespace {

// The path is built from ENVOY_SOURCE_DIR. When parsing yields no geometry, the parser's error
// text is thrown as std::runtime_error.
MapGeometry LoadGeometry() {
    std::ifstream in(std::string(ENVOY_SOURCE_DIR) + "/data/map/europe.txt");
    auto parse = ParseMapGeometry(in);
    if (!parse.geometry) {
        throw std::runtime_error(parse.error);
    }
    return *parse.geometry;
}

// Copies the outline into a vector so it can be compared with vector literals.
std::vector<MapPoint> Outline(int province) {
    const auto outline = ProvinceOutline(province);
    return {outline.begin(), outline.end()};
}

// Spot-checks chosen rows of each table. The centre squares are searched for instead of indexed,
// so only their presence is checked, not their position.
TEST(MapTables, TellingRowsAreTakenAsGiven) {
    const auto& points = UnitPoints();
    EXPECT_EQ(points[1], (MapPoint{612, 584}));
    EXPECT_EQ(points[11], (MapPoint{536, 109}));
    EXPECT_EQ(points[43], (MapPoint{454, 465}));
    EXPECT_EQ(points[53], (MapPoint{74, 495}));
    EXPECT_EQ(points[57], (MapPoint{515, 6}));
    EXPECT_EQ(points[75], (MapPoint{504, 449}));

    std::vector<std::pair<int, MapPoint>> squares;
    for (const auto& square : CentreSquares()) {
        squares.emplace_back(square.province, square.topLeft);
    }
    for (const auto& expected : std::vector<std::pair<int, MapPoint>>{{3, {567, 532}},
                                                                      {11, {527, 173}},
                                                                      {53, {95, 455}},
                                                                      {54, {24, 452}},
                                                                      {56, {250, 556}}}) {
        EXPECT_NE(std::find(squares.begin(), squares.end(), expected), squares.end())
            << expected.first;
    }

    EXPECT_EQ(Outline(1), (std::vector<MapPoint>{{604, 563}, {602, 609}, {663, 609}, {663, 542}}));
    EXPECT_EQ(Outline(11), (std::vector<MapPoint>{{471, 35},
                                                  {489, 142},
                                                  {478, 251},
                                                  {521, 239},
                                                  {534, 202},
                                                  {625, 139},
                                                  {665, 152},
                                                  {665, 1},
                                                  {623, 1},
                                                  {521, 130},
                                                  {480, 65},
                                                  {537, 59}}));
    EXPECT_EQ(Outline(53), (std::vector<MapPoint>{
                               {54, 385}, {47, 405}, {76, 421}, {41, 490}, {95, 519}, {176, 453}}));
    EXPECT_EQ(Outline(57), (std::vector<MapPoint>{{434, 2}, {554, 59}, {614, 2}}));
}

TEST(MapTables, CentreSquaresCoverEachSupplyCentreOnce) {
    std::vector<int> provinces;
    for (const auto& square : CentreSquares()) {
        provinces.push_back(square.province);
    }
    // Provinces must appear in ascending order, 34 entries, with no repeats.
    EXPECT_EQ(provinces, (std::vector<int>{3,  4,  5,  6,  8,  9,  11, 12, 14, 16, 18, 21,
                                           23, 24, 27, 28, 30, 33, 34, 36, 38, 39, 42, 43,
                                           44, 46, 48, 49, 50, 51, 52, 53, 54, 56}));
}

// Each outline has 3 to 12 points within x 3..665 and y 1..610, and 391 points across all
// provinces in total. Numbers 0 and 76 lie outside the province range and give empty outlines.
TEST(MapTables, OutlinesAreSmallPolygonsWithinTheMap) {
    for (int p = 1; p <= kProvinceCount; ++p) {
        const auto outline = ProvinceOutline(p);
        EXPECT_GE(outline.size(), 3u) << p;
        EXPECT_LE(outline.size(), 12u) << p;
        for (const auto& point : outline) {
            EXPECT_TRUE(point.x >= 3 && point.x <= 665 && point.y >= 1 && point.y <= 610)
                << p << ": " << point.x << "," << point.y;
        }
    }
    std::size_t total = 0;
    for (int p = 1; p <= kProvinceCount; ++p) {
        total += ProvinceOutline(p).size();
    }
    EXPECT_EQ(total, 391u);
    EXPECT_TRUE(ProvinceOutline(0).empty());
    EXPECT_TRUE(ProvinceOutline(76).empty());
}

// The tables against the picture's geometry, through the view's own hit testing.
class MapTablesOnTheMap : public ::testing::Test {
protected:
    // The raster is built from the geometry, so the geometry is created first and deleted last.
    static void SetUpTestSuite() {
        geometry = new MapGeometry(LoadGeometry());
        raster = new RegionRaster(*geometry);
    }
    static void TearDownTestSuite() {
        delete raster;
        delete geometry;
    }
    // Matches the view's abbreviation against the parsed regions and throws when the picture has
    // no region by that name.
    const MapRegion& Region(int p) const {
        const auto* region = geometry->FindProvince(fixture.view.m_provinces[p].abbrev);
        if (region == nullptr) {
            throw std::runtime_error("no region");
        }
        return *region;
    }
    // The region number is its index in geometry->regions plus one, so regions[0] is number 1.
    // This is the numbering the raster's At is compared against.
    int RegionNumber(int p) const {
        return static_cast<int>(&Region(p) - geometry->regions.data()) + 1;
    }
    // Where a click at the point lands, and whether the picture shows the province there.
    void ExpectPointOf(int p, int x, int y, const char* what) const {
        const auto& abbrev = fixture.view.m_provinces[p].abbrev;
        EXPECT_EQ(fixture.view.ProvinceAtPoint(x, y), abbrev)
            << what << " of " << abbrev << " at " << x << "," << y;
        EXPECT_EQ(raster->At(x, y), RegionNumber(p))
            << what << " of " << abbrev << " at " << x << "," << y << " is not on it";
    }
    testing::ViewFixture fixture;
    static MapGeometry* geometry;
    static RegionRaster* raster;
};
// Static members need these definitions outside the class. They stay null until SetUpTestSuite
// runs.
MapGeometry* MapTablesOnTheMap::geometry = nullptr;
RegionRaster* MapTablesOnTheMap::raster = nullptr;

// Collects one icon per province plus the second coast of the three two-coast provinces.
TEST_F(MapTablesOnTheMap, EveryIconLiesInThePictureAndItsCentreFindsItsProvince) {
    std::vector<std::pair<int, MapPoint>> icons;
    for (int p = 1; p <= kProvinceCount; ++p) {
        icons.emplace_back(p, UnitPoints()[p]);
    }
    // The other coast of each two-coast province.
    icons.emplace_back(kSaintPetersburg, MapPoint{491, 184});
    icons.emplace_back(kBulgaria, MapPoint{441, 486});
    icons.emplace_back(kSpain, MapPoint{83, 418});
    for (const auto& [p, at] : icons) {
        // The whole icon rectangle must fit in the picture: its right edge may equal kMapWidth but
        // not pass it.
        EXPECT_TRUE(at.x >= 0 && at.y >= 0 && at.x + kIconWidth <= kMapWidth &&
                    at.y + kIconHeight <= kMapHeight)
            << p;
        ExpectPointOf(p, at.x + kIconWidth / 2, at.y + kIconHeight / 2, "icon centre");
    }
}

TEST_F(MapTablesOnTheMap, EveryCentreSquareLiesInsideItsProvince) {
    for (const auto& square : CentreSquares()) {
        const auto [x, y] = square.topLeft;
        // (x + 3, y + 3) lies inside the square. The loops then run from -1 to kCentreMarkerSize
        // inclusive, adding a one-pixel frame: a square of size 5 covers offsets 0..4, so offsets
        // -1..5 check 7 pixels each way.
        ExpectPointOf(square.province, x + 3, y + 3, "centre square");
        // The whole framed square stands on the province, clear of its borders.
        for (int dy = -1; dy <= kCentreMarkerSize; ++dy) {
            for (int dx = -1; dx <= kCentreMarkerSize; ++dx) {
                // ASSERT stops the test at the first pixel that is off the province or on a
                // border.
                ASSERT_EQ(raster->At(x + dx, y + dy), RegionNumber(square.province))
                    << square.province;
                ASSERT_FALSE(raster->IsBorder(x + dx, y + dy)) << square.province;
            }
        }
    }
}

TEST_F(MapTablesOnTheMap, EveryLabelFindsItsProvince) {
    for (int p = 1; p <= kProvinceCount; ++p) {
        // Label positions come from the parsed picture, not from the tables.
        const auto at = Region(p).labelAt;
        ExpectPointOf(p, at.x, at.y, "label");
    }
}

TEST_F(MapTablesOnTheMap, EveryOutlineLiesOverItsProvince) {
    // The outlines are rough, but most of what each one covers must be its own province.
    for (int p = 1; p <= kProvinceCount; ++p) {
        const auto outline = ProvinceOutline(p);
        // The bounding box comes from the extreme points. The loops are half-open, so the last
        // column and row are skipped.
        const auto [left, right] = std::minmax_element(
            outline.begin(), outline.end(), [](MapPoint a, MapPoint b) { return a.x < b.x; });
        const auto [top, bottom] = std::minmax_element(
            outline.begin(), outline.end(), [](MapPoint a, MapPoint b) { return a.y < b.y; });
        int inside = 0;
        int own = 0;
        for (int y = top->y; y < bottom->y; ++y) {
            for (int x = left->x; x < right->x; ++x) {
                if (PolygonContainsPixel(outline, x, y)) {
                    ++inside;
                    own += raster->At(x, y) == RegionNumber(p) ? 1 : 0;
                }
            }
        }
        // Guards the percentage below against division by zero.
        ASSERT_GT(inside, 0) << p;
        // Integer percent of covered pixels that the raster gives to this province. For example,
        // 170 of 200 gives 85, which just passes.
        EXPECT_GE(own * 100 / inside, 85) << fixture.view.m_provinces[p].abbrev;
    }
}

}  // namespace
}  // namespace envoy
