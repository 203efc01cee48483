// Who holds the land without supply centres: taken by the units that stand there, kept after they
// leave, saved beside the game, stepped through with Back and Forward, and left out (the game still
// opening) when the file's record of it cannot be trusted.
#include <gtest/gtest.h>

#include "fakes/year_fixture.h"
#include "game/archive.h"
#include "game/extension_block.h"
#include "game/file_io.h"
#include "game/game_file.h"
#include "game/land_holders.h"
#include "game/left_out.h"
#include "phases_fixture.h"

namespace envoy {
namespace {

constexpr int kRussia = 2;
constexpr int kAustria = 7;

TEST(TerritoryOwner, CentresByOwnerLandByUnitOrLastHolderWaterNever) {
    testing::ViewFixture f;
    auto& v = f.view;
    f.Place('R', kArmy, "Ukr");
    f.Place('E', kFleet, "Nth");
    v.m_landHolders.power[f.P("Gal")] = kAustria;
    v.m_landHolders.power[f.P("Ukr")] = kAustria;  // Russia's army stands there now

    struct Case {
        const char* province;
        int owner;
    };
    const Case cases[] = {
        {"Vie", kAustria},  // a home centre
        {"Bel", 0},         // a centre nobody owns yet
        {"Gal", kAustria},  // empty land, last held by Austria
        {"Ukr", kRussia},   // the unit standing there holds it
        {"Tyr", 0},         // land nobody has held
        {"Nth", 0},         // water, even with a fleet in it
        {"Bla", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TerritoryOwner(v, f.P(c.province)), c.owner) << c.province;
    }
    EXPECT_EQ(TerritoryOwner(v, 0), 0);
    EXPECT_EQ(TerritoryOwner(v, kProvinceCount + 1), 0);
}

class LandHoldersPlayed : public testing::YearFixture {
protected:
    int Holder(const LandHolders& holders, const char* province) const {
        return holders.power[f.P(province)];
    }
    // Austria takes Galicia in the spring; in the fall it moves on to the Ukraine and Russia's
    // army from Warsaw follows into Galicia.
    void PlayTheYear() {
        Season({"Vie - Gal"});
        afterSpring = f.doc.m_landHolders;
        Season({"Gal - Ukr", "War - Gal"});
        ASSERT_EQ(UnitAt("Gal"), "R A");
        ASSERT_EQ(UnitAt("Ukr"), "A A");
    }
    LandHolders afterSpring;
};

TEST_F(LandHoldersPlayed, UnitsTakeTheLandAndTheLastHolderKeepsIt) {
    EXPECT_TRUE(f.doc.m_landHolders.Empty());  // the start position: every unit on a centre
    PlayTheYear();
    EXPECT_EQ(Holder(afterSpring, "Gal"), kAustria);
    EXPECT_EQ(Holder(afterSpring, "Ukr"), 0);
    EXPECT_EQ(Holder(f.doc.m_landHolders, "Gal"), kRussia);
    EXPECT_EQ(Holder(f.doc.m_landHolders, "Ukr"), kAustria);
    EXPECT_EQ(v.m_landHolders, f.doc.m_landHolders);
    EXPECT_EQ(Holder(f.doc.m_landHolders, "War"),
              0);  // a centre keeps its owner in the game file only
}

TEST_F(LandHoldersPlayed, BackAndForwardBringTheHoldersOfEachStep) {
    PlayTheYear();
    const LandHolders end = f.doc.m_landHolders;
    v.OnBack();
    EXPECT_EQ(f.doc.m_landHolders, afterSpring);
    EXPECT_EQ(v.m_landHolders, afterSpring);
    v.OnBack();
    EXPECT_TRUE(v.m_landHolders.Empty());
    v.OnForward();
    v.OnForward();
    EXPECT_EQ(v.m_landHolders, end);
    EXPECT_EQ(f.doc.m_landHolders, end);
}

TEST_F(LandHoldersPlayed, SavedBesideTheGameAndReadBackWithItsHistory) {
    PlayTheYear();
    testing::TempGameFile file("envoy_land_holders");
    ASSERT_TRUE(f.doc.OnSaveDocument(file.path));
    const auto bytes = *ReadFileBytes(file.path);
    const auto game = WriteGameFile(f.doc);
    // The game part is what the plain format holds: readers that stop there see the same game.
    ASSERT_GT(bytes.size(), game.size());
    EXPECT_TRUE(std::equal(game.begin(), game.end(), bytes.begin()));

    testing::FakePlatform platform;
    CEnvoyDoc reopened(testing::BuildDataFiles());
    ASSERT_EQ(reopened.OnOpenDocument(file.path), OpenResult::Ok);
    EXPECT_FALSE(reopened.LeftOutOnOpen().Any());
    EXPECT_EQ(reopened.m_landHolders, f.doc.m_landHolders);
    CEnvoyView view(reopened, platform);
    view.OnInitialUpdate();
    EXPECT_EQ(view.m_landHolders, f.doc.m_landHolders);
    view.OnBack();
    EXPECT_EQ(view.m_landHolders, afterSpring);
}

TEST_F(LandHoldersPlayed, AFileWithoutTheRecordOpensWithTheUnitsHoldingTheirLand) {
    Season({"Vie - Gal"});
    testing::TempGameFile file("envoy_land_holders_plain");
    ASSERT_TRUE(
        WriteFileAtomically(file.path, WriteGameFile(f.doc)));  // as an older Envoy saved it
    CEnvoyDoc reopened(testing::BuildDataFiles());
    ASSERT_EQ(reopened.OnOpenDocument(file.path), OpenResult::Ok);
    EXPECT_FALSE(reopened.LeftOutOnOpen().Any());
    EXPECT_TRUE(reopened.m_landHolders.Empty());
    EXPECT_EQ(TerritoryOwner(reopened, f.P("Gal")), kAustria);
}

// A section as a later or a damaged writer might have left it: int32 values one after another.
std::vector<std::uint8_t> Section(std::initializer_list<int32> values) {
    ArchiveWriter out;
    for (const int32 value : values) {
        out.Int(value);
    }
    return std::move(out).Bytes();
}

TEST_F(LandHoldersPlayed, AnUntrustworthyRecordIsLeftOutAndTheGameOpens) {
    Season({"Vie - Gal"});
    const int gal = f.P("Gal");
    const int vie = f.P("Vie");
    const int nth = f.P("Nth");
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
    };
    auto trailing = Section({1, 1, gal, kAustria});
    trailing.push_back(0);
    auto cut = Section({1, 1, gal, kAustria});
    cut.pop_back();
    const Case cases[] = {
        {"garbage", {1, 2, 3}},
        {"empty", {}},
        {"a later version", Section({2, 1, gal, kAustria})},
        {"no holders", Section({1, 0})},
        {"more holders than provinces", Section({1, 76, gal, kAustria})},
        {"a count beyond the bytes", Section({1, 2, gal, kAustria})},
        {"province 0", Section({1, 1, 0, kAustria})},
        {"province 76", Section({1, 1, 76, kAustria})},
        {"a centre", Section({1, 1, vie, kAustria})},
        {"water", Section({1, 1, nth, kAustria})},
        {"power 0", Section({1, 1, gal, 0})},
        {"power 8", Section({1, 1, gal, 8})},
        {"a negative power", Section({1, 1, gal, -1})},
        {"a province twice", Section({1, 2, gal, kAustria, gal, kRussia})},
        {"a byte after it", trailing},
        {"cut short", cut},
    };
    testing::TempGameFile file("envoy_land_holders_bad");
    for (const auto& c : cases) {
        ExtensionBlock block;
        block.Set(kLandHoldersTag, c.bytes);
        block.Set("RULE", {1, 0, 0, 0});
        auto bytes = WriteGameFile(f.doc);
        const auto extra = WriteExtensionBlock(block);
        bytes.insert(bytes.end(), extra.begin(), extra.end());
        ASSERT_TRUE(WriteFileAtomically(file.path, bytes));

        CEnvoyDoc doc(testing::BuildDataFiles());
        ASSERT_EQ(doc.OnOpenDocument(file.path), OpenResult::Ok) << c.name;
        EXPECT_EQ(WriteGameFile(doc), WriteGameFile(f.doc)) << c.name;
        EXPECT_TRUE(doc.m_landHolders.Empty()) << c.name;
        EXPECT_EQ(LeftOutNotice(doc.LeftOutOnOpen()),
                  "The game's record of who last held the land could not be read and was left "
                  "out.")
            << c.name;
        // Saved again, the bad section is gone and the other one kept.
        ASSERT_TRUE(doc.OnSaveDocument(file.path));
        CEnvoyDoc again(testing::BuildDataFiles());
        ASSERT_EQ(again.OnOpenDocument(file.path), OpenResult::Ok) << c.name;
        EXPECT_FALSE(again.LeftOutOnOpen().Any()) << c.name;
        EXPECT_NE(again.Extensions().Find("RULE"), nullptr) << c.name;
    }
}

}  // namespace
}  // namespace envoy
