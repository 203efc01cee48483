#include <gtest/gtest.h>

#include <memory>

#include "game/command_ids.h"
#include "phases_fixture.h"

namespace envoy {
namespace {

using PhasesSaved = testing::PhasesTest;

// A game read back from a file into a document and view of its own.
struct Reopened {
    testing::FakePlatform ui;
    CEnvoyDoc doc;
    CEnvoyView view{doc, ui};
    explicit Reopened(const std::filesystem::path& path) {
        if (doc.OnOpenDocument(path) != OpenResult::Ok) {
            throw std::runtime_error("cannot reopen " + path.string());
        }
        view.OnInitialUpdate();
    }
};

TEST_F(PhasesSaved, ReopensAtTheSameRetreatPrompt) {
    // Fall 1901 after the movement: a French fleet moved into Spain, Turkey dislodged an
    // Austrian army from Serbia and an Italian fleet from Naples; France has a build owed.
    v.m_season = kFall;
    f.Place('F', kFleet, "Spa");
    f.Place('T', kArmy, "Ser");
    f.Place('T', kFleet, "Nap");
    SetCounts('F', 4, 3);
    SetCounts('A', 3, 3);
    SetCounts('I', 3, 3);
    Own('I', "Rom");
    Own('A', "Bud");
    AddOrderLine("Mar - Spa", 1);
    AddOrderLine("Bul - Ser", 1);
    AddOrderLine("Tyn - Nap", 1);
    AddRetreat('A', kArmy, "Ser", {"Alb", "Bud"});
    AddRetreat('I', kFleet, "Nap", {"Apu", "Rom"});
    SetBuilds({'F'});
    v.NextPhasePrompt();
    Answer("Rom");  // the Italian retreat is played and stored
    ASSERT_EQ(v.m_entryText, "Unit in Ser retreats to ");
    testing::TempGameFile file("envoy_retreats");
    ASSERT_TRUE(f.doc.OnSaveDocument(file.path));

    Reopened r(file.path);
    auto& rv = r.view;
    EXPECT_EQ(rv.m_mode, EntryMode::kGetRetreat);
    EXPECT_EQ(rv.m_entryText, "Unit in Ser retreats to ");
    EXPECT_EQ(rv.m_caption, "Fall 1901");
    EXPECT_EQ(rv.m_retreatCount, 1);
    ASSERT_EQ(rv.m_orderLineCount, 3);
    EXPECT_EQ(rv.m_orderLines[1], "Mar - Spa");
    EXPECT_EQ(rv.m_orderLines[3], "Tyn - Nap");
    EXPECT_EQ(rv.m_orderResults[2], 1);
    EXPECT_EQ(rv.m_provinces[P("Rom")].unitOwner, 3);
    EXPECT_FALSE(r.ui.buildBarVisible);

    // Played on from the file: the build follows, then the season closes and Spain's fleet
    // takes the south coast from the move line that the file kept.
    rv.m_entryText += "Bud";
    rv.EnterRetreat();
    EXPECT_EQ(rv.m_mode, EntryMode::kGetBuild);
    EXPECT_EQ(rv.m_entryText, "France builds one Army in: ");
    EXPECT_EQ(rv.m_buildCommand, Command::kFirstArmyButton + 4);
    EXPECT_TRUE(r.ui.buildBarVisible);
    rv.m_entryText += "Par";
    rv.EnterBuild();
    EXPECT_EQ(rv.m_mode, EntryMode::kNewSeason);
    EXPECT_EQ(rv.m_caption, "Spring 1902");
    EXPECT_EQ(rv.m_provinces[kSpain].adjCount, 5);
    EXPECT_EQ(rv.m_provinces[P("Par")].unitOwner, 5);
    EXPECT_TRUE(r.ui.messages.empty());
}

TEST_F(PhasesSaved, ReopensAtTheSameBuildOrDisbandPrompt) {
    v.m_season = kFall;
    SetCounts('E', 4, 3);
    SetCounts('G', 2, 3);
    SetBuilds({'E'});
    SetDisbands({'G'});
    v.StoreToDocument();
    testing::TempGameFile file("envoy_builds");
    ASSERT_TRUE(f.doc.OnSaveDocument(file.path));
    {
        Reopened r(file.path);
        EXPECT_EQ(r.view.m_mode, EntryMode::kGetBuild);
        EXPECT_EQ(r.view.m_entryText, "England builds one Army in: ");
        EXPECT_TRUE(r.ui.buildBarVisible);
    }
    SetBuilds({});
    v.StoreToDocument();
    ASSERT_TRUE(f.doc.OnSaveDocument(file.path));
    Reopened r(file.path);
    EXPECT_EQ(r.view.m_mode, EntryMode::kGetDisband);
    EXPECT_EQ(r.view.m_entryText, "Germany disbands the unit in ");
    EXPECT_FALSE(r.ui.buildBarVisible);
}

}  // namespace
}  // namespace envoy
