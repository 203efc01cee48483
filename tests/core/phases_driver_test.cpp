/*
 * Checks NextPhasePrompt, which works through what a season still owes and prompts for the next
 * item. Retreats are prompted first, and a retreat with no options is dropped unasked. Builds and
 * then disbands follow, with any entry the counts no longer owe dropped. When nothing remains, the
 * season closes. The next season and year are set, standoffs and orders are cleared, and coasts
 * are settled for fleets that moved into two-coast provinces. The build bar is hidden and the new
 * season is stored in the document. Other tests check how the build bar's button follows the power
 * that builds.
 */
#include <gtest/gtest.h>

#include "game/command_ids.h"
#include "phases_fixture.h"

namespace envoy {
namespace {

using PhaseDriver = testing::PhasesTest;

TEST_F(PhaseDriver, NothingPendingClosesTheSeason) {
    struct Case {
        int season;
        int year;
        const char* caption;
        int nextSeason;
        int nextYear;
    };
    // Fall moves on to Spring of the next year, and Spring moves on to Fall of the same year.
    const Case cases[] = {
        {kFall, 1901, "Spring 1902", kSpring, 1902},
        {kSpring, 1902, "Fall 1902", kFall, 1902},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        v.m_season = c.season;
        v.m_year = c.year;
        Prov("Boh").standoff = 1;
        Prov("Spa").standoff = 1;
        // Order slot 3 holds a move from Vie to Boh; closing the season must turn it back into a
        // hold with no strength.
        v.m_orders[3] = {P("Vie"), '-', 0, P("Boh"), kArmy, 2, {}, 7, {}};
        v.m_orderCount = 3;
        AddOrderLine("Vie - Boh", 0);
        v.m_enterEnabled = v.m_resetEnabled = true;
        ui.buildBarVisible = true;
        f.doc.SetModifiedFlag(false);
        // The count is taken here so the test can check that closing the season repaints the board
        // exactly once more.
        const int repaints = ui.fullRepaints;

        v.NextPhasePrompt();

        EXPECT_EQ(v.m_mode, EntryMode::kNewSeason);
        EXPECT_EQ(v.m_entryText, "");
        EXPECT_EQ(v.m_caption, c.caption);
        EXPECT_EQ(v.m_season, c.nextSeason);
        EXPECT_EQ(v.m_year, c.nextYear);
        EXPECT_EQ(Prov("Boh").standoff, 0);
        EXPECT_EQ(Prov("Spa").standoff, 0);
        EXPECT_EQ(v.m_orders[3].kind, 'H');
        EXPECT_EQ(v.m_orders[3].strength, 0);
        EXPECT_EQ(v.m_orderCount, 0);
        EXPECT_EQ(v.m_orderLineCount, 0);
        EXPECT_EQ(v.m_orderResults[1], 0);
        EXPECT_FALSE(v.m_enterEnabled || v.m_resetEnabled);
        EXPECT_FALSE(ui.buildBarVisible);
        EXPECT_EQ(ui.fullRepaints, repaints + 1);
        // The new season is what the document now holds.
        EXPECT_TRUE(f.doc.IsModified());
        EXPECT_EQ(f.doc.m_season, c.nextSeason);
        EXPECT_EQ(f.doc.m_year, c.nextYear);
        EXPECT_EQ(f.doc.m_provinces[P("Boh")].standoff, 0);
    }
}

TEST_F(PhaseDriver, RetreatsWithoutOptionsAreSkippedUnasked) {
    v.m_season = kFall;
    AddRetreat('A', kArmy, "Ser", {"Alb", "Bud"});
    // The Turkish fleet is given no options, so its retreat is dropped without a question.
    AddRetreat('T', kFleet, "Bul", {});
    SetBuilds({'R'});
    SetCounts('R', 4, 3);

    v.NextPhasePrompt();

    EXPECT_EQ(v.m_retreatCount, 1);
    EXPECT_EQ(v.m_mode, EntryMode::kGetRetreat);
    EXPECT_EQ(v.m_entryText, "Unit in Ser retreats to ");
    // Russia's build is owed, but the build bar stays hidden until no retreat is left.
    EXPECT_FALSE(ui.buildBarVisible);  // builds wait until every retreat is answered
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(PhaseDriver, OpeningAGameThatOwesOnlyARetreatHidesTheBuildBar) {
    v.m_season = kFall;
    Prov("Ser").unitOwner = 7;
    Prov("Ser").unitType = kArmy;
    SetCounts('A', 1, 1);
    AddRetreat('A', kArmy, "Ser", {"Alb", "Bud"});
    // The pending retreat is stored first, because OnInitialUpdate resumes the phase from the
    // document.
    v.StoreToDocument();
    ui.buildBarVisible = true;  // left up by the game shown before

    v.OnInitialUpdate();

    EXPECT_EQ(v.m_mode, EntryMode::kGetRetreat);
    EXPECT_FALSE(ui.buildBarVisible);
}

TEST_F(PhaseDriver, EntriesNoLongerOwedAreDropped) {
    v.m_season = kFall;
    // SetCounts takes the centres and then the units, as the notes beside these calls show.
    SetCounts('E', 4, 3);  // owes one build
    SetCounts('R', 4, 4);  // has built already
    SetCounts('T', 3, 3);  // no longer over its centres
    SetBuilds({'E', 'R', 'R'});
    SetDisbands({'T'});

    v.NextPhasePrompt();
    // Russia's two stale builds are dropped, leaving only England's, which is power 6.
    EXPECT_EQ(Builds(), std::vector<int>{6});
    EXPECT_EQ(v.m_mode, EntryMode::kGetBuild);
    EXPECT_EQ(v.m_entryText, "England builds one Army in: ");
    EXPECT_TRUE(ui.buildBarVisible);

    // Once England has built, the stale disband goes too and the season closes.
    SetCounts('E', 4, 4);
    v.NextPhasePrompt();
    EXPECT_EQ(v.m_buildCount, 0);
    EXPECT_EQ(v.m_disbandCount, 0);
    EXPECT_EQ(v.m_mode, EntryMode::kNewSeason);
    EXPECT_FALSE(ui.buildBarVisible);
}

TEST_F(PhaseDriver, BuildBarButtonFollowsTheBuilder) {
    struct Case {
        int selected;
        int expected;
        const char* prompt;
    };
    // Each power's button is its first button plus its number less one: Turkey is plus 0 and
    // England is plus 5.
    const int turkishFleet = Command::kFirstFleetButton;
    const int englishArmy = Command::kFirstArmyButton + 5;
    const int englishFleet = Command::kFirstFleetButton + 5;
    // A button of another power, or none, becomes England's army button. England's own army or
    // fleet button is kept, and the prompt names that unit type.
    const Case cases[] = {
        {turkishFleet, englishArmy, "England builds one Army in: "},
        {englishFleet, englishFleet, "England builds one Fleet in: "},
        {englishArmy, englishArmy, "England builds one Army in: "},
        {0, englishArmy, "England builds one Army in: "},
    };
    v.m_season = kFall;
    SetCounts('E', 4, 3);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.selected);
        // The build list is filled again each time, so every case starts with England's one owed
        // build.
        SetBuilds({'E'});
        v.m_buildCommand = c.selected;
        v.m_resetEnabled = true;
        v.NextPhasePrompt();
        EXPECT_EQ(v.m_buildCommand, c.expected);
        EXPECT_EQ(v.m_entryText, c.prompt);
        EXPECT_EQ(v.m_mode, EntryMode::kGetBuild);
        EXPECT_FALSE(v.m_resetEnabled);
        EXPECT_TRUE(ui.buildBarVisible);
    }
}

TEST_F(PhaseDriver, DisbandPromptNamesThePower) {
    v.m_season = kFall;
    SetCounts('I', 2, 3);
    SetDisbands({'I'});
    v.NextPhasePrompt();
    EXPECT_EQ(v.m_mode, EntryMode::kGetDisband);
    EXPECT_EQ(v.m_entryText, "Italy disbands the unit in ");
}

// Fleets that moved into a two-coast province take their coast only once the season closes.
TEST_F(PhaseDriver, SuccessfulMovesSettleCoastsAtTheEndOfTheSeason) {
    f.Place('F', kFleet, "Spa");
    f.Place('T', kFleet, "Bul");
    f.Place('E', kFleet, "StP");
    AddOrderLine("Mar - Spa", 1);
    AddOrderLine("Con - Bul", 1);
    AddOrderLine("Bar - StP", 1);
    ui.coastAnswers = {0};  // Constantinople reaches both coasts of Bulgaria: South
    v.m_season = kFall;
    SetCounts('F', 4, 3);
    SetBuilds({'F'});

    // While a build is still owed, Spain keeps its six-place list and no coast question is asked.
    v.NextPhasePrompt();  // a build is still owed: nothing settled yet
    EXPECT_EQ(Prov("Spa").adjCount, 6);
    EXPECT_TRUE(ui.coastQuestions.empty());

    SetCounts('F', 3, 3);
    v.NextPhasePrompt();
    EXPECT_EQ(v.m_mode, EntryMode::kNewSeason);
    // Mar - Spa settles Spain on its second coast and Bar - StP puts Saint Petersburg on its first
    // coast unasked. Bulgaria, reached from Constantinople, asks question 0, and the answer 0
    // gives the second coast.
    EXPECT_EQ(Neighbours(kSpain), (std::vector<int>{54, 67, 24, 68, 69}));
    EXPECT_EQ(Neighbours(kBulgaria), (std::vector<int>{5, 74, 42}));
    EXPECT_EQ(Neighbours(kSaintPetersburg), (std::vector<int>{57, 49}));
    EXPECT_EQ(ui.coastQuestions, std::vector<int>{0});
    EXPECT_EQ(f.doc.m_provinces[kSpain].adjCount, 5);  // stored with the new season
}

TEST_F(PhaseDriver, OnlySuccessfulMoveLinesIntoAnOccupiedProvinceSettleCoasts) {
    struct Case {
        const char* line;
        int result;
        bool occupied;
    };
    const Case cases[] = {
        {"Mar - Spa", 0, true},                                // bounced
        {"Mar - Spa", 1, false},                               // nobody there any more
        {"Mar - Spa ", 1, true},                               // not a plain move line
        {"Wes S Mar - Spa", 1, true}, {"Mar - Gas", 1, true},  // not a two-coast province
    };
    // Each case clears the board and the move lines, so only its own line can settle a coast.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        f.ClearBoard();
        if (c.occupied) {
            f.Place('F', kFleet, "Spa");
        }
        v.m_orderLineCount = 0;
        AddOrderLine(c.line, c.result);
        v.NextPhasePrompt();
        // Spain keeps its six-place list in every case, and the season still closes.
        EXPECT_EQ(Prov("Spa").adjCount, 6);
        EXPECT_EQ(v.m_mode, EntryMode::kNewSeason);
    }
}

}  // namespace
}  // namespace envoy
