// What the standard rules change after the movement: retreats that happen at once, builds only
// in home centres still owned, and the rule set kept with the saved game.
#include <gtest/gtest.h>

#include "game/game_file.h"
#include "game/rule_set.h"
#include "phases_fixture.h"

namespace envoy {
namespace {

using testing::PhaseBoard;

// Power numbers for checks on unitOwner; they follow the power order of a new game, where Turkey
// is 1, Italy 3 and Austria 7.
constexpr int kTurkey = 1;
constexpr int kItaly = 3;
constexpr int kAustria = 7;

// Switches its game to the standard rules when it is built; tests on a plain PhaseBoard keep the
// classic rules a new game starts with.
struct StandardBoard : PhaseBoard {
    StandardBoard() { SetGameRules(f.doc, RuleSet::kStandard); }
};

TEST(StandardRetreats, UnitsRetreatingToOneProvinceAreAllDisbanded) {
    StandardBoard t;
    t.SetCounts('A', 3, 3);
    t.SetCounts('I', 3, 3);
    t.SetCounts('T', 3, 3);
    // Kept equal to the three unit counts, 3 + 3 + 3, so the 6 expected at the end is 9 less the
    // three disbanded units.
    t.v.m_unitTotal = 9;
    t.AddRetreat('A', kArmy, "Ser", {"Alb", "Bud"});
    t.AddRetreat('I', kFleet, "Ion", {"Alb", "Tun"});
    t.AddRetreat('T', kArmy, "Gre", {"Alb"});
    // Each Answer below gives the destination of the next unit prompted: Turkey's first, then
    // Italy's, then Austria's.
    t.v.NextPhasePrompt();

    t.Answer("Alb");  // Turkey's army arrives first ...
    EXPECT_EQ(t.Prov("Alb").unitOwner, kTurkey);
    t.Answer("Alb");  // ... Italy's fleet meets it there ...
    EXPECT_EQ(t.Prov("Alb").unitOwner, 0);
    t.Answer("Alb");  // ... and so does Austria's army, which finds the province empty.

    EXPECT_TRUE(t.ui.MessageTexts().empty()) << "no answer was refused";
    // There is one Results window per clash. The first opens when Italy's fleet meets Turkey's
    // army; the second opens when Austria's army enters the province that clash emptied.
    ASSERT_EQ(t.ui.textWindows.size(), 2u);
    EXPECT_EQ(t.ui.textWindows[0].title, "Results");
    EXPECT_EQ(t.ui.textWindows[0].text,
              "Two or more units retreated to Alb: all of them are disbanded.\r\n"
              "Turkey disbands the unit retreated to Alb\r\n"
              "Italy disbands unit in Ion\r\n");
    EXPECT_EQ(t.ui.textWindows[1].text,
              "Two or more units retreated to Alb: all of them are disbanded.\r\n"
              "Austria disbands unit in Ser\r\n");
    EXPECT_EQ(t.Prov("Alb").unitOwner, 0);
    for (const char power : {'A', 'I', 'T'}) {
        EXPECT_EQ(t.Power(power).unitCount, 2) << power;
    }
    EXPECT_EQ(t.v.m_unitTotal, 6);
    EXPECT_EQ(t.v.m_mode, EntryMode::kNewSeason);
    EXPECT_EQ(t.Prov("Alb").standoff, 0) << "the next season starts clean";
}

// In Fall the centres change hands with the retreats, but only once every retreat is answered.
// Turkey reaches Gre first, yet Gre stays unowned until Italy and Austria have clashed in Bul.
TEST(StandardRetreats, CentresChangeHandsOnlyAfterTheLastRetreat) {
    StandardBoard t;
    t.v.m_season = kFall;
    t.SetCounts('A', 3, 3);
    t.SetCounts('I', 3, 3);
    t.SetCounts('T', 3, 3);
    t.v.m_unitTotal = 9;
    t.Own('T', "Bul");
    t.AddRetreat('A', kArmy, "Ser", {"Bul", "Gre"});
    t.AddRetreat('I', kFleet, "Aeg", {"Bul"});
    t.AddRetreat('T', kArmy, "Con", {"Gre"});
    t.v.NextPhasePrompt();

    t.Answer("Gre");
    EXPECT_EQ(t.Prov("Gre").scOwner, 0) << "Greece waits for the other retreats";
    t.Answer("Bul");
    t.Answer("Bul");

    EXPECT_EQ(t.Prov("Gre").unitOwner, kTurkey);
    EXPECT_EQ(t.Prov("Gre").scOwner, kTurkey);
    EXPECT_EQ(t.Power('T').scCount, 4);
    EXPECT_EQ(t.Prov("Bul").unitOwner, 0);
    EXPECT_EQ(t.Prov("Bul").scOwner, kTurkey) << "the clash took nothing";
    // Turkey has a build owed (4 centres, 3 units); Austria and Italy one each (3 and 2).
    EXPECT_EQ(t.v.m_mode, EntryMode::kGetBuild);
    // Builds come out in power number order: Turkey 1, Italy 3, Austria 7.
    EXPECT_EQ(t.Builds(), (std::vector<int>{kTurkey, kItaly, kAustria}));
}

// Under the classic rules a second retreat into an occupied province is refused, and the player is
// asked whether it is a disband instead.
TEST(StandardRetreats, ClassicRefusesTheSecondRetreatToOneProvince) {
    PhaseBoard t;
    t.SetCounts('A', 3, 3);
    t.SetCounts('I', 3, 3);
    t.AddRetreat('A', kArmy, "Ser", {"Alb", "Bud"});
    t.AddRetreat('I', kFleet, "Ion", {"Alb"});
    t.v.NextPhasePrompt();
    t.Answer("Alb");
    // Answers no to that question, so Italy's fleet, which took Alb first, stays there.
    t.ui.answers = {false};
    t.Answer("Alb");
    EXPECT_EQ(t.ui.MessageTexts(), std::vector<std::string>{"Illegal Entry. Is this a Disband ?"});
    EXPECT_EQ(t.Prov("Alb").unitOwner, kItaly);
}

// Under the standard rules Russia builds in Warsaw only while Russia owns it; the classic rules
// allow the build even with Germany holding it. A refused build leaves a message, answered by the
// queued no.
TEST(StandardBuilds, OnlyInAHomeCentreThePowerOwns) {
    struct Case {
        RuleSet rules;
        char warsawOwner;
        bool built;
    };
    for (const auto& c : {Case{RuleSet::kStandard, 'G', false}, Case{RuleSet::kStandard, 'R', true},
                          Case{RuleSet::kClassic, 'G', true}}) {
        SCOPED_TRACE(std::string(RuleSetName(c.rules)) + " " + c.warsawOwner);
        PhaseBoard t;
        SetGameRules(t.f.doc, c.rules);
        t.v.m_season = kFall;
        t.f.Place('R', kArmy, "Mos");
        t.SetCounts('R', 2, 1);
        t.Own(c.warsawOwner, "War");
        t.Own('R', "Mos");
        t.SetBuilds({'R'});
        t.v.NextPhasePrompt();
        ASSERT_EQ(t.v.m_mode, EntryMode::kGetBuild);
        t.ui.answers = {false};
        t.Answer("War");
        EXPECT_EQ(t.Prov("War").unitOwner != 0, c.built);
        EXPECT_EQ(t.ui.MessageTexts().empty(), c.built);
    }
}

// A classic game saves to the same bytes WriteGameFile gives, with no rule-set section. Choosing
// the standard rules marks the game modified and survives a save and reopen, and going back to
// classic removes the section.
TEST(RuleSetOfAGame, SavedReopenedAndClassicWithoutIt) {
    PhaseBoard t;
    EXPECT_EQ(GameRules(t.f.doc), RuleSet::kClassic);
    testing::TempGameFile classic("envoy_rules_classic");
    ASSERT_TRUE(t.f.doc.OnSaveDocument(classic.path));
    EXPECT_EQ(ReadFileBytes(classic.path), WriteGameFile(t.f.doc)) << "a classic game as before";

    // Cleared first, so IsModified below can only come from SetGameRules.
    t.f.doc.SetModifiedFlag(false);
    SetGameRules(t.f.doc, RuleSet::kStandard);
    EXPECT_TRUE(t.f.doc.IsModified());
    testing::TempGameFile standard("envoy_rules_standard");
    ASSERT_TRUE(t.f.doc.OnSaveDocument(standard.path));
    CEnvoyDoc reopened;
    ASSERT_EQ(reopened.OnOpenDocument(standard.path), OpenResult::Ok);
    EXPECT_EQ(GameRules(reopened), RuleSet::kStandard);

    SetGameRules(reopened, RuleSet::kClassic);
    EXPECT_EQ(reopened.Extensions().Find(kRuleSetTag), nullptr);
}

// Each malformed payload, from empty up to eight bytes, reads as classic rather than failing; only
// what WriteRuleSet writes reads back as standard.
TEST(RuleSetOfAGame, AnUnreadableSectionIsClassic) {
    for (const std::vector<std::uint8_t>& bytes :
         {std::vector<std::uint8_t>{}, std::vector<std::uint8_t>{1, 0, 0},
          std::vector<std::uint8_t>{2, 0, 0, 0, 1, 0, 0, 0},
          std::vector<std::uint8_t>{1, 0, 0, 0, 7, 0, 0, 0}}) {
        ExtensionBlock block;
        block.Set(kRuleSetTag, bytes);
        EXPECT_EQ(ReadRuleSet(block), RuleSet::kClassic) << bytes.size();
    }
    ExtensionBlock block;
    WriteRuleSet(block, RuleSet::kStandard);
    EXPECT_EQ(ReadRuleSet(block), RuleSet::kStandard);
}

// Only the standard rules add a marker, and an empty caption stays empty.
TEST(RuleSetOfAGame, CaptionMarksTheStandardRules) {
    EXPECT_EQ(CaptionWithRules("Fall 1901", RuleSet::kStandard), "Fall 1901 \u00B7 Std");
    EXPECT_EQ(CaptionWithRules("Fall 1901", RuleSet::kClassic), "Fall 1901");
    EXPECT_EQ(CaptionWithRules("", RuleSet::kStandard), "");
}

}  // namespace
}  // namespace envoy
