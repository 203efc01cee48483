/*
 * Feeds typed keys into the view of a view fixture and checks how they become province names and
 * commands. Letters gather in m_typedKeys until three of them name a province, which then acts
 * like one click on it. Enter, Escape, plus and tilde act as their commands only while those
 * commands are enabled. Typed names also place units in the editor, and half-typed letters are
 * dropped whenever the game is replaced, built or reset.
 */
#include <gtest/gtest.h>

#include <functional>

#include "fakes/fixtures.h"
#include "game/command_ids.h"

namespace envoy {
namespace {

class KeyboardEntry : public ::testing::Test {
protected:
    testing::ViewFixture f;
    CEnvoyView& v = f.view;
    // Each character goes to the view as its own key, so "\r" arrives as one Enter and "\x1b" as
    // one Escape.
    void Type(std::string_view keys) {
        for (char key : keys) {
            v.OnKeyTyped(key);
        }
    }
};

TEST_F(KeyboardEntry, ThreeLettersActAsAClickOnTheProvince) {
    Type("vi");
    EXPECT_EQ(v.m_typedKeys, "vi");
    EXPECT_EQ(v.m_entryText, "");
    // Case is ignored: "vi" plus "E" makes three letters, which empties the buffer and enters Vie
    // as if it had been clicked.
    Type("E");
    EXPECT_EQ(v.m_typedKeys, "");
    EXPECT_EQ(v.m_entryText, "Vie");
    EXPECT_EQ(v.m_hoverProvince, "");  // still the province under the pointer
    EXPECT_TRUE(v.m_supportsEnabled && v.m_resetEnabled);
    Type("BUD");
    EXPECT_EQ(v.m_orderCount, 1);
    EXPECT_EQ(v.m_orderLines[1], "Vie - Bud");
    Type("stpstp");  // the same province twice is a hold, as with two clicks
    EXPECT_EQ(v.m_orderLines[2], "StP H");
}

TEST_F(KeyboardEntry, CommandKeysActAsTheirCommands) {
    // With fast entry off, a complete line waits for Enter, and plus and tilde put the S of a
    // support or the C of a convoy between the typed names.
    v.m_fastEntry = false;
    Type("tri+viebud");
    EXPECT_EQ(v.m_entryText, "Tri S Vie - Bud");
    EXPECT_TRUE(v.m_enterEnabled);
    Type("\r");
    EXPECT_EQ(v.m_orderLines[1], "Tri S Vie - Bud");
    Type("edi~livnwy\r");
    EXPECT_EQ(v.m_orderLines[2], "Edi C Liv - Nwy");
    Type("ven\x1b");
    EXPECT_EQ(v.m_entryText, "");
    EXPECT_FALSE(v.m_resetEnabled);
    EXPECT_EQ(v.m_orderCount, 2);
}

TEST_F(KeyboardEntry, KeysOfDisabledCommandsDoNothing) {
    v.m_fastEntry = false;
    Type("+~\r\x1b");
    EXPECT_EQ(v.m_entryText, "");
    EXPECT_EQ(v.m_orderCount, 0);
    Type("vie");
    Type("bud");
    Type("+~");  // the line is complete: Supports and Convoys are disabled
    EXPECT_EQ(v.m_entryText, "Vie - Bud");
    Type("Vi");
    Type("+");  // disabled: the letters typed so far stay
    EXPECT_EQ(v.m_typedKeys, "Vi");
    EXPECT_TRUE(f.platform.messages.empty());
}

TEST_F(KeyboardEntry, ASequenceThatNamesNothingIsDropped) {
    Type("vx");
    EXPECT_EQ(v.m_typedKeys, "");
    Type("bo");
    // Backspace removes only the last letter, which leaves "b". The letters "buq" then match no
    // province and are dropped together.
    Type("\b");
    EXPECT_EQ(v.m_typedKeys, "b");
    Type("u");
    Type("q");
    EXPECT_EQ(v.m_typedKeys, "");
    EXPECT_EQ(v.m_entryText, "");
    Type("bud");
    EXPECT_EQ(v.m_entryText, "Bud");
    Type("12 .-");  // keys that stand for nothing
    EXPECT_EQ(v.m_entryText, "Bud");
    EXPECT_EQ(v.m_typedKeys, "");
}

TEST_F(KeyboardEntry, EscapeDropsTypedLettersEvenWithNothingToReset) {
    Type("ve");
    // Escape is disabled on an empty line, yet it still clears the half-typed "ve".
    Type("\x1b");
    EXPECT_EQ(v.m_typedKeys, "");
    v.m_hoverProvince = "Bud";
    Type("vi");
    v.OnLButtonDown();  // a click takes over from the letters
    EXPECT_EQ(v.m_typedKeys, "");
    EXPECT_EQ(v.m_entryText, "Bud");
}

TEST_F(KeyboardEntry, TypedNameActsOnceThenThePointerRulesAgain) {
    v.m_hoverProvince = "Bud";
    // The typed Vie acts as one click and leaves m_hoverProvince alone, so the next click still
    // acts on Bud.
    Type("vie");
    EXPECT_EQ(v.m_hoverProvince, "Bud");
    v.OnLButtonDown();  // without moving the pointer
    EXPECT_EQ(v.m_orderLines[1], "Vie - Bud");

    v.m_hoverProvince = "";  // over no province
    Type("tri");
    v.OnLButtonDown();
    EXPECT_EQ(v.m_entryText, "Tri");
    EXPECT_EQ(v.m_orderCount, 1);
}

TEST_F(KeyboardEntry, RightClickInTheEditorActsOnThePointersProvince) {
    v.ModifyGame();
    v.SelectBuildUnit(Command::kFirstArmyButton);  // Turkey
    v.m_hoverProvince = "Boh";
    // The one queued answer declines to replace the army in Vie, so that army stays with owner 7
    // through both the typed name and the right click on Boh.
    f.platform.answers = {false};  // do not replace the Austrian army
    Type("vie");
    ASSERT_EQ(v.m_provinces[f.P("Vie")].unitOwner, 7);
    v.OnRButtonDown();
    EXPECT_EQ(v.m_provinces[f.P("Vie")].unitOwner, 7);
    EXPECT_EQ(v.m_unitTotal, 22);
}

TEST_F(KeyboardEntry, LettersTowardANameAreDroppedWhenTheGameChanges) {
    const std::function<void()> changes[] = {
        [&] { v.OnInitialUpdate(); },  // New and Open take the game over
        [&] { v.BuildGame(); },
        [&] { v.ResetMove(); },
    };
    for (const auto& change : changes) {
        // Each round starts from a freshly initialised view, so letters from one round cannot
        // carry into the next.
        v.OnInitialUpdate();
        Type("vi");
        change();
        EXPECT_EQ(v.m_typedKeys, "");
    }
}

TEST_F(KeyboardEntry, KeysPlaceUnitsInTheEditor) {
    v.BuildGame();
    Type("boh");  // no Build Bar button yet
    EXPECT_EQ(v.m_unitTotal, 0);
    // kFirstArmyButton + 6 selects Austria's army, owner 7. From then on each typed province gets
    // one army, and the entry line keeps prompting for more.
    v.SelectBuildUnit(Command::kFirstArmyButton + 6);
    Type("bohvie");
    EXPECT_EQ(v.m_provinces[f.P("Boh")].unitOwner, 7);
    EXPECT_EQ(v.m_provinces[f.P("Vie")].unitOwner, 7);
    EXPECT_EQ(v.m_entryText, "Austria builds one Army in: ");
}

}  // namespace
}  // namespace envoy
