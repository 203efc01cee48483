// The position editor as part of a game: what Build and Modify leave of the game that was shown,
// what Cancel gives back, and what the Moves list may do while a position is being edited.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>

#include "fakes/fixtures.h"
#include "game/command_ids.h"

namespace envoy {
namespace {

// Power numbers as this game uses them. ArmyButton maps a power to its build command by offset
// from kFirstArmyButton, so power 1 gets kFirstArmyButton itself and kAustria (7) gets
// kFirstArmyButton + 6.
constexpr int kItaly = 3, kRussia = 2, kAustria = 7;

int ArmyButton(int power) {
    return Command::kFirstArmyButton + power - 1;
}

class EditorSessionTest : public ::testing::Test {
protected:
    testing::ViewFixture f;
    // v must be declared after f, because members are built in declaration order and the reference
    // binds to f.view as v is initialized.
    CEnvoyView& v = f.view;

    void Click(const std::string& province) { f.Click(province); }
    void RightClick(const std::string& province) { f.RightClick(province); }
    const ProvinceRecord& At(const char* abbrev) const { return f.At(abbrev); }
    std::vector<std::string> MovesLines() const {
        // Gives an empty list when no Moves dialog exists, so tests can compare lines without
        // checking the pointer first.
        return f.platform.movesDialog ? f.platform.movesDialog->lines : std::vector<std::string>{};
    }
    // The working copy's position and season equal the document's.
    bool ShowsTheDocument() const {
        // Both loops start at 1 and include the count, so index 0 is never compared and each array
        // must hold at least count + 1 entries.
        for (int p = 1; p <= kProvinceCount; ++p) {
            const auto& shown = v.m_provinces[p];
            const auto& stored = f.doc.m_provinces[p];
            if (shown.unitOwner != stored.unitOwner || shown.unitType != stored.unitType ||
                shown.scOwner != stored.scOwner || shown.adjCount != stored.adjCount ||
                shown.adj != stored.adj) {
                return false;
            }
        }
        for (int p = 1; p <= kPowerCount; ++p) {
            if (v.m_powers[p].unitCount != f.doc.m_powers[p].unitCount ||
                v.m_powers[p].scCount != f.doc.m_powers[p].scCount) {
                return false;
            }
        }
        return v.m_season == f.doc.m_season && v.m_year == f.doc.m_year;
    }
    // A saved game file in a folder of its own.
    std::filesystem::path SaveToTemporaryFile() {
        // The process id keeps concurrent test runs in separate folders. TearDown rebuilds this
        // same path to delete it, so the two expressions must stay identical.
        const auto folder =
            std::filesystem::temp_directory_path() / ("envoy-editor-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        const auto path = folder / "mine.stc";
        if (!f.doc.OnSaveDocument(path)) {
            // Throwing stops the test here with the path in the message, rather than letting a
            // later assertion fail on a file that was never written.
            throw std::runtime_error("cannot save " + path.string());
        }
        return path;
    }
    void TearDown() override {
        // Runs for every test, including those that never saved; remove_all on a path that does
        // not exist removes nothing and is not an error.
        std::filesystem::remove_all(std::filesystem::temp_directory_path() /
                                    ("envoy-editor-" + std::to_string(::getpid())));
    }
};

TEST_F(EditorSessionTest, BuiltPositionIsANewGameWithoutAFile) {
    const auto path = SaveToTemporaryFile();
    ASSERT_EQ(f.doc.PathName(), path);
    // BuildGame starts from an empty board. One click with Austria's army selected puts a single
    // army in Vienna before the commit.
    v.BuildGame();
    v.SelectBuildUnit(ArmyButton(kAustria));
    Click("Vie");
    v.CommitBuiltGame();
    EXPECT_TRUE(f.doc.PathName().empty());  // Save asks for a name
    EXPECT_EQ(f.doc.Title(), "Untitled");
    EXPECT_TRUE(f.doc.IsModified());
    EXPECT_EQ(f.doc.m_provinces[f.P("Vie")].unitOwner, kAustria);
}

TEST_F(EditorSessionTest, ModifiedPositionKeepsItsFile) {
    const auto path = SaveToTemporaryFile();
    // Committing with no edit at all still has to keep the path, and the title taken from the file
    // name.
    v.ModifyGame();
    v.CommitBuiltGame();
    EXPECT_EQ(f.doc.PathName(), path);
    EXPECT_EQ(f.doc.Title(), "mine.stc");
}

TEST_F(EditorSessionTest, ModifyDoesNotForgetAnUnsavedSeason) {
    // Fast entry is on by default, so the second click enters the order. Adjudicate then moves the
    // army to Galicia and leaves an unsaved change.
    Click("Vie");
    Click("Gal");
    v.Adjudicate();
    ASSERT_TRUE(f.doc.IsModified());
    v.ModifyGame();
    EXPECT_TRUE(f.doc.IsModified());
    v.CancelBuilding();
    EXPECT_TRUE(f.doc.IsModified());
    EXPECT_EQ(At("Gal").unitOwner, kAustria);
    EXPECT_EQ(v.m_mode, EntryMode::kNewSeason);
}

TEST_F(EditorSessionTest, CancelAfterModifyShowsTheGameAsItWas) {
    // With fast entry on, Tri - Ven becomes order 1. Fast entry is then turned off, so Vie - Gal
    // stays on the entry line as a complete line that has not been entered.
    Click("Tri");
    Click("Ven");
    v.m_fastEntry = false;
    Click("Vie");
    Click("Gal");  // a complete line waiting for Enter
    // The repaint count is zeroed here, so the final check counts only repaints made from this
    // point on.
    f.platform.fullRepaints = 0;
    const auto revision = f.doc.Revision();  // the entered order is a change of its own

    v.ModifyGame();
    v.SelectBuildUnit(ArmyButton(kAustria));
    // In the editor a right click on Trieste removes its fleet. The Tyrolia click and EnterMove
    // then place the selected Austrian army there.
    RightClick("Tri");
    Click("Tyr");
    v.EnterMove();
    ASSERT_EQ(At("Tyr").unitOwner, kAustria);
    v.CancelBuilding();

    EXPECT_TRUE(ShowsTheDocument());
    EXPECT_EQ(At("Tri").unitType, kFleet);
    EXPECT_EQ(At("Tyr").unitOwner, 0);
    EXPECT_EQ(v.m_unitTotal, 22);
    EXPECT_EQ(v.m_mode, EntryMode::kGetMove);
    EXPECT_EQ(v.m_entryText, "Vie - Gal");
    EXPECT_TRUE(v.m_enterEnabled);
    EXPECT_EQ(v.m_orderCount, 1);
    EXPECT_EQ(v.m_orderLines[1], "Tri - Ven");
    EXPECT_EQ(MovesLines(), std::vector<std::string>{"1. Tri - Ven"});
    EXPECT_EQ(v.m_pBuildGameDlg, nullptr);
    EXPECT_EQ(f.platform.buildGameDialog, nullptr);
    EXPECT_FALSE(f.platform.buildBarVisible);
    EXPECT_EQ(f.doc.Revision(), revision);
    EXPECT_EQ(f.doc.EnteredOrders(), (std::vector<KeptOrder>{{"Tri - Ven", {}}}));
    EXPECT_GE(f.platform.fullRepaints, 1);
    EXPECT_TRUE(f.platform.messages.empty());  // nothing is lost, so nothing is asked
}

TEST_F(EditorSessionTest, CancelAfterBuildShowsTheGameShownBefore) {
    const auto path = SaveToTemporaryFile();
    Click("Vie");
    Click("Gal");
    v.BuildGame();
    ASSERT_EQ(f.doc.Title(), "Untitled");
    v.SelectBuildUnit(ArmyButton(kRussia));
    Click("Ber");
    // A second BuildGame drops the Russian army placed in Berlin. Cancel must still return to the
    // game shown before the first Build, not to either built board.
    v.BuildGame();  // and once more, from an empty board again
    v.CancelBuilding();

    EXPECT_TRUE(ShowsTheDocument());
    EXPECT_EQ(f.doc.PathName(), path);
    EXPECT_EQ(f.doc.Title(), "mine.stc");
    EXPECT_EQ(v.m_caption, "Spring 1901");
    EXPECT_EQ(v.m_mode, EntryMode::kGetMove);
    EXPECT_EQ(v.m_orderCount, 1);
    EXPECT_EQ(v.m_orders[1].unitProvince, f.P("Vie"));
    EXPECT_EQ(MovesLines(), std::vector<std::string>{"1. Vie - Gal"});
    EXPECT_FALSE(f.platform.buildBarVisible);
}

TEST_F(EditorSessionTest, CommittedModifyKeepsOnlyOrdersOfUnitsStillStanding) {
    Click("Tri");
    // Fast entry enters each pair of clicks as one numbered order, 1 to 3.
    Click("Ven");  // 1: the fleet in Trieste will be removed
    Click("Vie");
    Click("Gal");  // 2: Vienna's army will be Russian
    Click("Bud");
    Click("Ser");  // 3: stays

    v.ModifyGame();
    v.SelectBuildUnit(ArmyButton(kAustria));
    RightClick("Tri");
    Click("Tyr");
    v.SelectBuildUnit(ArmyButton(kRussia));
    // Vienna already holds an Austrian army, so placing a Russian one asks first; the single true
    // answer confirms the replacement.
    f.platform.answers = {true};  // replace the Austrian army in Vienna
    Click("Vie");
    ASSERT_EQ(At("Vie").unitOwner, kRussia);
    // Numbers drawn before this point are cleared, so the check below sees only those drawn by the
    // commit: one "1" beside the Budapest unit.
    f.platform.numbers.clear();
    v.CommitBuiltGame();

    EXPECT_EQ(v.m_orderCount, 1);
    EXPECT_EQ(v.m_orders[1].unitProvince, f.P("Bud"));
    EXPECT_EQ(v.m_orderLines[1], "Bud - Ser");
    EXPECT_EQ(MovesLines(), std::vector<std::string>{"1. Bud - Ser"});
    ASSERT_EQ(f.platform.numbers.size(), 1u);
    EXPECT_EQ(f.platform.numbers[0].number, 1);
    EXPECT_EQ(f.platform.numbers[0].x, At("Bud").unitX + 1);

    // The support of a move by a unit that is gone supports nothing.
    Click("Tyr");
    v.OnSupports();
    Click("Tri");
    Click("Ven");
    ASSERT_EQ(v.m_orderLines[2], "Tyr S Tri - Ven");
    v.Adjudicate();
    EXPECT_EQ(At("Ven").unitOwner, kItaly);
    EXPECT_EQ(At("Ven").unitType, kArmy);
    EXPECT_EQ(v.m_retreatCount, 0);
}

TEST_F(EditorSessionTest, MovesListWaitsWhileAPositionIsEdited) {
    Click("Vie");
    Click("Gal");
    const auto season = v.m_season;
    v.ModifyGame();
    // The list's delete and clear commands and Adjudicate are called anyway, to show that while
    // the editor is open they change neither the mode, the season, the order nor the board.
    EXPECT_FALSE(v.MovesCommandsEnabled());
    f.platform.movesDialog->selection = 0;
    v.OnDeleteMove();
    v.ClearMoves();
    v.Adjudicate();
    EXPECT_EQ(v.m_mode, EntryMode::kBuildGame);
    EXPECT_EQ(v.m_season, season);
    EXPECT_EQ(v.m_orderCount, 1);
    EXPECT_EQ(MovesLines(), std::vector<std::string>{"1. Vie - Gal"});
    EXPECT_EQ(At("Vie").unitOwner, kAustria);
    v.CommitBuiltGame();
    EXPECT_TRUE(v.MovesCommandsEnabled());

    // Start again no longer empties a board being built.
    v.BuildGame();
    v.SelectBuildUnit(ArmyButton(kAustria));
    Click("Vie");
    // The army placed in Vienna survives ClearMoves, so the unit total stays at 1.
    v.ClearMoves();
    EXPECT_EQ(At("Vie").unitOwner, kAustria);
    EXPECT_EQ(v.m_unitTotal, 1);
}

TEST_F(EditorSessionTest, DiscardingEnteredOrdersIsAsked) {
    EXPECT_TRUE(v.ConfirmDiscardEnteredOrders());  // none entered: nothing to ask
    EXPECT_TRUE(f.platform.messages.empty());

    Click("Vie");
    Click("Gal");
    // The answers are used in order: No for the first question, Yes for the second.
    f.platform.answers = {false, true};
    EXPECT_FALSE(v.ConfirmDiscardEnteredOrders());
    EXPECT_EQ(v.m_orderCount, 1);  // the question itself keeps them
    EXPECT_TRUE(v.ConfirmDiscardEnteredOrders());
    ASSERT_EQ(f.platform.messages.size(), 2u);
    const auto& question = f.platform.messages[0];
    EXPECT_EQ(question.text,
              "The orders entered this season have not been adjudicated.\r\n"
              "Do you want to discard them?");
    EXPECT_EQ(question.caption, "Envoy");
    EXPECT_EQ(question.buttons, MessageButtons::YesNo);
    EXPECT_EQ(question.icon, MessageIcon::Exclamation);
}

}  // namespace
}  // namespace envoy
