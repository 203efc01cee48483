/*
 * Tests entering move orders through AddMoveOrder. It reads m_entryText, records the order in
 * m_orders and m_orderLines (numbered from 1 up to m_orderCount), lists the line numbered in the
 * moves dialog, draws the number on the unit's icon and clears the entry text. A refused line
 * shows a message and leaves the list unchanged. OnDeleteMove removes the selected line and
 * renumbers the orders after it, and ClearMoves empties everything. The fixture's fake platform
 * records the dialog lines, selection, messages, drawn numbers and invalidated rectangles that
 * these checks read.
 */
#include <gtest/gtest.h>

#include "fakes/fixtures.h"

namespace envoy {
namespace {

class MoveOrders : public ::testing::Test {
protected:
    testing::ViewFixture f;
    CEnvoyView& v = f.view;
    // Mirrors typing a line and confirming it. The text is set first because AddMoveOrder reads it
    // from m_entryText.
    void Enter(const std::string& line) {
        v.m_entryText = line;
        v.AddMoveOrder();
    }
    // Returns a copy of the fake dialog's lines. The dialog must exist when this is called.
    std::vector<std::string> Lines() const { return f.platform.movesDialog->lines; }
};

TEST_F(MoveOrders, EachFormFillsItsRecord) {
    struct Case {
        const char* line;
        char kind;
        const char* subject;  // "" for 0
        const char* target;   // "" for 0
    };
    // The moves list puts a short line together in place and a longer one in two pieces.
    const std::string longMove = "Mar - " + std::string(60, ' ') + "Spa";
    // Support-hold and convoy-hold differ: "Tri S Vie H" targets Vie, while "Edi C Liv H" has
    // target 0. "Nap - Xyz" is still recorded, with target 0 because the name is unknown. The long
    // move finds Spa after 60 spaces.
    const Case cases[] = {
        {"Vie H", 'H', "", "Vie"},
        {"Bud - Ser", '-', "", "Ser"},
        {"Tri S Vie H", 'S', "Vie", "Vie"},
        {"Ven S Tri - Tyr", 'S', "Tri", "Tyr"},
        {"Lon C Liv - Bel", 'C', "Liv", "Bel"},
        {"Edi C Liv H", 'C', "Liv", ""},
        {"Nap - Xyz", '-', "", ""},
        {longMove.c_str(), '-', "", "Spa"},
    };
    int n = 0;
    for (const auto& c : cases) {
        Enter(c.line);
        ++n;
        ASSERT_EQ(v.m_orderCount, n) << c.line;
        const auto& o = v.m_orders[n];
        // The first three characters of the line name the unit.
        const int unit = f.P(std::string(c.line, 3).c_str());
        EXPECT_EQ(o.unitProvince, unit);
        EXPECT_EQ(o.kind, c.kind) << c.line;
        EXPECT_EQ(o.subject, f.P(c.subject)) << c.line;
        EXPECT_EQ(o.target, f.P(c.target)) << c.line;
        EXPECT_EQ(o.strength, 1);
        EXPECT_EQ(o.unitType, v.m_provinces[unit].unitType);
        EXPECT_EQ(o.unitOwner, v.m_provinces[unit].unitOwner);
        EXPECT_EQ(v.m_orderLines[n], c.line);
        EXPECT_EQ(v.m_entryText, "");
    }
    // One dialog serves all eight orders. Its selection is 0-based, so 7 is the eighth line, while
    // orders count from 1.
    EXPECT_EQ(f.platform.movesDialogsOpened, 1);
    EXPECT_EQ(Lines()[0], "1. Vie H");
    EXPECT_EQ(Lines()[6], "7. Nap - Xyz");
    EXPECT_EQ(Lines()[7], "8. " + longMove);
    EXPECT_EQ(f.platform.movesDialog->selection, 7);
    // The number is written on the icon of the unit, one pixel in.
    const auto& vie = v.m_provinces[f.P("Vie")];
    // numbers[0] is order 1, drawn one pixel inside Vie's icon.
    EXPECT_EQ(f.platform.numbers[0].x, vie.unitX + 1);
    EXPECT_EQ(f.platform.numbers[0].y, vie.unitY + 1);
    EXPECT_EQ(f.platform.numbers[0].number, 1);
}

// The game keeps a line of at most kMaxOrderLineLength characters, whole; a longer one is refused,
// never cut.
TEST_F(MoveOrders, ALineLongerThanTheGameKeepsIsRefused) {
    // "Mar - " (6) plus kMaxOrderLineLength - 9 spaces plus "Spa" (3) is exactly
    // kMaxOrderLineLength. The extra space inserted on the first entry makes it one too long.
    const std::string longest = "Mar - " + std::string(kMaxOrderLineLength - 9, ' ') + "Spa";
    Enter(longest.substr(0, 6) + " " + longest.substr(6));
    EXPECT_EQ(f.platform.MessageTexts(),
              (std::vector<std::string>{"The line is not an order and was left out."}));
    EXPECT_EQ(v.m_orderCount, 0);
    Enter(longest);
    ASSERT_EQ(v.m_orderCount, 1);
    EXPECT_EQ(v.m_orderLines[1], longest);
    EXPECT_EQ(v.m_orders[1].target, f.P("Spa"));
}

// The first two lines are accepted. Boh has no unit, and Vie already has an order. The entry text
// is cleared even after a refusal, and the next accepted order becomes number 3.
TEST_F(MoveOrders, RefusalsLeaveTheListAlone) {
    Enter("Vie - Tyr");
    Enter("Bud H");
    Enter("Boh - Mun");
    Enter("Vie H");
    EXPECT_EQ(f.platform.MessageTexts(),
              (std::vector<std::string>{"There is no unit in Boh.",
                                        "Unit in Vie has already received an order."}));
    EXPECT_EQ(f.platform.messages[1].caption, "Envoy");
    EXPECT_EQ(f.platform.messages[1].icon, MessageIcon::Exclamation);
    EXPECT_EQ(v.m_orderCount, 2);
    EXPECT_EQ(f.platform.movesDialog->selection, 0);  // the earlier order's line
    EXPECT_EQ(v.m_entryText, "");
    Enter("Tri H");
    EXPECT_EQ(Lines().back(), "3. Tri H");
}

// After ClearBoard, armies are placed in land provinces in province-number order until kMaxUnits
// is reached, and each is given a hold. The two further lines each bring one message and leave the
// count at 34.
TEST_F(MoveOrders, ThirtyFourOrdersFillTheTable) {
    f.ClearBoard();
    int placed = 0;
    for (int p = 1; p <= kProvinceCount && placed < kMaxUnits; ++p) {
        if (v.m_provinces[p].terrain == kLand) {
            f.Place('A', kArmy, v.m_provinces[p].abbrev.c_str());
            ++placed;
        }
    }
    for (int p = 1; p <= kProvinceCount; ++p) {
        if (v.m_provinces[p].unitOwner != 0) {
            Enter(v.m_provinces[p].abbrev + " H");
        }
    }
    ASSERT_EQ(v.m_orderCount, 34);
    EXPECT_TRUE(f.platform.messages.empty());
    Enter("Syr H");
    Enter("Pru H");
    EXPECT_EQ(v.m_orderCount, 34);
    EXPECT_EQ(f.platform.messages.size(), 2u);
}

TEST_F(MoveOrders, DeleteMoveRenumbersLaterOrders) {
    for (const char* line : {"Vie H", "Bud H", "Tri H", "Ven H"}) {
        Enter(line);
    }
    auto* list = f.platform.movesDialog.get();
    // Index 1 is the second line, "Bud H". Only the orders after it are renumbered and redrawn (2
    // and 3), and the selection stays at index 1, which is now Tri.
    list->selection = 1;
    f.platform.numbers.clear();
    v.OnDeleteMove();
    EXPECT_EQ(Lines(), (std::vector<std::string>{"1. Vie H", "2. Tri H", "3. Ven H"}));
    EXPECT_EQ(list->selection, 1);
    EXPECT_EQ(v.m_orderCount, 3);
    EXPECT_EQ(v.m_orders[2].unitProvince, f.P("Tri"));
    EXPECT_EQ(v.m_orders[3].unitProvince, f.P("Ven"));
    ASSERT_EQ(f.platform.numbers.size(), 2u);
    EXPECT_EQ(f.platform.numbers[0].number, 2);
    EXPECT_EQ(f.platform.numbers[1].number, 3);

    list->selection = 2;  // the last line: nothing stays selected
    v.OnDeleteMove();
    EXPECT_EQ(Lines(), (std::vector<std::string>{"1. Vie H", "2. Tri H"}));
    EXPECT_EQ(list->selection, -1);
    EXPECT_TRUE(f.platform.messages.empty());
    // With no line selected, the third delete only shows a message.
    v.OnDeleteMove();
    EXPECT_EQ(f.platform.MessageTexts(), std::vector<std::string>{"Select a move first."});
}

TEST_F(MoveOrders, DeletingTheOnlyLineOrStartingAgainClosesTheList) {
    Enter("Vie H");
    f.platform.movesDialog->selection = 0;
    // Deleting the only order closes the dialog: both the view's pointer and the fake are null,
    // and the next order opens a fresh list numbered from 1.
    v.OnDeleteMove();
    EXPECT_EQ(v.m_orderCount, 0);
    EXPECT_EQ(v.m_pMovesDlg, nullptr);
    EXPECT_EQ(f.platform.movesDialog, nullptr);
    Enter("Bud H");
    Enter("Tri H");
    EXPECT_EQ(Lines().front(), "1. Bud H");
    f.platform.invalidated.clear();
    v.m_entryText = "Ven";
    // ClearMoves also clears the entry text and invalidates one rectangle for each cleared order,
    // starting with Bud's unit.
    v.ClearMoves();
    EXPECT_EQ(v.m_orderCount, 0);
    EXPECT_EQ(v.m_entryText, "");
    EXPECT_EQ(v.m_pMovesDlg, nullptr);
    EXPECT_EQ(f.platform.invalidated.size(), 2u);
    EXPECT_EQ(f.platform.invalidated[0], v.UnitRect(f.P("Bud")));
}

TEST_F(MoveOrders, RefusedSelectionSaysNoSel) {
    Enter("Vie H");
    // The fake refuses to select the new line. The "No Sel" message is shown, but the order is
    // still counted.
    f.platform.movesDialog->refuseSelection = true;
    Enter("Bud H");
    EXPECT_EQ(f.platform.MessageTexts(), std::vector<std::string>{"No Sel"});
    EXPECT_EQ(v.m_orderCount, 2);
}

}  // namespace
}  // namespace envoy
