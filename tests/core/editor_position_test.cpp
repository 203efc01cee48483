/*
 * Tests of the position editor. BuildGame starts from an empty board and ModifyGame from the
 * current one. Both open the build-game dialog and show the Build Bar. A Build Bar button sets a
 * unit or centre prompt, which province clicks then complete. Right clicks remove pieces according
 * to the button group last used. CommitBuiltGame stores the position under the dialog's season and
 * year. The fixture's fake platform supplies scripted answers and records messages, markers,
 * repaints and invalidated rectangles.
 */
#include <gtest/gtest.h>

#include "fakes/fixtures.h"
#include "game/command_ids.h"

namespace envoy {
namespace {

// Build Bar buttons of a power (1..7, Turkey first).
int ArmyButton(int power) {
    // Each power's buttons have consecutive ids, so power 1 maps to the first id of its group.
    return Command::kFirstArmyButton + power - 1;
}
int FleetButton(int power) {
    return Command::kFirstFleetButton + power - 1;
}
int CentreButton(int power) {
    return Command::kFirstCentreButton + power - 1;
}
// Power numbers follow the report order, Turkey 1 through Austria 7.
constexpr int kTurkey = 1, kRussia = 2, kAustria = 7;

class PositionEditor : public ::testing::Test {
protected:
    testing::ViewFixture f;
    CEnvoyView& v = f.view;

    void Click(const std::string& province) { f.Click(province); }
    void RightClick(const std::string& province) { f.RightClick(province); }
    const ProvinceRecord& At(const char* abbrev) const { return f.At(abbrev); }
    int Units(int power) const { return v.m_powers[power].unitCount; }
    int Centres(int power) const { return v.m_powers[power].scCount; }
};

TEST_F(PositionEditor, BuildEmptiesTheBoardAndOpensTheEditor) {
    v.m_entryText = "Vie H";
    v.AddMoveOrder();
    f.platform.fullRepaints = 0;
    // BuildGame discards pending orders and the moves dialog, clears every unit and centre but
    // keeps the map's adjacencies, and repaints once.
    v.BuildGame();
    EXPECT_EQ(v.m_pMovesDlg, nullptr);
    EXPECT_EQ(f.platform.movesDialog, nullptr);
    EXPECT_EQ(v.m_orderCount, 0);
    EXPECT_EQ(v.m_mode, EntryMode::kBuildGame);
    EXPECT_EQ(v.m_caption, "");
    EXPECT_EQ(f.doc.Title(), "Untitled");
    EXPECT_EQ(v.m_unitTotal, 0);
    for (int p = 1; p <= kProvinceCount; ++p) {
        EXPECT_EQ(v.m_provinces[p].unitOwner, 0);
        EXPECT_EQ(v.m_provinces[p].scOwner, 0);
        EXPECT_EQ(v.m_provinces[p].adjCount, f.doc.m_provinces[p].adjCount);  // the map stays
    }
    EXPECT_EQ(Units(kAustria) + Centres(kAustria), 0);
    EXPECT_EQ(f.platform.fullRepaints, 1);
    EXPECT_TRUE(f.platform.buildBarVisible);
    ASSERT_NE(f.platform.buildGameDialog, nullptr);
    EXPECT_EQ(v.m_pBuildGameDlg, f.platform.buildGameDialog.get());
    // Season index 1 is Spring and year index 0 is 1901, so a new board starts at Spring 1901.
    EXPECT_EQ(f.platform.buildGameDialog->seasonIndex, 1);
    EXPECT_EQ(f.platform.buildGameDialog->yearIndex, 0);
}

TEST_F(PositionEditor, ButtonsSetThePromptThatClicksComplete) {
    v.BuildGame();
    // Before any Build Bar button is pressed, clicks and right clicks change nothing.
    Click("Vie");  // before any Build Bar button
    RightClick("Vie");
    EXPECT_EQ(v.m_entryText, "");
    EXPECT_EQ(v.m_unitTotal, 0);
    EXPECT_FALSE(v.m_enterEnabled);

    v.SelectBuildUnit(ArmyButton(kTurkey));
    EXPECT_EQ(v.m_entryText, "Turkey builds one Army in: ");
    EXPECT_TRUE(v.m_resetEnabled);
    // The second field is true only for the button last chosen. Every Build Bar button stays
    // enabled while the editor is open.
    EXPECT_EQ(v.UpdateCommand(ArmyButton(kTurkey)), (CommandState{true, true}));
    EXPECT_EQ(v.UpdateCommand(CentreButton(kAustria)), (CommandState{true, false}));
    Click("Vie");
    EXPECT_EQ(At("Vie").unitOwner, kTurkey);
    EXPECT_EQ(At("Vie").unitType, kArmy);
    EXPECT_EQ(Units(kTurkey), 1);
    EXPECT_EQ(v.m_unitTotal, 1);
    EXPECT_EQ(f.platform.invalidated.back(), v.UnitRect(f.P("Vie")));
    // The prompt remains after a unit is placed, so each further click places another unit.
    EXPECT_EQ(v.m_entryText, "Turkey builds one Army in: ");
    EXPECT_FALSE(v.m_enterEnabled);

    v.SelectBuildUnit(FleetButton(kAustria));
    EXPECT_EQ(v.m_entryText, "Austria builds one Fleet in: ");
    // With fast entry off, the first click fills in the prompt and a second click is ignored.
    // EnterMove then places the unit.
    v.m_fastEntry = false;
    Click("Adr");
    Click("Ion");  // waits for Enter
    EXPECT_EQ(v.m_entryText, "Austria builds one Fleet in: Adr");
    v.EnterMove();
    EXPECT_EQ(At("Adr").unitType, kFleet);
    EXPECT_EQ(At("Adr").unitOwner, kAustria);
    EXPECT_TRUE(f.platform.messages.empty());

    v.SelectBuildCentre(CentreButton(kRussia));
    EXPECT_EQ(v.m_entryText, "Russia owns ");
    // A centre button switches the build group to centres, which also changes what right clicks
    // remove.
    EXPECT_EQ(v.m_buildGroup, "SCS");
}

// A refusal shown for the wrong terrain leaves the prompt and places nothing. Afterwards the fleet
// is placed in both a sea (Nth) and a coastal province (Lon), making 2 units.
TEST_F(PositionEditor, TerrainRefusalsKeepThePromptReady) {
    v.BuildGame();
    v.SelectBuildUnit(FleetButton(kTurkey));
    Click("Boh");
    v.SelectBuildUnit(ArmyButton(kTurkey));
    Click("Nth");
    EXPECT_EQ(
        f.platform.MessageTexts(),
        (std::vector<std::string>{"Fleets can be built only in water bodies or coastal regions.",
                                  "Armies cannot be built in water bodies."}));
    EXPECT_EQ(v.m_entryText, "Turkey builds one Army in: ");
    EXPECT_FALSE(v.m_enterEnabled);
    EXPECT_EQ(v.m_unitTotal, 0);
    v.SelectBuildUnit(FleetButton(kTurkey));
    Click("Nth");
    Click("Lon");  // coastal
    EXPECT_EQ(Units(kTurkey), 2);
}

// ModifyGame keeps the current 22 units. At Vie the Yes to replace is followed by the fleet
// refusal, so the Austrian army stays. At Tri, with no scripted answer the question gets No, and
// then a Yes swaps one Austrian unit for a Turkish one. Austria goes 3 to 2, Turkey 3 to 4, and
// the total stays 22.
TEST_F(PositionEditor, ReplacingAUnit) {
    v.ModifyGame();
    v.SelectBuildUnit(FleetButton(kTurkey));
    f.platform.answers = {true};
    Click("Vie");  // Yes, then a fleet in a land-locked province
    EXPECT_EQ(f.platform.MessageTexts(),
              (std::vector<std::string>{
                  "Vie is occupied by an army of Austria\r\nWould you like to replace it?",
                  "Fleets can be built only in water bodies or coastal regions."}));
    EXPECT_EQ(At("Vie").unitOwner, kAustria);
    EXPECT_EQ(At("Vie").unitType, kArmy);
    EXPECT_EQ(Units(kAustria), 3);
    EXPECT_EQ(Units(kTurkey), 3);
    EXPECT_EQ(v.m_unitTotal, 22);

    v.SelectBuildUnit(ArmyButton(kTurkey));
    Click("Tri");  // No
    EXPECT_EQ(At("Tri").unitOwner, kAustria);
    EXPECT_EQ(v.m_entryText, "Turkey builds one Army in: ");
    f.platform.answers = {true};
    Click("Tri");
    EXPECT_EQ(f.platform.messages.back().text,
              "Tri is occupied by a fleet of Austria\r\nWould you like to replace it?");
    EXPECT_EQ(At("Tri").unitOwner, kTurkey);
    EXPECT_EQ(At("Tri").unitType, kArmy);
    EXPECT_EQ(Units(kAustria), 2);
    EXPECT_EQ(Units(kTurkey), 4);
    EXPECT_EQ(v.m_unitTotal, 22);
}

TEST_F(PositionEditor, ThirtyFourUnitsIsTheLimitEvenForAReplacement) {
    v.BuildGame();
    int placed = 0;
    // Both the province index and the count advance on each pass, so English armies fill the first
    // 34 land provinces.
    for (int p = 1; p <= kLandProvinceCount && placed < kMaxUnits; ++p, ++placed) {
        f.Place('E', kArmy, v.m_provinces[p].abbrev.c_str());
    }
    v.SelectBuildUnit(ArmyButton(kTurkey));
    Click(v.m_provinces[1].abbrev);
    // At the limit, even a click on a province already occupied is refused before any replace
    // question is asked. The prompt is then cleared, so later clicks do nothing.
    EXPECT_EQ(f.platform.MessageTexts(),
              std::vector<std::string>{"You can't build more than 34 units !"});
    EXPECT_EQ(f.platform.unansweredQuestions, 0);
    EXPECT_EQ(v.m_entryText, "");
    EXPECT_EQ(v.m_provinces[1].unitOwner, 6);
    Click("Nap");  // the prompt is gone: the user must press a button again
    EXPECT_EQ(v.m_unitTotal, kMaxUnits);
    EXPECT_EQ(f.platform.messages.size(), 1u);
}

// Boh is refused because it is not a centre. The neutral Ser raises Turkey to 4. Vie is taken from
// Austria after a Yes, giving Turkey 5 and Austria 2. Ank, Turkey's own centre, still asks but
// adds nothing. Right clicking Ser makes it neutral again, and its marker turns grey.
TEST_F(PositionEditor, CentreOwnership) {
    v.ModifyGame();
    v.SelectBuildCentre(CentreButton(kTurkey));
    Click("Boh");
    EXPECT_EQ(f.platform.MessageTexts(), std::vector<std::string>{"Boh is not a Supply Center."});
    Click("Ser");
    EXPECT_EQ(At("Ser").scOwner, kTurkey);
    EXPECT_EQ(Centres(kTurkey), 4);
    ASSERT_EQ(f.platform.markers.size(), 1u);
    EXPECT_EQ(f.platform.markers[0].rect, At("Ser").scRect);
    EXPECT_EQ(f.platform.markers[0].colour, v.m_powers[kTurkey].colour);

    f.platform.answers = {true};
    Click("Vie");
    EXPECT_EQ(f.platform.messages.back().text,
              "Vie belongs to Austria.\r\nAre you sure you want to continue?");
    EXPECT_EQ(At("Vie").scOwner, kTurkey);
    EXPECT_EQ(Centres(kTurkey), 5);
    EXPECT_EQ(Centres(kAustria), 2);

    f.platform.answers = {true};
    Click("Ank");  // its own centre: asked all the same, count unchanged
    EXPECT_EQ(f.platform.messages.back().text,
              "Ank belongs to Turkey.\r\nAre you sure you want to continue?");
    EXPECT_EQ(Centres(kTurkey), 5);
    Click("Bud");  // No
    EXPECT_EQ(At("Bud").scOwner, kAustria);
    EXPECT_EQ(v.m_entryText, "Turkey owns ");

    RightClick("Ser");
    EXPECT_EQ(At("Ser").scOwner, 0);
    EXPECT_EQ(Centres(kTurkey), 4);
    EXPECT_EQ(f.platform.markers.back().colour, MakeColour(192, 192, 192));
    RightClick("Boh");
    EXPECT_EQ(At("Vie").unitOwner, kAustria);  // the centre group removes no units
}

// With no group chosen, right clicks do nothing. After an army button, even after ResetMove, a
// right click removes the unit but leaves the centre. An empty province or a blank name changes
// nothing.
TEST_F(PositionEditor, RightClickRemovesByTheGroupLastUsed) {
    v.ModifyGame();
    RightClick("Vie");  // no group used yet
    EXPECT_EQ(At("Vie").unitOwner, kAustria);
    v.SelectBuildUnit(ArmyButton(kAustria));
    v.ResetMove();
    RightClick("Vie");
    EXPECT_EQ(At("Vie").unitOwner, 0);
    EXPECT_EQ(At("Vie").scOwner, kAustria);
    EXPECT_EQ(Units(kAustria), 2);
    EXPECT_EQ(v.m_unitTotal, 21);
    EXPECT_EQ(f.platform.invalidated.back(), v.UnitRect(f.P("Vie")));
    RightClick("");
    RightClick("Boh");
    EXPECT_EQ(v.m_unitTotal, 21);

    // BuildGame keeps the chosen group. After CommitBuiltGame closes the dialog, right clicks no
    // longer edit the position.
    v.BuildGame();  // the group stays in force
    v.SelectBuildUnit(ArmyButton(kTurkey));
    Click("Mun");
    v.CommitBuiltGame();
    RightClick("Mun");  // the dialog is closed: right clicks no longer edit
    EXPECT_EQ(At("Mun").unitOwner, kTurkey);
}

// A fleet in a two-coast province asks which coast, and the answer decides which adjacencies the
// province gets. An army replacing that fleet is asked no coast question and gets the province's
// full adjacency list. StP, Bul and Spa make 3 Russian units.
TEST_F(PositionEditor, AUnitInATwoCoastProvinceGetsItsCoast) {
    v.BuildGame();
    v.SelectBuildUnit(FleetButton(kRussia));
    f.platform.coastAnswers = {0, 1, 1};
    Click("StP");
    Click("Bul");
    Click("Spa");
    EXPECT_EQ(f.platform.coastQuestions, (std::vector<int>{1, 0, 2}));
    EXPECT_EQ(At("StP").adjCount, 3);  // the second (south) coast
    v.SelectBuildUnit(ArmyButton(kRussia));
    f.platform.answers = {true};
    Click("StP");
    EXPECT_EQ(f.platform.coastQuestions.size(), 3u);
    EXPECT_EQ(At("StP").adjCount, 6);
    EXPECT_EQ(Units(kRussia), 3);

    // A fleet on the other coast is drawn elsewhere: the icon it replaced is cleared too.
    const MapRect southIcon = v.UnitRect(f.P("StP"));
    v.SelectBuildUnit(FleetButton(kRussia));
    f.platform.answers = {true};
    f.platform.coastAnswers = {1};
    f.platform.invalidated.clear();
    Click("StP");
    // Both icon rectangles are repainted, the old one first, because a fleet on the other coast is
    // drawn in another place.
    EXPECT_EQ(f.platform.invalidated, (std::vector<MapRect>{southIcon, v.UnitRect(f.P("StP"))}));
    EXPECT_NE(southIcon, v.UnitRect(f.P("StP")));
}

// A move typed in order mode fills the entry line. After ModifyGame, pressing Enter on that line
// must not change the position, and no message may appear. The mode is reset so the second pass
// starts in order mode again.
TEST_F(PositionEditor, ALineNoButtonMadeIsIgnored) {
    v.m_fastEntry = false;
    v.m_buildGroup = BuildGroup::kUnits;  // from an earlier use of the editor
    for (const char* second : {"Bud", "Apu"}) {
        v.ResetMove();
        Click(second == std::string("Bud") ? "Vie" : "Rom");
        Click(second);
        ASSERT_TRUE(v.m_enterEnabled);
        v.ModifyGame();
        const auto before = static_cast<const GameState&>(v);
        v.EnterMove();
        EXPECT_EQ(static_cast<const GameState&>(v), before) << second;
        EXPECT_FALSE(v.m_enterEnabled);
        EXPECT_TRUE(f.platform.messages.empty());
        v.m_mode = EntryMode::kGetMove;
    }
}

// ModifyGame keeps the document's modified flag and its orders. File New while the editor is open
// closes the dialog and the Build Bar without asking anything. OnInitialUpdate then restores the
// start position with its 22 units.
TEST_F(PositionEditor, ModifyThenNewRestoresTheStartPosition) {
    const GameState start = f.doc;
    v.m_entryText = "Vie H";
    v.AddMoveOrder();
    f.doc.SetModifiedFlag(true);  // as after an adjudication
    v.ModifyGame();
    EXPECT_TRUE(f.doc.IsModified());  // File New still asks to save it
    EXPECT_EQ(v.UpdateCommand(Command::kSave).enabled, true);
    EXPECT_EQ(v.m_orderCount, 1);  // orders are left as they are
    v.SelectBuildUnit(ArmyButton(kTurkey));
    f.platform.answers = {true};
    Click("Vie");
    RightClick("Bud");

    ASSERT_TRUE(f.doc.OnNewDocument(f.platform));  // File New while the editor is open
    v.OnInitialUpdate();
    EXPECT_EQ(f.platform.unansweredQuestions, 0);
    EXPECT_TRUE(f.platform.answers.empty());
    EXPECT_EQ(v.m_mode, EntryMode::kGetMove);
    EXPECT_EQ(v.m_pBuildGameDlg, nullptr);
    EXPECT_EQ(f.platform.buildGameDialog, nullptr);
    EXPECT_FALSE(f.platform.buildBarVisible);
    EXPECT_EQ(v.m_unitTotal, 22);
    EXPECT_EQ(At("Vie").unitOwner, kAustria);
    EXPECT_EQ(At("Bud").unitOwner, kAustria);
    EXPECT_EQ(static_cast<const GameState&>(f.doc), start);
}

TEST_F(PositionEditor, OkCommitsThePositionAsTheChosenSeason) {
    v.BuildGame();
    v.SelectBuildUnit(ArmyButton(kTurkey));
    Click("Vie");
    // Season index 0 is Fall and the year index counts from 1901, so 4 gives 1905.
    f.platform.buildGameDialog->seasonIndex = 0;  // Fall
    f.platform.buildGameDialog->yearIndex = 4;
    // Committing stores the position in the document, clears the prompt and the chosen button, and
    // returns to order entry.
    v.CommitBuiltGame();
    EXPECT_EQ(v.m_season, kFall);
    EXPECT_EQ(v.m_year, 1905);
    EXPECT_EQ(v.m_caption, "Fall 1905");
    EXPECT_EQ(v.m_mode, EntryMode::kGetMove);
    EXPECT_EQ(v.m_entryText, "");
    EXPECT_EQ(v.m_buildCommand, 0);
    EXPECT_FALSE(v.m_resetEnabled || v.m_enterEnabled);
    EXPECT_TRUE(f.doc.IsModified());
    EXPECT_EQ(f.doc.m_season, kFall);
    EXPECT_EQ(f.doc.m_year, 1905);
    EXPECT_EQ(f.doc.m_provinces[f.P("Vie")].unitOwner, kTurkey);
    EXPECT_EQ(f.doc.m_powers[kAustria].unitCount, 0);
    EXPECT_EQ(v.m_pBuildGameDlg, nullptr);
    EXPECT_EQ(f.platform.buildGameDialog, nullptr);
    EXPECT_FALSE(f.platform.buildBarVisible);
    EXPECT_EQ(v.UpdateCommand(Command::kModify).enabled, true);
}

// The dialog opens at the game's own season and year, with year index equal to year - 1901 (1926
// gives 25). OK without changes keeps both.
TEST_F(PositionEditor, ModifyPresetsTheGamesSeasonAndYear) {
    struct Case {
        int season;
        int year;
        int seasonIndex;
    };
    for (const Case c : {Case{kFall, 1903, 0}, Case{kSpring, 1926, 1}, Case{kFall, 1930, 0}}) {
        v.m_season = c.season;
        v.m_year = c.year;
        v.ModifyGame();
        ASSERT_NE(f.platform.buildGameDialog, nullptr);
        EXPECT_EQ(f.platform.buildGameDialog->seasonIndex, c.seasonIndex);
        EXPECT_EQ(f.platform.buildGameDialog->yearIndex, c.year - 1901);
        v.CommitBuiltGame();  // OK without a change keeps the game's season and year
        EXPECT_EQ(v.m_season, c.season);
        EXPECT_EQ(v.m_year, c.year);
    }
}

// In BuildGame every button is enabled. In the build phase, only the chosen power's army and fleet
// buttons are enabled. In the other phases none are.
TEST_F(PositionEditor, BuildBarStatesByMode) {
    struct Case {
        std::string_view mode;
        int selected;
        int id;
        CommandState expected;
    };
    const Case cases[] = {
        {EntryMode::kBuildGame, 0, ArmyButton(kTurkey), {true, false}},
        {EntryMode::kBuildGame, CentreButton(kRussia), CentreButton(kRussia), {true, true}},
        {EntryMode::kGetBuild, ArmyButton(kRussia), ArmyButton(kRussia), {true, true}},
        {EntryMode::kGetBuild, ArmyButton(kRussia), FleetButton(kRussia), {true, false}},
        {EntryMode::kGetBuild, FleetButton(kAustria), ArmyButton(kAustria), {true, false}},
        {EntryMode::kGetBuild, ArmyButton(kRussia), ArmyButton(kTurkey), {false, false}},
        {EntryMode::kGetBuild, ArmyButton(kRussia), CentreButton(kRussia), {false, false}},
        {EntryMode::kGetMove, ArmyButton(kRussia), ArmyButton(kRussia), {false, false}},
        {EntryMode::kGetRetreat, 0, FleetButton(kTurkey), {false, false}},
    };
    for (const auto& c : cases) {
        v.m_mode = c.mode;
        v.m_buildCommand = c.selected;
        EXPECT_EQ(v.UpdateCommand(c.id), c.expected) << c.mode << " " << c.id;
    }
}

// In the build phase, a fleet button changes the unit type in the prompt. Reset stays off, unlike
// in the editor.
TEST_F(PositionEditor, AFleetButtonInTheBuildPhaseSwitchesThePrompt) {
    v.m_mode = EntryMode::kGetBuild;
    v.SelectBuildUnit(FleetButton(kRussia));
    EXPECT_EQ(v.m_entryText, "Russia builds one Fleet in: ");
    EXPECT_EQ(v.m_buildCommand, FleetButton(kRussia));
    EXPECT_FALSE(v.m_resetEnabled);
}

}  // namespace
}  // namespace envoy
