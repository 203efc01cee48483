/*
 * Checks how a view takes over a game and hands it back. OnInitialUpdate must clear the entry
 * state a player left, and StoreToDocument must mark the document modified and copy the board.
 * FinishBuilding must turn the chosen season and year indexes into both the view's date and the
 * document's.
 */
#include <gtest/gtest.h>

#include "fakes/fixtures.h"

namespace envoy {
namespace {

using testing::ViewFixture;

TEST(Transfer, TakingOverAGameResetsTheView) {
    ViewFixture f;
    auto& v = f.view;
    // The fixture has already run OnInitialUpdate once, so these are the values a takeover leaves
    // on the start position, with the document still unmodified.
    EXPECT_EQ(v.m_mode, EntryMode::kGetMove);
    EXPECT_EQ(v.m_caption, "Spring 1901");
    EXPECT_EQ(v.m_unitTotal, 22);
    EXPECT_FALSE(f.doc.IsModified());
    // The Russian fleet lies on the south coast of Saint Petersburg.
    EXPECT_EQ(v.m_provinces[kSaintPetersburg].unitX, 491);
    EXPECT_EQ(v.m_provinces[kSaintPetersburg].unitY, 184);
    EXPECT_EQ(v.m_powers[4].colour, MakeColour(0, 0, 0));

    // Each value set here differs from what OnInitialUpdate leaves, so every check below shows a
    // reset rather than a field that was never touched.
    v.m_orderCount = 3;
    v.m_orders[2].kind = '-';
    v.m_orders[2].strength = 2;
    v.m_orderResults[5] = 1;
    v.m_entryText = "Vie - ";
    v.m_enterEnabled = v.m_resetEnabled = true;
    v.m_buildCommand = 32801;
    v.m_fastEntry = false;
    v.m_pMovesDlg = f.platform.CreateMovesDialog();
    f.platform.buildBarVisible = true;
    v.OnInitialUpdate();
    EXPECT_EQ(v.m_orderCount, 0);
    EXPECT_EQ(v.m_orders[2].kind, 'H');
    EXPECT_EQ(v.m_orders[2].strength, 0);
    EXPECT_EQ(v.m_orderResults[5], 0);
    EXPECT_EQ(v.m_entryText, "");
    EXPECT_FALSE(v.m_enterEnabled || v.m_resetEnabled);
    EXPECT_EQ(v.m_buildCommand, 0);
    EXPECT_FALSE(v.m_fastEntry);  // a view setting, not part of the game
    EXPECT_EQ(v.m_pMovesDlg, nullptr);
    // The platform's owned dialog is gone too, so the reset destroyed the Moves dialog through the
    // platform instead of only dropping the view's pointer.
    EXPECT_EQ(f.platform.movesDialog, nullptr);
    EXPECT_FALSE(f.platform.buildBarVisible);
}

TEST(Transfer, StoreMarksModifiedAndCopiesOrderLinesOnlyWhilePending) {
    ViewFixture f;
    auto& v = f.view;
    v.m_orderLineCount = 1;
    v.m_orderLines[1] = "Vie - Tyr";
    v.m_orderResults[1] = 1;
    v.m_provinces[39].unitOwner = 0;
    v.m_provinces[39].unitType = 0;
    v.m_provinces[41].unitOwner = 7;
    v.m_provinces[41].unitType = kArmy;
    // With no retreat pending, the unit is copied but the order line is not: the document gets a
    // count of 1 and an empty line.
    v.StoreToDocument();
    EXPECT_TRUE(f.doc.IsModified());
    EXPECT_EQ(f.doc.m_provinces[41].unitOwner, 7);
    EXPECT_EQ(f.doc.m_orderLineCount, 1);
    EXPECT_EQ(f.doc.m_orderLines[1], "");

    // One pending retreat is enough for the next store to carry the order lines, their results and
    // the retreats across.
    v.m_retreatCount = 1;
    v.m_retreats[1] = {7, kArmy, 36, 46, 1, {37}};
    v.StoreToDocument();
    EXPECT_EQ(f.doc.m_orderLines[1], "Vie - Tyr");
    EXPECT_EQ(f.doc.m_orderResults[1], 1);
    EXPECT_EQ(f.doc.m_retreats[1], v.m_retreats[1]);
    // The geometry stays the view's own.
    EXPECT_EQ(f.doc.m_provinces[kSaintPetersburg].unitX, 0);
}

TEST(Transfer, FinishBuildingCommitsSeasonAndYear) {
    ViewFixture f;
    auto& v = f.view;
    f.platform.buildBarVisible = true;
    v.m_mode = EntryMode::kBuildGame;
    v.m_enterEnabled = v.m_resetEnabled = true;
    v.m_buildCommand = 32810;
    // Season index 0 gives Fall and year index 4 gives 1905; the second call, with 1 and 0, gives
    // Spring 1901.
    v.FinishBuilding(0, 4);
    EXPECT_EQ(v.m_season, kFall);
    EXPECT_EQ(v.m_year, 1905);
    EXPECT_EQ(v.m_caption, "Fall 1905");
    EXPECT_EQ(v.m_mode, EntryMode::kGetMove);
    EXPECT_TRUE(f.doc.IsModified());
    EXPECT_EQ(f.doc.m_year, 1905);
    EXPECT_FALSE(v.m_enterEnabled || v.m_resetEnabled);
    EXPECT_EQ(v.m_buildCommand, 0);
    EXPECT_FALSE(f.platform.buildBarVisible);
    v.FinishBuilding(1, 0);
    EXPECT_EQ(v.m_caption, "Spring 1901");
}

}  // namespace
}  // namespace envoy
