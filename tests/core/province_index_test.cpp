/*
 * Checks that ProvinceIndex finds the same province as a plain search through the abbreviations.
 * It covers the real map, unknown and near-miss names, duplicate names, and names changed after
 * the index was built.
 */
#include <gtest/gtest.h>

#include "fakes/fixtures.h"
#include "game/province_index.h"

namespace envoy {
namespace {

// The index must give exactly the search's answer, whatever the names are.
TEST(ProvinceIndex, AnswersAsTheSearchThroughTheNames) {
    testing::ViewFixture f;
    const GameState& game = f.view;
    for (int p = 1; p <= kProvinceCount; ++p) {
        const auto& name = game.m_provinces[p].abbrev;
        EXPECT_EQ(f.view.FindProvince(name), p) << name;
    }
    // Empty, unknown, prefix, trailing-space, longer and wrong-case names are checked against the
    // GameState search rather than fixed numbers. Whatever that search answers, the view must
    // answer the same.
    for (const char* name : {"", "Xyz", "Lo", "Lon ", "Lond", "lon", "LON"}) {
        EXPECT_EQ(f.view.FindProvince(name), game.FindProvince(name)) << '"' << name << '"';
    }
}

TEST(ProvinceIndex, FindsTheFirstOfEqualNamesAndNamesChangedSinceItWasBuilt) {
    GameState game;
    for (int p = 1; p <= kProvinceCount; ++p) {
        game.m_provinces[p].abbrev = "P" + std::to_string(p);
    }
    // Province 9 is named first, but province 4 is expected for "Dup": the lower number wins.
    // Province 31 is empty, so "" must find it.
    game.m_provinces[9].abbrev = "Dup";
    game.m_provinces[4].abbrev = "Dup";
    game.m_provinces[30].abbrev = "Long";
    game.m_provinces[31].abbrev = "";
    ProvinceIndex index;
    index.Build(game);
    // Province 12 is renamed and 13 takes its old name after Build, yet "New" gives 12, "P12"
    // gives 13 and "P13" gives 0. Find therefore goes by the names at call time. "P9" gives 0
    // because 9 is now Dup.
    game.m_provinces[12].abbrev = "New";  // renamed after the index was built
    game.m_provinces[13].abbrev = "P12";
    const struct {
        const char* name;
        int province;
    } cases[] = {
        {"Dup", 4},  {"P9", 0},  {"Long", 30}, {"", 31},  {"New", 12},
        {"P12", 13}, {"P13", 0}, {"P75", 75},  {"P1", 1}, {"P", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(index.Find(game, c.name), c.province) << '"' << c.name << '"';
        // Both the index and the plain search must give each expected number.
        EXPECT_EQ(game.FindProvince(c.name), c.province) << '"' << c.name << '"';
    }
}

}  // namespace
}  // namespace envoy
