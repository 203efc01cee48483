/*
 * Checks how pasted order text is read, entered and written back for players. CheckOrderText
 * judges each line of the text against a view and a rule set, giving a verdict and, when a line is
 * refused or illegal, a reason. EnterCheckedLines then takes those results for the same view and
 * returns one flag per line. It asks one question when accepted lines would replace orders already
 * entered. The tests compare pasted seasons with the same orders entered by clicks, both before
 * and after Adjudicate. OrdersInPlayersNotation, SummarizePowers and RecordText are checked to
 * keep what a typed line says about coasts and convoys.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "adjudication_fixture.h"
#include "entry/order_text.h"
#include "fakes/fixtures.h"
#include "game/rule_set.h"
#include "history/history_record.h"
#include "map/coast_of.h"
#include "play/power_summary.h"

namespace envoy {
namespace {

using enum LineVerdict;

// A game master's Spring 1901 as the powers mailed it: headers, full names, a coast, a convoy
// asked for, one misspelt province and one order for another power's unit. The batch tool's
// case of the same name reads it too.
std::string MailedSeason() {
    // The file is opened in binary so its line breaks reach the checker exactly as written,
    // whatever kind they are.
    std::ifstream file(ENVOY_TEST_DATA_DIR "/adjudicate/players_season.orders", std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The same orders, as clicks enter them.
const char* const kClickedSeason[] = {
    "Vie - Gal", "Tri - Alb", "Bud - Ser", "Lon - Nth", "Edi - Nrg", "Liv - Yor", "Bre - MAt",
    "Par - Bur", "Mar - Spa", "Kie - Den", "Ber - Kie", "Nap - Ion", "Rom - Apu", "Ven H",
    "StP - Bot", "Mos - Ukr", "War - Gal", "Sev - Bla", "Ank - Bla", "Con - Bul", "Smy - Arm",
};

TEST(OrderText, AMailedSeasonIsCheckedLineByLineAndAdjudicatesAsClicked) {
    testing::ViewFixture pasted;
    const auto checked = CheckOrderText(MailedSeason(), pasted.view, RuleSet::kClassic);
    // Every line of the text gets a result, blanks and headers included, so the count is the
    // file's line count and not its order count.
    ASSERT_EQ(checked.size(), 31u);
    std::vector<std::string> refusals;
    for (const auto& c : checked) {
        if (c.verdict == kRefused) {
            refusals.push_back(c.reason);
        }
    }
    EXPECT_EQ(refusals, (std::vector<std::string>{"names no province: Rurh",
                                                  "the unit in Vie is Austria's, not Germany's"}));
    EXPECT_EQ(checked[0].verdict, kBlank);
    EXPECT_EQ(checked[1].verdict, kHeader);
    EXPECT_EQ(checked[2].verdict, kAccepted);
    // EnterCheckedLines gives one flag per checked line, true when that line was entered; the 21
    // true flags match the 21 clicked orders.
    EXPECT_EQ(std::ranges::count(EnterCheckedLines(pasted.view, checked), true), 21);
    // None of the pasted orders replaces an entered order, so the replace question is never asked.
    EXPECT_EQ(pasted.platform.unansweredQuestions, 0);

    testing::ViewFixture clicked;
    for (const char* order : kClickedSeason) {
        ASSERT_TRUE(clicked.Order(order)) << order;
    }
    // Order lines are numbered from 1, so slots 1 to 21 hold the season's 21 orders; pasting and
    // clicking must leave them identical and in the same order.
    EXPECT_EQ(
        std::vector(pasted.view.m_orderLines.begin() + 1, pasted.view.m_orderLines.begin() + 22),
        std::vector(clicked.view.m_orderLines.begin() + 1, clicked.view.m_orderLines.begin() + 22));
    pasted.view.Adjudicate();
    clicked.view.Adjudicate();
    // The last text window each platform opened after adjudication must read the same, and so must
    // the whole game state.
    EXPECT_EQ(pasted.platform.textWindows.back().text, clicked.platform.textWindows.back().text);
    EXPECT_EQ(static_cast<const GameState&>(pasted.view),
              static_cast<const GameState&>(clicked.view));
}

// Each case checks only the last line's result. In the multi-line cases an earlier line changes
// how it is judged: a first order for the same unit, or a header naming the power. Under kClassic
// an order for a foreign unit is refused. Under kStandard it is kIllegal, and ": it holds" is
// added to the reason.
TEST(OrderText, LinesTheBoardCannotTakeSayWhy) {
    struct Case {
        RuleSet rules;
        const char* text;
        LineVerdict verdict;
        const char* reason;
    };
    const Case cases[] = {
        {RuleSet::kClassic, "A Boh - Mun", kRefused, "there is no unit in Boh"},
        {RuleSet::kClassic, "F Par - Bur", kRefused, "the unit in Par is an army"},
        {RuleSet::kClassic, "A Tri H", kRefused, "the unit in Tri is a fleet"},
        {RuleSet::kClassic, "Par - Bur\nA Paris - Picardy", kRefused,
         "gives the unit in Par a second order"},
        {RuleSet::kClassic, "England: A Par H", kRefused,
         "the unit in Par is France's, not England's"},
        {RuleSet::kClassic, "England: F Lon - Nth\nA Par H", kRefused,
         "the unit in Par is France's, not England's"},
        {RuleSet::kStandard, "England:\nA Par H", kIllegal,
         "the unit in Par is France's, not England's: it holds"},
        {RuleSet::kClassic, "A Ber R Pru", kRefused,
         "is a retreat: the game takes hold, move, support and convoy orders now"},
        {RuleSet::kClassic, "Build A Par", kRefused,
         "is a build: the game takes hold, move, support and convoy orders now"},
        {RuleSet::kClassic, "Vie - Xyz", kRefused, "names no province: Xyz"},
        {RuleSet::kClassic, "Tri S Vie H", kAccepted, ""},
    };
    // Each case gets a fresh fixture, so no order entered by one case can make a later one a
    // second order.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        testing::ViewFixture f;
        const auto checked = CheckOrderText(c.text, f.view, c.rules);
        EXPECT_EQ(checked.back().verdict, c.verdict);
        EXPECT_EQ(checked.back().reason, c.reason);
    }
}

// An order for another power's unit under the standard rules is no order of that unit: the
// unit keeps its own power's order, and holds when it has none.
TEST(OrderText, AForeignOrderLeavesTheUnitItsOwnOrderOrAHold) {
    testing::ViewFixture f;
    // The lines are a header, two English orders for French units, a French header and France's
    // own order for Mar.
    const auto checked = CheckOrderText("England:\nA Par - Pic\nA Mar - Pie\nFrance:\nA Mar - Spa",
                                        f.view, RuleSet::kStandard);
    // The headers give false. Both English lines give true, yet neither is kept as England's
    // order.
    EXPECT_EQ(EnterCheckedLines(f.view, checked),
              (std::vector<bool>{false, true, true, false, true}));
    // Only two order lines result. Mar keeps France's Mar - Spa over England's Mar - Pie, and Par,
    // with no French order, holds.
    EXPECT_EQ(std::vector(f.view.m_orderLines.begin() + 1, f.view.m_orderLines.begin() + 3),
              (std::vector<std::string>{"Mar - Spa", "Par H"}));
}

TEST(OrderText, OrdersForUnitsAlreadyOrderedReplaceThemAfterOneQuestion) {
    // The same three lines are run once with each answer to the replace question.
    for (const bool yes : {true, false}) {
        SCOPED_TRACE(yes);
        testing::ViewFixture f;
        ASSERT_TRUE(f.Order("Par - Bur"));
        ASSERT_TRUE(f.Order("Mar H"));
        ASSERT_TRUE(f.Order("Ber H"));
        // The platform gives this one answer to the one question asked.
        f.platform.answers = {yes};
        const auto checked =
            CheckOrderText("A Par - Pic\nA Mar - Spa\nA Mun - Ruh", f.view, RuleSet::kClassic);
        // Replacement is found when the text is checked: Par and Mar already have orders, Mun does
        // not.
        EXPECT_TRUE(checked[0].replaces && checked[1].replaces && !checked[2].replaces);
        // A No refuses only the two replacing lines; the new order for Mun is entered either way.
        EXPECT_EQ(EnterCheckedLines(f.view, checked), (std::vector<bool>{yes, yes, true}));
        EXPECT_EQ(f.platform.MessageTexts(),
                  std::vector<std::string>{"2 of these orders replace orders already entered. "
                                           "Replace?"});
        // On Yes the replaced orders leave their places and the new ones follow the untouched Ber
        // H. On No the old three stay and Mun - Ruh is added after them.
        const std::vector<std::string> expected =
            yes ? std::vector<std::string>{"Ber H", "Par - Pic", "Mar - Spa", "Mun - Ruh"}
                : std::vector<std::string>{"Par - Bur", "Mar H", "Ber H", "Mun - Ruh"};
        EXPECT_EQ(std::vector(f.view.m_orderLines.begin() + 1, f.view.m_orderLines.begin() + 5),
                  expected);
        // Either answer leaves four entered orders in the document.
        EXPECT_EQ(f.doc.EnteredOrders().size(), 4u);
    }
}

TEST(OrderText, TheSeasonsOrdersAreCopiedUnderTheirPowers) {
    testing::ViewFixture f;
    for (const char* order : {"Lon - Nth", "Vie - Gal", "Tri S Vie - Gal", "Edi H"}) {
        f.Order(order);
    }
    // Orders are grouped under a header for each power, with a blank line between groups. Each
    // line gains its unit's letter, and a supported unit gets its letter too. Edi H was entered
    // last but still appears in England's group.
    EXPECT_EQ(OrdersInPlayersNotation(f.view),
              "England:\nF Lon - Nth\nF Edi H\n\nAustria:\nA Vie - Gal\nF Tri S A Vie - Gal\n");
}

// A coast and a convoy asked for are shown wherever the orders are written for players: the
// clipboard, the Powers panel before and after the season, the Game Record. Envoy's own lines
// (the Moves list, the results report) stay as they are.
TEST(OrderText, WhatALineDoesNotSayIsShownWhereverOrdersAreWrittenForPlayers) {
    testing::SeasonRunner s;
    SetGameRules(s.f.doc, RuleSet::kStandard);
    s.SetUpBoard({"F F MAt", "F F Gas", "E A Lon", "E F Nth"});
    // Copying the view's state into the document here makes the history begin at this board.
    static_cast<GameState&>(s.f.doc) = s.v;  // where the history starts
    // The typed MAO is read and written back as MAt. The coast and the via convoy stay in the
    // players' notation.
    const auto lines = CheckOrderText(
        "France:\nF MAO - Spa/sc\nF Gas S F MAO - Spa/sc\nEngland: A Lon - Nwy via convoy\n"
        "F Nth C A Lon - Nwy",
        s.v, RuleSet::kStandard);
    EnterCheckedLines(s.v, lines);
    ASSERT_EQ(s.v.m_orderCount, 4);
    EXPECT_EQ(OrdersInPlayersNotation(s.v),
              "France:\nF MAt - Spa/sc\nF Gas S F MAt - Spa/sc\n\nEngland:\n"
              "A Lon - Nwy via convoy\nF Nth C A Lon - Nwy\n");
    // SummarizePowers numbers from 0, so a power number is lowered by one; the expected texts show
    // that 5 is France and 6 is England here.
    const auto panel = [&s](int power) {
        const auto powers = SummarizePowers(s.v);
        std::vector<std::string> texts;
        for (const auto& order : powers[static_cast<std::size_t>(power - 1)].orders) {
            texts.push_back(order.text);
        }
        return texts;
    };
    const std::vector<std::string> france = {"F MAt - Spa/sc", "F Gas S F MAt - Spa/sc"};
    // The panel writes the convoyed army without its letter, while OrdersInPlayersNotation writes
    // it with one.
    const std::vector<std::string> england = {"A Lon - Nwy via convoy", "F Nth C Lon - Nwy"};
    EXPECT_EQ(panel(5), france);
    EXPECT_EQ(panel(6), england);

    s.v.Adjudicate();
    // There is one result letter per order, and all four moves, supports and convoys succeed.
    EXPECT_EQ(s.Results(), "YYYY");
    // After adjudication Spain's coast is the south coast that was typed.
    EXPECT_EQ(CoastSuffix(kSpain, s.v.m_provinces[kSpain]), "/sc");
    EXPECT_EQ(panel(5), france);
    EXPECT_EQ(panel(6), england);
    const auto& step = s.f.doc.History().Step(1);
    // The history stores Envoy's own lines, without coast or convoy, while its report and the Game
    // Record below show them.
    EXPECT_EQ(step.orders, (std::vector<std::string>{"MAt - Spa", "Gas S MAt - Spa", "Lon - Nwy",
                                                     "Nth C Lon - Nwy"}));
    EXPECT_NE(step.report.find("MAt - Spa   YES"), std::string::npos);
    const auto record = RecordText(s.f.doc.History(), s.v);
    for (const char* line :
         {"  F MAt - Spa/sc\r\n", "  F Gas S F MAt - Spa/sc\r\n", "  A Lon - Nwy via convoy\r\n"}) {
        EXPECT_NE(record.find(line), std::string::npos) << line;
    }
}

// The classic rules move a fleet as its line says and ask its coast after the season when it
// came from where it could reach either; a coast typed with the move, when it could reach it,
// is that answer.
TEST(OrderText, UnderTheClassicRulesATypedCoastAnswersTheQuestionAfterTheSeason) {
    struct Case {
        const char* order;
        std::vector<int> questions;
        const char* coast;
    };
    const Case cases[] = {
        {"F MAO - Spa/sc", {}, "/sc"},
        {"F MAO - Spa/nc", {}, "/nc"},
        {"F MAO - Spa", {2}, "/nc"},    // asked; the question closed gives the first
        {"F Gas - Spa/sc", {}, "/nc"},  // a coast the fleet cannot reach is no answer
    };
    // Each case runs on a fresh board with fleets in MAt and Gas, enters the one line and
    // adjudicates until a new season begins.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.order);
        testing::SeasonRunner s;
        s.SetUpBoard({"F F MAt", "F F Gas"});
        EnterCheckedLines(s.v, CheckOrderText(c.order, s.v, RuleSet::kClassic));
        s.v.Adjudicate();
        ASSERT_EQ(s.v.m_mode, EntryMode::kNewSeason);
        // Every coast question the platform was asked is recorded here, and only the bare Spa move
        // from MAt asks one.
        EXPECT_EQ(s.f.platform.coastQuestions, c.questions);
        EXPECT_EQ(CoastSuffix(kSpain, s.v.m_provinces[kSpain]), c.coast);
    }
}

TEST(OrderText, TextIsCutAtEveryKindOfLineBreak) {
    // CR LF counts as one break, while a lone CR or LF is a break of its own. An empty line
    // between two LFs is kept.
    EXPECT_EQ(TextLines("a\r\nb\rc\n\nd"), (std::vector<std::string_view>{"a", "b", "c", "", "d"}));
    // A break at the end does not add an empty last line, and empty text gives no lines at all.
    EXPECT_EQ(TextLines("a\n"), (std::vector<std::string_view>{"a"}));
    EXPECT_TRUE(TextLines("").empty());
}

}  // namespace
}  // namespace envoy
