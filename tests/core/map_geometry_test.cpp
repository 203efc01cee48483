/*
 * Checks the map picture's description against the start position: every province is described
 * once, the regions cover each pixel exactly once, the borders drawn between provinces together
 * with the listed straits are exactly the neighbour pairs, and each label lies inside its
 * province. The start position, the geometry and a raster built from it are loaded once for the
 * whole suite and shared by every test through static pointers. The raster must be built after the
 * geometry it reads.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>

#include "game/start_position_source.h"
#include "map/map_geometry.h"

namespace envoy {
namespace {

const std::string kSourceDir = ENVOY_SOURCE_DIR;

// Throws on a parse error, so a broken data file fails the suite's setup rather than each test on
// its own.
GameState LoadStart() {
    std::ifstream in(kSourceDir + "/data/start_position.txt");
    auto parse = ParseStartPosition(in);
    if (!parse.state) {
        throw std::runtime_error(parse.error);
    }
    // The stored list of Saint Petersburg is its south coast; the map shows the whole province.
    auto& stp = parse.state->m_provinces[kSaintPetersburg];
    // Six neighbours of the whole province. They overwrite the first six entries of the list, and
    // adjCount below limits every read to them.
    const int all[] = {10, 57, 47, 59, 9, 49};
    std::copy(std::begin(all), std::end(all), stp.adj.begin());
    stp.adjCount = 6;
    return *parse.state;
}

MapGeometry LoadGeometry() {
    std::ifstream in(kSourceDir + "/data/map/europe.txt");
    auto parse = ParseMapGeometry(in);
    if (!parse.geometry) {
        throw std::runtime_error(parse.error);
    }
    return *parse.geometry;
}

class MapGeometrySource : public ::testing::Test {
protected:
    // Order matters: the raster is built from the geometry, so the geometry must already be
    // loaded.
    static void SetUpTestSuite() {
        start = new GameState(LoadStart());
        geometry = new MapGeometry(LoadGeometry());
        raster = new RegionRaster(*geometry);
    }
    // Frees in the reverse of the order of creation.
    static void TearDownTestSuite() {
        delete raster;
        delete geometry;
        delete start;
    }
    // Region number in the raster (index plus one) of a province.
    static int RegionOf(int province) {
        const auto* region = geometry->FindProvince(start->m_provinces[province].abbrev);
        // A name missing from the geometry gives 0, the same value the raster uses for an
        // uncovered pixel.
        return region == nullptr ? 0 : static_cast<int>(region - geometry->regions.data()) + 1;
    }
    // Maps a raster region number back to a province number, giving 0 for an uncovered pixel or
    // for a region that is not a province.
    static int ProvinceOfRegion(int region) {
        if (region == 0 || !geometry->regions[region - 1].isProvince) {
            return 0;
        }
        return start->FindProvince(geometry->regions[region - 1].name);
    }
    static GameState* start;
    static MapGeometry* geometry;
    static RegionRaster* raster;
};
GameState* MapGeometrySource::start = nullptr;
MapGeometry* MapGeometrySource::geometry = nullptr;
RegionRaster* MapGeometrySource::raster = nullptr;

TEST_F(MapGeometrySource, DescribesEveryProvinceOnce) {
    int provinces = 0;
    for (const auto& region : geometry->regions) {
        if (region.isProvince) {
            ++provinces;
            EXPECT_NE(start->FindProvince(region.name), 0) << region.name;
        }
    }
    EXPECT_EQ(provinces, kProvinceCount);
}

TEST_F(MapGeometrySource, RegionsTileThePictureWithoutGapsOrOverlaps) {
    // Overlaps are counted by the raster itself; gaps are counted here by testing every pixel for
    // region 0.
    EXPECT_EQ(raster->OverlapCount(), 0);
    int uncovered = 0;
    for (int y = 0; y < kMapHeight; ++y) {
        for (int x = 0; x < kMapWidth; ++x) {
            uncovered += raster->At(x, y) == 0 ? 1 : 0;
        }
    }
    EXPECT_EQ(uncovered, 0);
}

TEST_F(MapGeometrySource, BordersAgreeWithTheNeighbourLists) {
    std::set<std::pair<int, int>> drawn;
    // Regions that are not provinces are dropped. minmax puts each pair as (smaller, larger), so
    // the pair (5, 3) and the pair (3, 5) become the same key.
    for (const auto& [a, b] : raster->TouchingPairs()) {
        const int pa = ProvinceOfRegion(a);
        const int pb = ProvinceOfRegion(b);
        if (pa != 0 && pb != 0) {
            drawn.insert(std::minmax(pa, pb));
        }
    }
    // Straits join provinces that share no drawn border, and they count as a border here.
    for (const auto& [a, b] : geometry->straits) {
        drawn.insert(std::minmax(start->FindProvince(a), start->FindProvince(b)));
    }
    for (int p = 1; p <= kProvinceCount; ++p) {
        const auto& r = start->m_provinces[p];
        // Starting q above p checks each unordered pair once, and the message names which side is
        // missing.
        for (int q = p + 1; q <= kProvinceCount; ++q) {
            const bool listed = std::find(r.adj.begin(), r.adj.begin() + r.adjCount, q) !=
                                r.adj.begin() + r.adjCount;
            EXPECT_EQ(drawn.count({p, q}) == 1, listed)
                << r.abbrev << " and " << start->m_provinces[q].abbrev
                << (listed ? " are neighbours but share no border"
                           : " share a border but are not neighbours");
        }
    }
}

TEST_F(MapGeometrySource, LabelsLieInsideTheirProvinces) {
    for (const auto& region : geometry->regions) {
        if (region.isProvince) {
            EXPECT_TRUE(PolygonContainsPixel(region.border, region.labelAt.x, region.labelAt.y))
                << region.name;
        }
    }
}

}  // namespace
}  // namespace envoy
