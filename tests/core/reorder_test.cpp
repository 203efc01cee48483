// A unit that already has an order is ordered again on the map: the new order replaces the old
// one under its number, and the unit's pop-up menu holds, moves or deletes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "entry/entry_command_run.h"
#include "fakes/fixtures.h"
#include "game/command_ids.h"

namespace envoy {
namespace {

class Reorder : public ::testing::Test {
protected:
    testing::ViewFixture f;
    CEnvoyView& v = f.view;

    std::vector<std::string> Orders() const {
        return {v.m_orderLines.begin() + 1, v.m_orderLines.begin() + 1 + v.m_orderCount};
    }
};

TEST_F(Reorder, ANewOrderReplacesTheOldUnderItsNumber) {
    struct Case {
        const char* again;  // the second order of Bud, entered with clicks
        bool fastEntry;
    };
    const Case cases[] = {
        {"Bud - Rum", true}, {"Bud H", true}, {"Bud S Vie - Gal", true}, {"Bud - Ser", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.again);
        testing::ViewFixture t;
        t.view.m_fastEntry = c.fastEntry;
        for (const char* line : {"Vie - Gal", "Bud - Ser", "Tri H"}) {
            t.Order(line);
            if (!c.fastEntry) {
                t.view.EnterMove();
            }
        }
        t.Order(c.again);
        if (!c.fastEntry) {
            t.view.EnterMove();
        }
        EXPECT_TRUE(t.platform.messages.empty());
        EXPECT_EQ(t.view.m_orderCount, 3);
        EXPECT_EQ(t.view.m_orderLines[2], c.again);
        EXPECT_EQ(t.view.m_orders[2].unitProvince, t.P("Bud"));
        // Character 4 follows "Bud ", so it is the kind: '-', 'H' or 'S'.
        EXPECT_EQ(t.view.m_orders[2].kind, c.again[4]);
        EXPECT_EQ(
            t.platform.movesDialog->lines,
            (std::vector<std::string>{"1. Vie - Gal", std::string("2. ") + c.again, "3. Tri H"}));
        // The dialog selection is zero-based, so the replaced second line is selection 1 while its
        // shown number is 2.
        EXPECT_EQ(t.platform.movesDialog->selection, 1);
        EXPECT_EQ(t.platform.numbers.back().number, 2);
        // What Save keeps follows the replacement.
        ASSERT_EQ(t.doc.EnteredOrders().size(), 3u);
        EXPECT_EQ(t.doc.EnteredOrders()[1].line, c.again);
    }
}

// Escape (27) during a re-entry clears the half-built line, and Vie keeps its first order.
TEST_F(Reorder, EscapeKeepsTheOldOrder) {
    f.Order("Vie - Gal");
    v.m_fastEntry = false;
    f.Click("Vie");
    f.Click("Tyr");
    ASSERT_EQ(v.m_entryText, "Vie - Tyr");
    v.OnKeyTyped(27);
    EXPECT_EQ(Orders(), std::vector<std::string>{"Vie - Gal"});
    EXPECT_EQ(v.m_entryText, "");
}

// Only a re-entry started on the map replaces an order. A line typed and added directly for an
// ordered unit is refused with a message, and the list is unchanged.
TEST_F(Reorder, AnOrderLineEnteredOutsideTheMapIsStillRefusedForAnOrderedUnit) {
    f.Order("Vie - Gal");
    v.m_entryText = "Vie H";
    v.AddMoveOrder();
    EXPECT_EQ(f.platform.MessageTexts(),
              std::vector<std::string>{"Unit in Vie has already received an order."});
    EXPECT_EQ(Orders(), std::vector<std::string>{"Vie - Gal"});
}

// Delete is offered only for a unit that already has an order: Vie and Bud, not Tri. A replacement
// keeps its place, while a delete moves Bud - Ser up to first. A support takes two clicks, the
// supported unit and then its destination.
TEST_F(Reorder, PopUpMenuHoldsMovesSupportsAndDeletes) {
    struct Case {
        const char* unit;
        int command;
        std::vector<const char*> clicks;  // after the choice
        std::vector<std::string> orders;
        bool offersDelete;
    };
    const Case cases[] = {
        {"Tri", Command::kHoldOrder, {}, {"Vie - Gal", "Bud - Ser", "Tri H"}, false},
        {"Vie", Command::kHoldOrder, {}, {"Vie H", "Bud - Ser"}, true},
        {"Tri", Command::kMoveOrder, {"Alb"}, {"Vie - Gal", "Bud - Ser", "Tri - Alb"}, false},
        {"Bud", Command::kMoveOrder, {"Rum"}, {"Vie - Gal", "Bud - Rum"}, true},
        {"Tri",
         Command::kSupports,
         {"Bud", "Ser"},
         {"Vie - Gal", "Bud - Ser", "Tri S Bud - Ser"},
         false},
        {"Vie", Command::kDeleteOrder, {}, {"Bud - Ser"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.unit << " " << c.command);
        testing::ViewFixture t;
        t.Order("Vie - Gal");
        t.Order("Bud - Ser");
        t.platform.contextMenuChoice = c.command;
        t.RightClick(c.unit);
        t.view.OnContextMenu();
        EXPECT_EQ(t.platform.contextMenuOffersDelete, c.offersDelete);
        for (const char* click : c.clicks) {
            t.Click(click);
        }
        EXPECT_EQ(std::vector<std::string>(t.view.m_orderLines.begin() + 1,
                                           t.view.m_orderLines.begin() + 1 + t.view.m_orderCount),
                  c.orders);
        EXPECT_EQ(t.view.m_entryText, "");
        EXPECT_TRUE(t.platform.messages.empty());
    }
}

// Hold and move need a unit named on its own, and delete also needs that unit to have an order.
// Bud has none, so delete stays off. ResetMove clears Bud before Vie is named. Once a support is
// under way all three are off, so running delete returns false and leaves the one order.
TEST_F(Reorder, PopUpCommandsNeedAUnitNamedAlone) {
    f.Order("Vie - Gal");
    const auto states = [this] {
        using namespace Command;
        return std::vector<bool>{v.UpdateCommand(kHoldOrder).enabled,
                                 v.UpdateCommand(kMoveOrder).enabled,
                                 v.UpdateCommand(kDeleteOrder).enabled};
    };
    EXPECT_EQ(states(), (std::vector<bool>{false, false, false}));  // nothing named
    f.RightClick("Bud");
    EXPECT_EQ(states(), (std::vector<bool>{true, true, false}));
    v.ResetMove();
    f.RightClick("Vie");
    EXPECT_EQ(states(), (std::vector<bool>{true, true, true}));
    v.OnSupports();
    EXPECT_EQ(states(), (std::vector<bool>{false, false, false}));  // a support under way
    EXPECT_FALSE(RunEntryCommand(v, Command::kDeleteOrder));
    EXPECT_EQ(v.m_orderCount, 1);
}

}  // namespace
}  // namespace envoy
