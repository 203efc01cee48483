// A game of the standard rules kept through its retreat and adjustment phases: saved between the
// answers and opened again by any reader, its history stepped through, and a built game that
// starts a history of its own.
#include <gtest/gtest.h>

#include "entry/order_text.h"
#include "fakes/played_session.h"
#include "fakes/year_fixture.h"
#include "game/command_ids.h"
#include "game/game_file.h"
#include "game/position.h"
#include "game/rule_set.h"
#include "history/history_archive.h"
#include "phases_fixture.h"

namespace envoy {
namespace {

constexpr int kTurkey = 1;

// The game of the file in a document and view of their own.
std::unique_ptr<testing::PlayedSession> Reopened(const std::filesystem::path& path) {
    auto session = std::make_unique<testing::PlayedSession>();
    if (session->doc.OnOpenDocument(path) != OpenResult::Ok) {
        throw std::runtime_error("cannot reopen " + path.string());
    }
    session->view.OnInitialUpdate();
    return session;
}

TEST(StandardRetreatsSaved, BetweenTwoAnswersToOneProvinceTheClashSurvivesTheFile) {
    testing::PhaseBoard t;
    SetGameRules(t.f.doc, RuleSet::kStandard);
    t.SetCounts('A', 3, 3);
    t.SetCounts('T', 3, 3);
    t.v.m_unitTotal = 6;
    t.AddRetreat('A', kArmy, "Ser", {"Alb", "Bud"});
    t.AddRetreat('T', kArmy, "Gre", {"Alb"});
    t.v.NextPhasePrompt();
    t.Answer("Alb");  // Turkey's army arrives first
    testing::TempGameFile file("envoy_standard_between_retreats");
    ASSERT_TRUE(t.f.doc.OnSaveDocument(file.path));
    // The game part holds only what the plain format allows.
    ASSERT_TRUE(ReadGameFile(*ReadFileBytes(file.path)).has_value());

    auto reopened = Reopened(file.path);
    auto& r = *reopened;
    EXPECT_FALSE(r.doc.LeftOutOnOpen().Any());
    EXPECT_EQ(GameRules(r.doc), RuleSet::kStandard);
    ASSERT_EQ(r.view.m_mode, EntryMode::kGetRetreat);
    EXPECT_EQ(r.view.m_provinces[t.P("Alb")].unitOwner, kTurkey);
    r.view.m_entryText += "Alb";
    r.view.EnterRetreat();  // Austria's army meets it there: both are disbanded
    EXPECT_EQ(r.view.m_provinces[t.P("Alb")].unitOwner, 0);
    EXPECT_EQ(r.view.m_powers[kTurkey].unitCount, 2);
    EXPECT_EQ(r.view.m_mode, EntryMode::kNewSeason);
    EXPECT_TRUE(r.view.m_retreatArrivals.Empty());
    const auto& history = r.doc.History();
    ASSERT_EQ(history.StepCount(), 2);
    EXPECT_EQ(history.Step(2).what,
              "Austria: A Ser retreats to Alb, where both units are disbanded");
}

class StandardHistory : public testing::YearFixture {
protected:
    GameHistory& H() { return f.doc.History(); }
    // Turkey dislodges the Russian fleet in Sevastopol in Fall 1901 and owes a build for it.
    void PlayToTheRetreat() {
        SetGameRules(f.doc, RuleSet::kStandard);
        Season({"Ank - Bla", "Smy - Arm"});
        Season({"Bla - Sev", "Arm S Bla - Sev"});
        ASSERT_EQ(v.m_mode, EntryMode::kGetRetreat);
    }
};

TEST_F(StandardHistory, BackAndForwardThroughTheRetreatAndTheBuilds) {
    PlayToTheRetreat();
    Click("Rum");  // the Russian fleet's one way out
    ASSERT_EQ(v.m_mode, EntryMode::kGetBuild);
    const auto atBuild = WritePosition(f.doc);
    const int power = v.m_buildList[v.m_buildCount];
    Click(v.m_provinces[FreeHomeCentre(power)].abbrev);
    const auto afterBuild = WritePosition(f.doc);

    v.OnBack();
    EXPECT_EQ(WritePosition(f.doc), atBuild) << "Back from a build of a standard game";
    EXPECT_EQ(v.m_mode, EntryMode::kGetBuild);
    v.OnBack();
    EXPECT_EQ(v.m_mode, EntryMode::kGetRetreat);
    EXPECT_EQ(v.m_entryText, "Unit in Sev retreats to ");
    v.OnForward();
    v.OnForward();
    EXPECT_EQ(WritePosition(f.doc), afterBuild);

    // Saved with the season over, the history is still there.
    testing::TempGameFile file("envoy_standard_history");
    ASSERT_TRUE(f.doc.OnSaveDocument(file.path));
    const auto reopened = Reopened(file.path);
    EXPECT_FALSE(reopened->doc.HistoryDamaged());
    EXPECT_EQ(reopened->doc.History(), H());
}

TEST_F(StandardHistory, WhatTheLinesDoNotSayIsKeptAndEnteredAgainByBack) {
    SetGameRules(f.doc, RuleSet::kStandard);
    Season({"Bre - MAt", "Lon - Nth", "Liv - Yor"});
    const auto typed = CheckOrderText(
        "France: F MAO - Spa/sc\nEngland:\nA Yor - Lon via convoy\nF Nth C A Yor - Lon", v,
        RuleSet::kStandard);
    ASSERT_EQ(EnterCheckedLines(v, typed), (std::vector<bool>{true, false, true, true}));
    v.Adjudicate();
    ASSERT_EQ(v.m_provinces[f.P("Spa")].unitType, kFleet);
    const auto fall = H().Step(2);
    ASSERT_EQ(fall.details.size(), 3u);
    EXPECT_EQ(fall.details[0], (OrderDetails{.power = 5, .targetCoast = Coast::kSouth}));
    EXPECT_TRUE(fall.details[1].viaConvoy);
    // Only a history whose orders say more than their lines takes the newer form.
    auto plain = H();
    plain.MoveTo(1);
    EXPECT_EQ(EncodeHistory(H(), f.doc)[0], 3);
    EXPECT_EQ(EncodeHistory(GameHistory::FromParts(plain.Start(), {plain.Step(1)}, 1), f.doc)[0],
              2);

    testing::TempGameFile file("envoy_standard_details");
    ASSERT_TRUE(f.doc.OnSaveDocument(file.path));
    const auto reopened = Reopened(file.path);
    auto& r = *reopened;
    ASSERT_FALSE(r.doc.LeftOutOnOpen().Any());
    EXPECT_EQ(r.doc.History(), H());
    // Back enters the season's orders with their coast, convoy and power; adjudicated again,
    // the season ends as it did, with no coast asked.
    r.view.OnBack();
    ASSERT_EQ(r.view.m_orderCount, 3);
    EXPECT_EQ(r.view.m_orders[1].details, fall.details[0]);
    r.view.Adjudicate();
    EXPECT_TRUE(r.ui.coastQuestions.empty());
    EXPECT_EQ(r.doc.History(), H());
    EXPECT_TRUE(testing::SameGame(r.doc, f.doc));
}

TEST_F(StandardHistory, ABuiltGameStartsAHistoryOfItsOwn) {
    Season({"Vie - Gal"});
    ASSERT_GT(H().StepCount(), 0);
    v.BuildGame();
    v.SelectBuildUnit(Command::kFirstArmyButton);  // a Turkish army
    Click("Vie");
    v.CommitBuiltGame();
    const auto built = WritePosition(f.doc);
    EXPECT_TRUE(H().Empty());
    EXPECT_FALSE(v.UpdateCommand(Command::kBack).enabled);

    Season({"Vie - Bud"});
    EXPECT_EQ(H().StepCount(), 1);
    EXPECT_EQ(H().Start(), built);
    v.OnBack();
    EXPECT_EQ(WritePosition(f.doc), built);
    EXPECT_FALSE(H().CanGoBack());

    // Modify stays a step of the game's own history.
    v.OnForward();
    v.ModifyGame();
    v.CommitBuiltGame();
    EXPECT_EQ(H().StepCount(), 2);
    EXPECT_EQ(H().Start(), built);
}

}  // namespace
}  // namespace envoy
