/*
 * Tests how clicks, right clicks, double clicks, the Supports and Convoys commands and context
 * menu choices build the order line on the view, and how the Enter, Reset, Supports and Convoys
 * flags follow each step. Also covers fast entry, which enters a line as soon as it is complete,
 * and the enabled and second state that UpdateCommand reports for each command. Most tests first
 * set m_mode, m_entryText or m_hoverProvince directly to put the view in a given state, then call
 * one handler. Each TEST_F starts from a fresh ViewFixture, and CommandStates builds a new fixture
 * for every case.
 */
#include <gtest/gtest.h>

#include <vector>

#include "fakes/fixtures.h"
#include "game/command_ids.h"

namespace envoy {
namespace {

class EntryClicks : public ::testing::Test {
protected:
    testing::ViewFixture f;
    CEnvoyView& v = f.view;

    void Click(const std::string& province) { f.Click(province); }
    // A right click is simulated as OnRButtonDown followed by OnContextMenu, both acting on the
    // province under the pointer.
    void RightClick(const std::string& province) {
        v.m_hoverProvince = province;
        v.OnRButtonDown();
        v.OnContextMenu();
    }
    // "S" and "C" stand for the Supports and Convoys commands, anything else for a click.
    void Run(const std::vector<std::string>& steps) {
        // Each step runs in order against the same view, so a case's line depends on every earlier
        // step since the last ResetMove.
        for (const auto& step : steps) {
            if (step == "S") {
                v.OnSupports();
            } else if (step == "C") {
                v.OnConvoys();
            } else {
                Click(step);
            }
        }
    }
};

TEST_F(EntryClicks, ClicksBuildTheLineUntilItIsComplete) {
    struct Case {
        std::vector<std::string> steps;
        const char* line;
        bool complete;
        bool supportsAndConvoys;
    };
    // Each case gives the steps, the expected line, whether Enter is enabled, and whether Supports
    // and Convoys are both enabled. For example, "Vie S Bud" is not complete because the supported
    // unit still needs a hold or a move.
    const Case cases[] = {
        {{"Vie"}, "Vie", false, true},
        {{"Vie", "Vie"}, "Vie H", true, false},
        {{"Vie", "Bud"}, "Vie - Bud", true, false},
        {{"Vie", "S", "Bud"}, "Vie S Bud", false, false},
        {{"Tri", "S", "Vie", "Vie"}, "Tri S Vie H", true, false},
        {{"Tri", "S", "Vie", "Bud"}, "Tri S Vie - Bud", true, false},
        {{"Nth", "C", "Lon", "Bel"}, "Nth C Lon - Bel", true, false},
        {{"Nth", "C", "Lon", "Lon"}, "Nth C Lon H", true, false},
        // Once complete, clicks change nothing until Enter or Reset.
        {{"Vie", "Bud", "Tyr", "Bud"}, "Vie - Bud", true, false},
        {{"Vie", "Vie", "Vie"}, "Vie H", true, false},
        // A click outside every province is no click.
        {{"Vie", ""}, "Vie", false, true},
    };
    // Fast entry is off so completed lines stay on the entry line; ResetMove before each case
    // starts it empty, and the final zero count shows no case entered an order.
    v.m_fastEntry = false;
    for (const auto& c : cases) {
        v.ResetMove();
        Run(c.steps);
        EXPECT_EQ(v.m_entryText, c.line);
        EXPECT_EQ(v.m_enterEnabled, c.complete) << c.line;
        EXPECT_EQ(v.m_supportsEnabled, c.supportsAndConvoys) << c.line;
        EXPECT_EQ(v.m_convoysEnabled, c.supportsAndConvoys) << c.line;
        EXPECT_TRUE(v.m_resetEnabled) << c.line;
    }
    EXPECT_EQ(v.m_orderCount, 0);
}

TEST_F(EntryClicks, FastEntryEntersTheCompletingClick) {
    // With fast entry on by default, the completing click enters order 1 (orders are numbered from
    // 1), empties the line and turns Enter and Reset off.
    Run({"Vie", "Bud"});
    EXPECT_EQ(v.m_orderCount, 1);
    EXPECT_EQ(v.m_orderLines[1], "Vie - Bud");
    EXPECT_EQ(v.m_entryText, "");
    EXPECT_FALSE(v.m_enterEnabled);
    EXPECT_FALSE(v.m_resetEnabled);

    v.OnFastEntry();
    EXPECT_FALSE(v.m_fastEntry);
    // The second member of CommandState follows m_fastEntry: false after this toggle, true after
    // the next one.
    EXPECT_EQ(v.UpdateCommand(Command::kFastEntry), (CommandState{true, false}));
    Run({"Tri", "Tri"});
    EXPECT_EQ(v.m_orderCount, 1);
    EXPECT_TRUE(v.m_enterEnabled);
    v.EnterMove();
    EXPECT_EQ(v.m_orderCount, 2);
    EXPECT_EQ(v.m_orderLines[2], "Tri H");
    EXPECT_FALSE(v.m_resetEnabled);

    v.OnFastEntry();
    EXPECT_EQ(v.UpdateCommand(Command::kFastEntry), (CommandState{true, true}));
}

TEST_F(EntryClicks, DoubleClickCompletesAHold) {
    v.m_fastEntry = false;
    // The double click acts on the province from this click, still under the pointer, and
    // completes the hold.
    Click("Vie");  // the first click of the double click
    v.OnLButtonDblClk();
    EXPECT_EQ(v.m_entryText, "Vie H");
    EXPECT_TRUE(v.m_enterEnabled);
    EXPECT_FALSE(v.m_supportsEnabled);
    v.OnLButtonDblClk();  // complete already: nothing more
    EXPECT_EQ(v.m_entryText, "Vie H");

    v.ResetMove();
    Click("Vie");
    v.m_hoverProvince = "Bud";
    // A double click counts only on the unit's own province; over Budapest it leaves "Vie"
    // unchanged.
    v.OnLButtonDblClk();  // not the province that ends the line
    EXPECT_EQ(v.m_entryText, "Vie");

    v.m_fastEntry = true;
    v.m_hoverProvince = "Vie";
    v.OnLButtonDblClk();
    EXPECT_EQ(v.m_orderLines[1], "Vie H");
}

TEST_F(EntryClicks, NewSeasonStartsWithTheFirstClickOnAProvince) {
    v.m_mode = EntryMode::kNewSeason;
    // A click outside every province leaves the new season waiting; only a click on a province
    // moves the view into kGetMove and starts a line.
    Click("");
    EXPECT_EQ(v.m_mode, EntryMode::kNewSeason);
    EXPECT_FALSE(v.m_resetEnabled);
    Click("Vie");
    EXPECT_EQ(v.m_mode, EntryMode::kGetMove);
    EXPECT_EQ(v.m_entryText, "Vie");
    EXPECT_TRUE(v.m_resetEnabled);
    EXPECT_TRUE(v.m_supportsEnabled);
}

TEST_F(EntryClicks, APromptIsCompletedByOneClickAndCannotBeReset) {
    v.m_fastEntry = false;
    v.m_mode = EntryMode::kGetRetreat;
    // The retreat prompt is preset here; one click appends the province and completes it, and a
    // prompt offers neither Reset nor Supports.
    v.m_entryText = "Unit in Vie retreats to ";
    Click("Tyr");
    EXPECT_EQ(v.m_entryText, "Unit in Vie retreats to Tyr");
    EXPECT_TRUE(v.m_enterEnabled);
    EXPECT_FALSE(v.m_resetEnabled);
    EXPECT_FALSE(v.m_supportsEnabled);
}

TEST_F(EntryClicks, ResetDropsTheLine) {
    v.m_fastEntry = false;
    Run({"Vie"});
    // A build command is set by hand so the test can show that Reset also zeroes m_buildCommand.
    v.m_buildCommand = Command::kFirstArmyButton;
    v.ResetMove();
    EXPECT_EQ(v.m_entryText, "");
    EXPECT_EQ(v.m_buildCommand, 0);
    EXPECT_FALSE(v.m_supportsEnabled || v.m_convoysEnabled || v.m_enterEnabled || v.m_resetEnabled);
    // After a complete line is reset, the next click starts a new line instead of being ignored as
    // a click on a completed line would be.
    Run({"Bud", "Bud"});
    v.ResetMove();
    EXPECT_FALSE(v.m_enterEnabled);
    Click("Tri");
    EXPECT_EQ(v.m_entryText, "Tri");
}

TEST_F(EntryClicks, ResetClearsSupportsAndConvoysInEveryMode) {
    for (const auto mode : {EntryMode::kGetMove, EntryMode::kNewSeason, EntryMode::kGetRetreat}) {
        // SCOPED_TRACE adds the mode to any failure message, since the loop repeats the same
        // checks for each mode.
        SCOPED_TRACE(mode);
        v.m_mode = mode;
        RightClick("Vie");
        ASSERT_TRUE(v.m_supportsEnabled && v.m_convoysEnabled);
        v.ResetMove();
        EXPECT_FALSE(v.m_supportsEnabled || v.m_convoysEnabled);
        EXPECT_EQ(v.m_entryText, "");
    }
}

TEST_F(EntryClicks, RightClickNamesAUnitOnlyOnAnEmptyLine) {
    RightClick("Boh");  // no unit
    EXPECT_EQ(v.m_entryText, "");
    EXPECT_FALSE(v.m_resetEnabled);
    RightClick("Vie");
    EXPECT_EQ(v.m_entryText, "Vie");
    EXPECT_TRUE(v.m_supportsEnabled && v.m_convoysEnabled && v.m_resetEnabled);
    EXPECT_FALSE(v.m_enterEnabled);
    v.OnSupports();
    RightClick("Bud");  // a longer line is being entered
    EXPECT_EQ(v.m_entryText, "Vie S ");
    // Exactly one menu was shown over the three right clicks.
    EXPECT_EQ(f.platform.contextMenus, 1);
    Run({"Bud", "Gal"});
    EXPECT_EQ(v.m_orderLines[1], "Vie S Bud - Gal");
}

TEST_F(EntryClicks, ContextMenuOpensOnlyAfterAUnitWasNamed) {
    struct Case {
        std::string_view mode;
        const char* line;
        const char* hover;
        bool shown;
    };
    // OnContextMenu is called without OnRButtonDown, so only the preset mode, line and pointer
    // decide. A menu appears only in kGetMove or kNewSeason, when the line names exactly one unit
    // and the pointer is over a province with a unit.
    const Case cases[] = {
        {EntryMode::kGetMove, "Vie", "Bud", true},
        {EntryMode::kGetMove, "Vie", "Boh", false},  // no unit under the pointer
        {EntryMode::kGetMove, "Vie", "", false},
        {EntryMode::kGetMove, "Vie S ", "Bud", false},
        {EntryMode::kGetMove, "", "Bud", false},
        {EntryMode::kNewSeason, "Vie", "Bud", true},
        {EntryMode::kBuildGame, "Vie", "Bud", false},
    };
    for (const auto& c : cases) {
        f.platform.contextMenus = 0;
        v.m_mode = c.mode;
        v.m_entryText = c.line;
        v.m_hoverProvince = c.hover;
        v.OnContextMenu();
        EXPECT_EQ(f.platform.contextMenus, c.shown ? 1 : 0) << c.line << " " << c.hover;
    }
}

TEST_F(EntryClicks, ContextMenuChoiceExtendsTheLineOfTheFirstUnit) {
    v.m_mode = EntryMode::kGetMove;
    // contextMenuChoice is the command the fake menu returns when it is shown; 0 below means it
    // was closed without a choice.
    f.platform.contextMenuChoice = Command::kConvoys;
    Click("Lon");
    RightClick("Edi");  // another unit: the pop-up, and Convoys extends the Lon line
    // Choosing Convoys both extends the line and turns off Supports and Convoys, as the command
    // itself would.
    EXPECT_EQ(v.m_entryText, "Lon C ");
    EXPECT_FALSE(v.m_supportsEnabled || v.m_convoysEnabled);

    v.ResetMove();
    f.platform.contextMenuChoice = 0;  // closed without a choice
    RightClick("Vie");
    EXPECT_EQ(f.platform.contextMenus, 2);
    EXPECT_EQ(v.m_entryText, "Vie");
    EXPECT_TRUE(v.m_supportsEnabled);
}

TEST(CommandStates, FollowTheView) {
    using namespace Command;
    // set must be a plain function pointer, so every setup lambda, including none, must capture
    // nothing. Each case gets its own fixture, so setups never add up across cases.
    struct Case {
        int id;
        void (*set)(CEnvoyView&);
        CommandState expected;
    };
    const auto none = [](CEnvoyView&) {};
    const Case cases[] = {
        {kSupports, none, {false, false}},
        {kSupports, [](CEnvoyView& v) { v.m_supportsEnabled = true; }, {true, false}},
        {kConvoys, none, {false, false}},
        {kConvoys, [](CEnvoyView& v) { v.m_convoysEnabled = true; }, {true, false}},
        {kEnter, none, {false, false}},
        {kEnter, [](CEnvoyView& v) { v.m_enterEnabled = true; }, {true, false}},
        {kReset, none, {false, false}},
        {kReset, [](CEnvoyView& v) { v.m_resetEnabled = true; }, {true, false}},
        // Back and Forward: only toward a step of the history, never from the editor.
        {kBack, none, {false, false}},
        {kBack, [](CEnvoyView& v) { v.Adjudicate(); }, {true, false}},
        {kBack,
         [](CEnvoyView& v) {
             v.Adjudicate();
             v.m_mode = EntryMode::kBuildGame;
         },
         {false, false}},
        {kForward, none, {false, false}},
        {kForward, [](CEnvoyView& v) { v.Adjudicate(); }, {false, false}},
        {kForward,
         [](CEnvoyView& v) {
             // Forward is enabled only after a step back, not after an adjudication alone.
             v.Adjudicate();
             v.OnBack();
         },
         {true, false}},
        {kGameRecord, none, {true, false}},
        {kResults, none, {true, false}},
        {kBuild, none, {true, false}},
        {kHelp, none, {true, false}},
        {kRules, none, {true, false}},
        {kFastEntry, [](CEnvoyView& v) { v.m_fastEntry = false; }, {true, false}},
        {kFastEntry, none, {true, true}},
        {kModify, none, {true, false}},
        {kModify, [](CEnvoyView& v) { v.m_mode = EntryMode::kNewSeason; }, {true, false}},
        {kModify, [](CEnvoyView& v) { v.m_mode = EntryMode::kGetRetreat; }, {false, false}},
        {kModify, [](CEnvoyView& v) { v.m_mode = EntryMode::kBuildGame; }, {false, false}},
        {kModify, [](CEnvoyView& v) { v.m_mode = EntryMode::kNone; }, {false, false}},
        {kSave, none, {false, false}},
        {kSave, [](CEnvoyView& v) { v.Document().SetModifiedFlag(); }, {true, false}},
        {kSaveAs, none, {false, false}},
        {kSaveAs, [](CEnvoyView& v) { v.Document().SetModifiedFlag(); }, {true, false}},
        {kFirstArmyButton, none, {false, false}},  // outside the editor and the build phase
    };
    for (const auto& c : cases) {
        testing::ViewFixture fresh;
        // Only the command named by the case is checked; the setup exists only to change that one
        // command's state.
        c.set(fresh.view);
        EXPECT_EQ(fresh.view.UpdateCommand(c.id), c.expected) << c.id;
    }
}

TEST_F(EntryClicks, EnterKeepsResetOnlyInTheEditor) {
    // Outside the editor EnterMove always clears Reset, here in both kGetDisband and kNone.
    v.m_mode = EntryMode::kGetDisband;
    v.m_resetEnabled = true;
    v.EnterMove();
    EXPECT_FALSE(v.m_resetEnabled);
    v.m_mode = EntryMode::kNone;
    v.m_resetEnabled = true;
    v.EnterMove();
    EXPECT_FALSE(v.m_resetEnabled);

    v.m_mode = EntryMode::kBuildGame;
    v.m_buildGroup = BuildGroup::kUnits;
    v.m_buildCommand = Command::kFirstArmyButton;
    v.m_entryText = "Turkey builds one Army in: Boh";
    v.m_resetEnabled = true;
    v.EnterMove();
    // With the first army button and the units group selected, EnterMove places the line's army in
    // Bohemia for owner 1. In the editor Reset stays enabled afterward.
    EXPECT_EQ(v.m_provinces[f.P("Boh")].unitOwner, 1);
    EXPECT_TRUE(v.m_resetEnabled);
}

}  // namespace
}  // namespace envoy
