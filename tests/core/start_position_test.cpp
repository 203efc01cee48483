/*
 * Checks the start position that a new document builds from the data files: province numbering,
 * names and terrain, the supply centres with their first owners, the units, and the neighbour
 * lists. The StartPosition fixture creates the document with the built data files and calls
 * OnNewDocument with a fake platform before each test, stopping the test if that fails. Neighbour
 * checks go through FullNeighbours so that Saint Petersburg is tested with an army's neighbours.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "fakes/fixtures.h"
#include "game/consistency.h"

namespace envoy {
namespace {

// The neighbour list a province has with an army in it (the stored list of Saint Petersburg is
// its south coast, because the start position has a fleet there).
std::vector<int> FullNeighbours(const GameState& g, int p) {
    // The six entries are checked again below, next to a stored count of 3, so a change to either
    // list shows up there.
    if (p == kSaintPetersburg) {
        return {10, 57, 47, 59, 9, 49};
    }
    const auto& r = g.m_provinces[p];
    return {r.adj.begin(), r.adj.begin() + r.adjCount};
}

class StartPosition : public ::testing::Test {
protected:
    testing::FakePlatform platform;
    CEnvoyDoc doc{testing::BuildDataFiles()};
    void SetUp() override { ASSERT_TRUE(doc.OnNewDocument(platform)); }
};

// A count of 75 distinct abbreviations means no two provinces share one. The first
// kLandProvinceCount numbers are land and the rest water, and a new game opens in spring 1901 with
// nothing pending.
TEST_F(StartPosition, NumberingAndTerrain) {
    std::set<std::string> abbrevs;
    for (int p = 1; p <= kProvinceCount; ++p) {
        const auto& r = doc.m_provinces[p];
        EXPECT_EQ(r.abbrev.size(), 3u) << p;
        EXPECT_TRUE(std::isupper(static_cast<unsigned char>(r.abbrev[0]))) << p;
        abbrevs.insert(r.abbrev);
        EXPECT_EQ(r.terrain, p <= kLandProvinceCount ? kLand : kWater) << p;
        EXPECT_EQ(r.standoff, 0);
    }
    EXPECT_EQ(abbrevs.size(), 75u);
    for (auto [p, name] : {std::pair{1, "Syr"},
                           {11, "StP"},
                           {14, "Rom"},
                           {43, "Bul"},
                           {53, "Spa"},
                           {55, "NAf"},
                           {62, "Nth"},
                           {75, "Bla"}}) {
        EXPECT_EQ(doc.m_provinces[p].abbrev, name);
    }
    EXPECT_EQ(doc.m_season, kSpring);
    EXPECT_EQ(doc.m_year, 1901);
    EXPECT_EQ(doc.m_retreatCount + doc.m_buildCount + doc.m_disbandCount + doc.m_orderLineCount, 0);
    // Index 0 is empty so that each name sits at its power number, from 1 to kPowerCount.
    const char* names[] = {"",        "Turkey", "Russia",  "Italy",
                           "Germany", "France", "England", "Austria"};
    for (int p = 1; p <= kPowerCount; ++p) {
        EXPECT_EQ(doc.m_powers[p].name, names[p]);
    }
}

TEST_F(StartPosition, SupplyCentresAndOwnership) {
    const std::set<int> centres = {3,  4,  5,  6,  8,  9,  11, 12, 14, 16, 18, 21,
                                   23, 24, 27, 28, 30, 33, 34, 36, 38, 39, 42, 43,
                                   44, 46, 48, 49, 50, 51, 52, 53, 54, 56};
    int neutral = 0;
    // Indexed by owner; index 0 collects unowned and empty provinces, so only indices 1 to
    // kPowerCount are compared.
    std::array<int, kPowerCount + 1> owned{};
    std::array<int, kPowerCount + 1> units{};
    for (int p = 1; p <= kProvinceCount; ++p) {
        const auto& r = doc.m_provinces[p];
        EXPECT_EQ(r.IsSupplyCentre(), centres.count(p) == 1) << p;
        EXPECT_EQ(r.scOwner, r.HomePower()) << p;
        neutral += r.scInfo == 1;
        ++owned[r.scOwner];
        EXPECT_EQ(r.unitOwner == 0, r.unitType == kNoUnit) << p;
        ++units[r.unitOwner];
    }
    EXPECT_EQ(neutral, 12);
    EXPECT_EQ(FindInconsistencies(doc), std::vector<std::string>{});
    for (int p = 1; p <= kPowerCount; ++p) {
        EXPECT_EQ(doc.m_powers[p].scCount, owned[p]);
        EXPECT_EQ(doc.m_powers[p].unitCount, units[p]);
        // Power 2 starts with four units, every other power with three.
        EXPECT_EQ(units[p], p == 2 ? 4 : 3);
    }
    const auto unitAt = [this](const char* a) {
        const auto& r = doc.m_provinces[doc.FindProvince(a)];
        return std::pair{r.unitOwner, r.unitType};
    };
    EXPECT_EQ(unitAt("StP"), std::pair(2, 2));
    EXPECT_EQ(unitAt("Tri"), std::pair(7, 2));
    EXPECT_EQ(unitAt("Liv"), std::pair(6, 1));
}

// Each list must have at most 11 entries and no duplicates, and every neighbour must list the
// province back.
TEST_F(StartPosition, NeighboursAreSymmetricAndFixedListsHold) {
    for (int p = 1; p <= kProvinceCount; ++p) {
        const auto list = FullNeighbours(doc, p);
        EXPECT_LE(list.size(), 11u);
        EXPECT_EQ(std::set<int>(list.begin(), list.end()).size(), list.size()) << p;
        for (int n : list) {
            const auto back = FullNeighbours(doc, n);
            EXPECT_NE(std::find(back.begin(), back.end(), p), back.end())
                << doc.m_provinces[p].abbrev << " - " << doc.m_provinces[n].abbrev;
        }
    }
    const auto list = [this](int p) { return FullNeighbours(doc, p); };
    EXPECT_EQ(list(kSaintPetersburg), (std::vector<int>{10, 57, 47, 59, 9, 49}));
    // The stored list keeps only 3 entries, so the 6 above must come from FullNeighbours.
    EXPECT_EQ(doc.m_provinces[kSaintPetersburg].adjCount, 3);
    EXPECT_EQ(list(kBulgaria), (std::vector<int>{46, 44, 42, 74, 5, 75}));
    EXPECT_EQ(list(kSpain), (std::vector<int>{54, 67, 68, 69, 24, 25}));
}

// Being neighbours is not enough for a fleet: each pair must be adjacent, and ShareCoast decides
// whether a fleet may pass. Rom and Ven, for example, touch yet share no coast.
TEST_F(StartPosition, FleetsBetweenLandNeedACommonCoast) {
    // Pairs that a player knows by heart: neighbours by land, and whether a fleet may pass.
    struct Case {
        const char* from;
        const char* to;
        bool fleetMayPass;
    };
    const Case cases[] = {{"Rom", "Ven", false}, {"Apu", "Rom", false}, {"Kie", "Den", true},
                          {"Ber", "Kie", true},  {"Liv", "Edi", false}, {"Gas", "Mar", false},
                          {"Nap", "Apu", true},  {"Pie", "Mar", true},  {"Con", "Smy", true}};
    for (const auto& c : cases) {
        const int a = doc.FindProvince(c.from);
        const int b = doc.FindProvince(c.to);
        EXPECT_TRUE(doc.IsAdjacent(a, b)) << c.from << c.to;
        EXPECT_EQ(doc.ShareCoast(a, b), c.fleetMayPass) << c.from << c.to;
    }
}

}  // namespace
}  // namespace envoy
