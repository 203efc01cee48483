/*
 * Checks how answers are entered during the retreat, disband and build phases through Answer. A
 * retreat into a centre takes it only in Fall, and the build and disband lists are then rebuilt
 * from the new counts. A refused retreat or build asks whether it means a disband or a 'No Build',
 * and a refused disband is simply prompted again. Each accepted entry redraws the unit and stores
 * the game, and the next prompt follows. RetreatIntoCentres sets up the board shared by the centre
 * cases.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/command_ids.h"
#include "phases_fixture.h"

namespace envoy {
namespace {

using testing::PhaseBoard;
using testing::PhasesTest;
using RetreatEntry = PhasesTest;

// These are the power numbers the board uses for the letters T, R, I, E and A.
constexpr int kTurkey = 1, kRussia = 2, kItaly = 3, kEngland = 6, kAustria = 7;

// An Austrian army dislodged from Serbia that may go to a neutral centre (Gre), a centre of its
// own (Bud) or a Russian one (Rum). Russia has a build and Turkey a disband pending.
struct RetreatIntoCentres : PhaseBoard {
    RetreatIntoCentres() {
        f.Place('T', kArmy, "Ser");  // the attacker
        f.Place('T', kArmy, "Con");
        Own('A', "Bud");
        Own('A', "Vie");
        Own('A', "Tri");
        Own('R', "Rum");
        Own('R', "Mos");
        Own('T', "Ser");
        SetCounts('A', 3, 3);
        // Russia has 2 centres and 1 unit and owes a build, while Turkey has 1 centre and 2 units
        // and owes a disband.
        SetCounts('R', 2, 1);
        SetCounts('T', 1, 2);
        AddRetreat('A', kArmy, "Ser", {"Gre", "Bud", "Rum"});
    }
};

TEST(RetreatIntoCentre, OnlyAFallRetreatTakesACentre) {
    struct Case {
        int season;
        const char* destination;
        int centreOwner;  // afterwards
        std::vector<int> builds;
        std::vector<int> disbands;
        int austrianCentres;
        int russianCentres;
    };
    // In Spring nothing changes hands. In Fall, Bud is already Austrian, so nothing changes.
    // Taking Gre raises Austria to 4 centres over 3 units, so it owes a build after Russia's.
    // Taking Rum drops Russia to 1 centre over 1 unit, so its build is dropped and Austria's is
    // owed instead.
    const Case cases[] = {
        {kSpring, "Gre", 0, {kRussia}, {kTurkey}, 3, 2},
        {kSpring, "Rum", kRussia, {kRussia}, {kTurkey}, 3, 2},
        {kFall, "Bud", kAustria, {kRussia}, {kTurkey}, 3, 2},
        {kFall, "Gre", kAustria, {kRussia, kAustria}, {kTurkey}, 4, 2},
        {kFall, "Rum", kAustria, {kAustria}, {kTurkey}, 4, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.destination) + (c.season == kFall ? " in Fall" : " in Spring"));
        RetreatIntoCentres fresh;
        auto& fv = fresh.v;
        fv.m_season = c.season;
        fresh.SetBuilds({'R'});
        fresh.SetDisbands({'T'});
        fv.NextPhasePrompt();
        ASSERT_EQ(fv.m_entryText, "Unit in Ser retreats to ");

        fresh.Answer(c.destination);

        const auto& p = fresh.Prov(c.destination);
        EXPECT_EQ(p.unitOwner, kAustria);
        EXPECT_EQ(p.unitType, kArmy);
        EXPECT_EQ(p.scOwner, c.centreOwner);
        EXPECT_EQ(fv.m_powers[kAustria].scCount, c.austrianCentres);
        EXPECT_EQ(fv.m_powers[kRussia].scCount, c.russianCentres);
        EXPECT_EQ(fv.m_powers[kAustria].unitCount, 3);
        EXPECT_EQ(fresh.Builds(), c.builds);
        EXPECT_EQ(fresh.Disbands(), c.disbands);
        EXPECT_EQ(fv.m_retreatCount, 0);
        // The last redraw is the unit rectangle at the destination.
        EXPECT_EQ(fresh.ui.invalidated.back(), fv.UnitRect(fresh.P(c.destination)));
        // A centre that changes hands shows its new colour at once.
        const bool taken = c.season == kFall && c.centreOwner == kAustria && c.austrianCentres == 4;
        ASSERT_EQ(fresh.ui.markers.size(), taken ? 1u : 0u);
        if (taken) {
            EXPECT_EQ(fresh.ui.markers[0].rect, p.scRect);
            EXPECT_EQ(fresh.ui.markers[0].colour, PowerColour(kAustria));
        }
        EXPECT_TRUE(fresh.ui.messages.empty());
        // Stored, and the next prompt is the top build.
        EXPECT_EQ(fresh.f.doc.m_provinces[fresh.P(c.destination)].unitOwner, kAustria);
        EXPECT_EQ(fresh.f.doc.m_retreatCount, 0);
        EXPECT_EQ(fv.m_mode, EntryMode::kGetBuild);
    }
}

TEST_F(RetreatEntry, IllegalDestinationAsksWhetherToDisband) {
    struct Case {
        int season;
        bool disband;
        std::vector<int> builds;
    };
    const Case cases[] = {
        {kSpring, false, {}},
        {kSpring, true, {}},
        {kFall, false, {}},
        {kFall, true, {kItaly}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "season " << c.season << " yes " << c.disband);
        PhaseBoard t;
        t.SetCounts('I', 3, 3);
        t.AddRetreat('I', kFleet, "Nap", {"Tyn"});
        t.v.m_season = c.season;
        // The unit total is set here so that a disband can be seen lowering it.
        t.v.m_unitTotal = 3;
        t.v.NextPhasePrompt();
        // The modified flag is cleared after the prompt, so only the answer can set it.
        t.f.doc.SetModifiedFlag(false);
        t.ui.answers = {c.disband};

        // Rom is not among the options, so the retreat is refused and the disband question is
        // asked.
        t.Answer("Rom");

        ASSERT_EQ(t.ui.MessageTexts(),
                  std::vector<std::string>{"Illegal Entry. Is this a Disband ?"});
        EXPECT_EQ(t.ui.messages[0].buttons, MessageButtons::YesNo);
        EXPECT_EQ(t.ui.messages[0].icon, MessageIcon::Exclamation);
        EXPECT_EQ(t.Prov("Rom").unitOwner, 0);
        EXPECT_EQ(t.Builds(), c.builds);
        EXPECT_EQ(t.v.m_disbandCount, 0);
        if (c.disband) {
            EXPECT_EQ(t.v.m_retreatCount, 0);
            // Italy's units drop from 3 to 2, and the total drops from 3 to 2 as well.
            EXPECT_EQ(t.v.m_powers[kItaly].unitCount, 2);
            EXPECT_EQ(t.v.m_unitTotal, 2);
            EXPECT_TRUE(t.f.doc.IsModified());
            // Italy's build is owed (3 centres, 2 units); in Spring the season just closes.
            EXPECT_EQ(t.v.m_mode, c.season == kFall ? std::string(EntryMode::kGetBuild)
                                                    : std::string(EntryMode::kNewSeason));
        } else {
            EXPECT_EQ(t.v.m_retreatCount, 1);
            EXPECT_EQ(t.v.m_powers[kItaly].unitCount, 3);
            EXPECT_FALSE(t.f.doc.IsModified());
            EXPECT_EQ(t.v.m_mode, EntryMode::kGetRetreat);
            EXPECT_EQ(t.v.m_entryText, "Unit in Nap retreats to ");
        }
    }
}

TEST_F(RetreatEntry, DisbandingInsteadOfRetreatingCanSettleAPendingDisband) {
    v.m_season = kFall;
    // Turkey has 2 centres and 3 units, so it owes one disband.
    SetCounts('T', 2, 3);
    SetDisbands({'T'});
    AddRetreat('T', kArmy, "Bul", {"Gre"});
    v.NextPhasePrompt();
    ui.answers = {true};
    // Smy is not an option. Answering Yes disbands the retreating unit, which brings Turkey to 2
    // units over 2 centres, so the pending disband is dropped too and nothing is owed.
    Answer("Smy");
    EXPECT_EQ(Power('T').unitCount, 2);
    EXPECT_EQ(v.m_disbandCount, 0);
    EXPECT_EQ(v.m_buildCount, 0);
    EXPECT_EQ(v.m_mode, EntryMode::kNewSeason);
}

TEST_F(RetreatEntry, TheEarlierRetreatFollowsTheLater) {
    AddRetreat('A', kArmy, "Ser", {"Alb", "Bud"});
    AddRetreat('I', kFleet, "Nap", {"Tyn"});
    SetCounts('A', 3, 3);
    SetCounts('I', 3, 3);
    v.NextPhasePrompt();
    // The retreat added last is prompted first.
    EXPECT_EQ(v.m_entryText, "Unit in Nap retreats to ");
    Answer("Tyn");
    EXPECT_EQ(v.m_entryText, "Unit in Ser retreats to ");
    Answer("Bud");
    EXPECT_EQ(Prov("Tyn").unitType, kFleet);
    EXPECT_EQ(Prov("Bud").unitOwner, kAustria);
    EXPECT_EQ(v.m_mode, EntryMode::kNewSeason);
}

// Both units were offered Albania; once the first has gone there the second may not follow.
TEST_F(RetreatEntry, AnOptionTakenByAnEarlierRetreatIsRefused) {
    AddRetreat('A', kArmy, "Ser", {"Alb", "Bud"});
    AddRetreat('I', kFleet, "Ion", {"Alb"});
    SetCounts('A', 3, 3);
    SetCounts('I', 3, 3);
    v.NextPhasePrompt();
    Answer("Alb");
    // Answering No keeps the Austrian retreat pending, so the same prompt comes back.
    ui.answers = {false};
    Answer("Alb");
    EXPECT_EQ(ui.MessageTexts(), std::vector<std::string>{"Illegal Entry. Is this a Disband ?"});
    EXPECT_EQ(Prov("Alb").unitOwner, kItaly);
    EXPECT_EQ(Prov("Alb").unitType, kFleet);
    EXPECT_EQ(v.m_entryText, "Unit in Ser retreats to ");
    Answer("Bud");
    EXPECT_EQ(Prov("Bud").unitOwner, kAustria);
    EXPECT_EQ(v.m_mode, EntryMode::kNewSeason);
}

using DisbandEntry = PhasesTest;

TEST_F(DisbandEntry, RefusedUnlessTheUnitIsThePowers) {
    v.m_season = kFall;
    f.Place('T', kArmy, "Smy");
    f.Place('E', kFleet, "Lon");
    SetCounts('E', 0, 1);
    SetDisbands({'E'});
    v.NextPhasePrompt();
    ASSERT_EQ(v.m_entryText, "England disbands the unit in ");
    f.doc.SetModifiedFlag(false);

    // Wal is empty and Smy holds a Turkish unit. Both are refused with a message, change nothing,
    // store nothing and redraw nothing.
    Answer("Wal");
    Answer("Smy");
    EXPECT_EQ(ui.MessageTexts(),
              (std::vector<std::string>{"That region is empty. Enter again.",
                                        "That unit doesn't belong to England.\r\nEnter again."}));
    EXPECT_EQ(ui.messages[1].buttons, MessageButtons::Ok);
    EXPECT_EQ(ui.messages[1].icon, MessageIcon::Exclamation);
    EXPECT_EQ(v.m_entryText, "England disbands the unit in ");
    EXPECT_EQ(v.m_disbandCount, 1);
    EXPECT_EQ(Prov("Smy").unitOwner, kTurkey);
    EXPECT_FALSE(f.doc.IsModified());
    EXPECT_TRUE(ui.invalidated.empty());

    // The English fleet goes, England's units fall to 0, and the unit total falls from 2 to 1.
    Answer("Lon");
    EXPECT_EQ(Prov("Lon").unitOwner, 0);
    EXPECT_EQ(Prov("Lon").unitType, kNoUnit);
    EXPECT_EQ(Power('E').unitCount, 0);
    EXPECT_EQ(v.m_unitTotal, 1);
    EXPECT_EQ(v.m_disbandCount, 0);
    EXPECT_EQ(ui.invalidated.back(), v.UnitRect(P("Lon")));
    EXPECT_EQ(f.doc.m_provinces[P("Lon")].unitOwner, 0);
    EXPECT_EQ(v.m_mode, EntryMode::kNewSeason);
}

using BuildEntry = PhasesTest;

TEST_F(BuildEntry, RefusalsAskWhetherTheBuildIsGivenUp) {
    struct Case {
        const char* where;
        bool fleet;
        const char* why;
    };
    const Case cases[] = {
        {"Vie", false, "occupied"},
        {"Ser", false, "a neutral centre"},
        {"Ven", false, "another power's home centre"},
        {"Gal", false, "not a centre"},
        {"Bud", true, "a fleet with no water beside"},
    };
    // Every refusal is tried with both answers to the 'No Build' question.
    for (const auto& c : cases) {
        for (const bool giveUp : {false, true}) {
            SCOPED_TRACE(::testing::Message() << c.why << (giveUp ? ", Yes" : ", No"));
            PhaseBoard t;
            t.v.m_season = kFall;
            t.f.Place('A', kArmy, "Vie");
            t.SetCounts('A', 5, 1);
            // Austria has 5 centres and 1 unit and owes two builds; the button offset 6 is
            // Austria's.
            t.SetBuilds({'A', 'A'});
            t.v.m_buildCommand =
                (c.fleet ? Command::kFirstFleetButton : Command::kFirstArmyButton) + 6;
            t.v.NextPhasePrompt();
            t.f.doc.SetModifiedFlag(false);
            t.ui.answers = {giveUp};

            t.Answer(c.where);

            EXPECT_EQ(t.ui.MessageTexts(),
                      std::vector<std::string>{"Illegal Entry. Is this a 'No Build' ?"});
            EXPECT_EQ(t.ui.messages[0].buttons, MessageButtons::YesNo);
            // Yes gives up one build and stores that, while No leaves both builds and stores
            // nothing; the prompt comes back either way.
            EXPECT_EQ(t.v.m_buildCount, giveUp ? 1 : 2);
            EXPECT_EQ(t.f.doc.m_buildCount, giveUp ? 1 : 0);  // a given-up build is stored
            EXPECT_EQ(t.Power('A').unitCount, 1);
            EXPECT_EQ(t.v.m_mode, EntryMode::kGetBuild);
            EXPECT_EQ(t.v.m_entryText,
                      std::string("Austria builds one ") + (c.fleet ? "Fleet in: " : "Army in: "));
        }
    }
}

TEST_F(BuildEntry, GivingUpTheLastBuildMovesOnToTheDisbands) {
    v.m_season = kFall;
    SetCounts('E', 4, 3);
    SetCounts('I', 1, 2);
    SetBuilds({'E'});
    SetDisbands({'I'});
    v.NextPhasePrompt();
    ui.answers = {true};
    // Mos is not an English home centre. Giving up England's only build leaves nothing to build,
    // so Italy's disband is prompted and the build bar is hidden.
    Answer("Mos");
    EXPECT_EQ(v.m_mode, EntryMode::kGetDisband);
    EXPECT_EQ(v.m_entryText, "Italy disbands the unit in ");
    EXPECT_FALSE(ui.buildBarVisible);
}

TEST_F(BuildEntry, AcceptedInAnyEmptyHomeCentre) {
    v.m_season = kFall;
    // Vie now belongs to Russia, yet Austria may still build there, and Russia keeps the centre.
    Own('R', "Vie");  // captured: ownership plays no part
    SetCounts('A', 3, 0);
    SetBuilds({'A', 'A', 'A'});
    v.NextPhasePrompt();
    Answer("Vie");
    EXPECT_EQ(Prov("Vie").unitOwner, kAustria);
    EXPECT_EQ(Prov("Vie").unitType, kArmy);
    EXPECT_EQ(Prov("Vie").scOwner, kRussia);
    EXPECT_EQ(ui.invalidated.back(), v.UnitRect(P("Vie")));

    // Changing the button before the next prompt makes the next build a fleet.
    v.m_buildCommand = Command::kFirstFleetButton + 6;  // the user switched to the Fleet button
    v.NextPhasePrompt();
    EXPECT_EQ(v.m_entryText, "Austria builds one Fleet in: ");
    Answer("Tri");
    EXPECT_EQ(Prov("Tri").unitType, kFleet);
    EXPECT_EQ(Power('A').unitCount, 2);
    EXPECT_EQ(v.m_unitTotal, 2);
    EXPECT_EQ(f.doc.m_provinces[P("Tri")].unitOwner, kAustria);
    // Two of the three builds are done, so one is stored as still owed.
    EXPECT_EQ(f.doc.m_buildCount, 1);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(v.m_entryText, "Austria builds one Fleet in: ");  // the button stays selected
}

TEST_F(BuildEntry, SaintPetersburgTakesTheCoastOfANewFleet) {
    struct Case {
        bool fleet;
        std::deque<int> coastAnswer;
        std::vector<int> neighbours;
        int iconX, iconY;
        std::vector<int> questions;
    };
    // A new fleet is asked question 1; the answer 0 gives the second coast and icon, and 1 gives
    // the first. An army gets the full list unasked and keeps the icon.
    const Case cases[] = {
        {true, {0}, {10, 47, 59}, 491, 184, {1}},
        {true, {1}, {57, 49}, 536, 109, {1}},
        {false, {}, {10, 57, 47, 59, 9, 49}, 536, 109, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.neighbours.size());
        PhaseBoard t;
        // The last fleet there left the north coast behind.
        auto& stp = t.v.m_provinces[kSaintPetersburg];
        // Saint Petersburg starts on its first coast's two-place list, left behind by an earlier
        // fleet.
        stp.adjCount = 2;
        stp.adj[0] = 57;
        stp.adj[1] = 49;
        stp.unitX = 536;
        stp.unitY = 109;
        t.v.m_season = kFall;
        t.SetCounts('R', 1, 0);
        t.SetBuilds({'R'});
        // The button offset 1 is Russia's.
        t.v.m_buildCommand = (c.fleet ? Command::kFirstFleetButton : Command::kFirstArmyButton) + 1;
        t.v.NextPhasePrompt();
        t.ui.coastAnswers = c.coastAnswer;

        t.Answer("StP");

        EXPECT_EQ(stp.unitOwner, kRussia);
        EXPECT_EQ(stp.unitType, c.fleet ? kFleet : kArmy);
        EXPECT_EQ(t.Neighbours(kSaintPetersburg), c.neighbours);
        EXPECT_EQ(stp.unitX, c.iconX);
        EXPECT_EQ(stp.unitY, c.iconY);
        EXPECT_EQ(t.ui.coastQuestions, c.questions);
        EXPECT_EQ(t.ui.invalidated.back(), t.v.UnitRect(kSaintPetersburg));
        EXPECT_EQ(t.f.doc.m_provinces[kSaintPetersburg].adjCount,
                  static_cast<int>(c.neighbours.size()));
    }
}

// The lists have 34 places. What they hold is owed by counts bounded by the 34 centres and 34
// units, but entries no longer owed may linger, and a damaged game may hold any counts.
TEST_F(RetreatEntry, AdjustmentListsNeverOutgrowTheirPlaces) {
    v.m_season = kFall;
    // Turkey has 20 centres and no units, so it owes 20 builds, while Russia has 5 centres and 5
    // units and owes nothing yet.
    SetCounts('T', 20, 0);
    SetCounts('R', 5, 5);
    v.m_buildCount = 0;
    for (int i = 0; i < kMaxBuildEntries; ++i) {
        // The list is numbered from 1, so it is filled to all kMaxBuildEntries places with Turkey,
        // 14 more than owed.
        v.m_buildList[++v.m_buildCount] = kTurkey;  // 14 of them stale
    }
    AddRetreat('R', kFleet, "Bot", {"Swe"});
    v.NextPhasePrompt();
    ui.answers = {true};
    // Mos is not an option, so the answer Yes disbands the fleet. Russia then has 5 centres and 4
    // units and owes one build.
    Answer("Mos");  // disbanded: Russia now owes a build
    EXPECT_EQ(v.m_buildCount, 21);
    // The stale Turkish entries are cut back to the 20 still owed, and Russia's build takes place
    // 21.
    EXPECT_EQ(std::count(v.m_buildList.begin() + 1, v.m_buildList.begin() + 21, kTurkey), 20);
    EXPECT_EQ(v.m_buildList[21], kRussia);
    EXPECT_EQ(v.m_entryText, "Russia builds one Army in: ");

    // A capture rebuilds the lists from counts that, in a damaged game, may exceed the board.
    PhaseBoard t;
    t.v.m_season = kFall;
    // These counts go beyond the board: Turkey owes 60 builds and England 50 disbands.
    t.SetCounts('T', 60, 0);
    t.SetCounts('E', 0, 50);
    t.SetCounts('A', 0, 1);
    t.AddRetreat('A', kArmy, "Ser", {"Gre"});
    t.v.NextPhasePrompt();
    // A Fall retreat into Gre takes a centre, and the lists are rebuilt from the counts.
    t.Answer("Gre");
    // Both lists stop at their capacity, and their last places still hold Turkey and England.
    EXPECT_EQ(t.v.m_buildCount, kMaxBuildEntries);
    EXPECT_EQ(t.v.m_disbandCount, kMaxDisbandEntries);
    EXPECT_EQ(t.v.m_buildList[kMaxBuildEntries], kTurkey);
    EXPECT_EQ(t.v.m_disbandList[kMaxDisbandEntries], kEngland);
}

}  // namespace
}  // namespace envoy
