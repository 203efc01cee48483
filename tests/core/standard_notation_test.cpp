// The standard rules given what the players' notation carries: a fleet's coast in a move or a
// support, a convoy asked for, the power giving the order. Every expectation was worked out by
// hand from the rules of the game.
#include <gtest/gtest.h>

#include "adjudication_fixture.h"
#include "entry/order_text.h"
#include "game/rule_set.h"
#include "map/coast_of.h"

namespace envoy::testing {
namespace {

// One season worked by hand: units written as power initial, unit letter and province, the orders
// as pasted text, and the results and board expected after adjudication.
struct NotationCase {
    const char* name;
    std::vector<std::string> units;
    std::string orders;  // as a game master pastes them
    // One letter per order, in the order entered: Y when it succeeded and N when it did not. Power
    // header lines take no letter, so five lines holding three orders give "NNN".
    std::string results;
    // Every unit after the season, a fleet in a province of two coasts with its coast.
    std::vector<std::string> after;
};

std::vector<std::string> BoardWithCoasts(const CEnvoyView& v) {
    std::vector<std::string> units;
    // Provinces are numbered from 1. An owner of 0 marks an empty province, and owner n takes
    // initial n-1 of kPowerInitials.
    for (int p = 1; p <= kProvinceCount; ++p) {
        const auto& r = v.m_provinces[p];
        if (r.unitOwner != 0) {
            units.push_back(std::string(1, kPowerInitials[r.unitOwner - 1]) +
                            (r.unitType == kFleet ? " F " : " A ") + r.abbrev + CoastSuffix(p, r));
        }
    }
    // Sorted so the comparison does not depend on province numbering; RunNotation sorts the
    // expected list the same way.
    return SeasonRunner::Sorted(units);
}

void RunNotation(const std::vector<NotationCase>& cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SeasonRunner runner;
        // Each case gets a fresh runner with the standard rules set before the board and the
        // orders, so the text is checked and adjudicated under those rules and nothing carries
        // over from one case to the next.
        SetGameRules(runner.f.doc, RuleSet::kStandard);
        runner.SetUpBoard(c.units);
        // A header line such as "England:" gives the power for the orders below it, and the coast
        // or convoy request in each line stays with that order.
        EnterCheckedLines(runner.v, CheckOrderText(c.orders, runner.v, RuleSet::kStandard));
        runner.v.Adjudicate();
        EXPECT_EQ(runner.Results(), c.results);
        EXPECT_EQ(BoardWithCoasts(runner.v), SeasonRunner::Sorted(c.after));
        // Every coast was said with the orders: nothing is asked after the season.
        EXPECT_TRUE(runner.f.platform.coastQuestions.empty());
    }
}

TEST(StandardNotation, AFleetMovingToAProvinceOfTwoCoasts) {
    // From Gas only Spain's north coast is in reach and from Mar only the south, so an unnamed
    // coast is filled in. From MAt both are in reach, so the move is illegal and the fleet stays
    // where it is.
    RunNotation({
        {"no coast named, one reachable: the fleet takes it",
         {"F F Gas"},
         "F Gas - Spa",
         "Y",
         {"F F Spa/nc"}},
        {"no coast named, one reachable, from the south",
         {"F F Mar"},
         "F Marseilles - Spain",
         "Y",
         {"F F Spa/sc"}},
        {"no coast named, both reachable: illegal, the fleet holds",
         {"F F MAt"},
         "F MAO - Spa",
         "N",
         {"F F MAt"}},
        {"a coast the fleet cannot reach: illegal",
         {"F F Gas", "R F Bot"},
         "F Gas - Spa/sc\nF Bot - StP/nc",
         "NN",
         {"F F Gas", "R F Bot"}},
        {"the coast named, reachable",
         {"F F MAt", "T F Con"},
         "F MAO - Spa/sc\nF Con - Bul (sc)",
         "YY",
         {"F F Spa/sc", "T F Bul/sc"}},
        {"the coast written for an army is no part of its move",
         {"F A Gas"},
         "A Gas - Spa/sc",
         "Y",
         {"F A Spa"}},
    });
}

TEST(StandardNotation, ASupportNamingACoast) {
    // A support counts only when it names the move's coast or names none, even from a fleet that
    // reaches only the other coast. With the wrong coast both moves have strength one and bounce;
    // with the right one the supported move wins two to one.
    RunNotation({
        {"another coast than the move's: no support, the moves stand each other off",
         {"E F MAt", "E F Gas", "F F Mar"},
         "England:\nF MAO - Spa/nc\nF Gas S F MAO - Spa/sc\nFrance:\nF Mar - Spa",
         "NNN",
         {"E F MAt", "E F Gas", "F F Mar"}},
        {"the move's coast: the supported fleet wins the province",
         {"E F MAt", "E F Gas", "F F Mar"},
         "England:\nF MAO - Spa/nc\nF Gas S F MAO - Spa/nc\nFrance:\nF Mar - Spa",
         "YYN",
         {"E F Spa/nc", "E F Gas", "F F Mar"}},
        {"no coast named matches either; the supporter reaches only the other coast",
         {"E F MAt", "E F Mar", "F F Gas"},
         "England:\nF MAO - Spa/nc\nF Mar S F MAO - Spa\nFrance:\nF Gas - Spa",
         "YYN",
         {"E F Spa/nc", "E F Mar", "F F Gas"}},
    });
}

TEST(StandardNotation, AnArmyAskingForAConvoy) {
    // Without "via convoy" the armies meet head on by land and bounce, even though a fleet offers
    // the convoy. With it the army is carried and the two swap places. "by convoy" is read the
    // same way.
    RunNotation({
        {"beside its target, only a foreign fleet convoys: by land the armies bounce",
         {"G A Kie", "E F Hel", "F A Hol"},
         "Germany: A Kie - Hol\nEngland: F Hel C A Kie - Hol\nFrance: A Hol - Kie",
         "NNN",
         {"G A Kie", "E F Hel", "F A Hol"}},
        {"the same asking for the convoy: carried by the foreign fleet, the armies swap",
         {"G A Kie", "E F Hel", "F A Hol"},
         "Germany: A Kie - Hol via convoy\nEngland: F Hel C A Kie - Hol\nFrance: A Hol - Kie",
         "YYY",
         {"G A Hol", "E F Hel", "F A Kie"}},
        {"asking for a convoy no fleet gives: the move fails",
         {"G A Kie"},
         "Germany: A Kie - Hol by convoy",
         "N",
         {"G A Kie"}},
    });
}

TEST(StandardNotation, AnOrderForAnotherPowersUnitLeavesItHolding) {
    RunNotation({
        {"pasted under the wrong power: the unit holds",
         {"F A Par", "E F Eng"},
         "England:\nA Par - Pic\nF Eng - Pic",
         "YY",
         {"F A Par", "E F Pic"}},
    });
    // The same order kept with its power in the game file reaches the rules as it was given.
    SeasonRunner runner;
    SetGameRules(runner.f.doc, RuleSet::kStandard);
    runner.SetUpBoard({"F A Par"});
    // The power goes into the entry details before AddMoveOrder so that it is stored with the
    // order, with no header line involved.
    runner.v.m_entryText = "Par - Pic";
    runner.v.m_entryDetails.power = PowerOfInitial('E');
    runner.v.AddMoveOrder();
    runner.v.Adjudicate();
    EXPECT_EQ(runner.Results(), "N");
    EXPECT_EQ(runner.Board(), (std::vector<std::string>{"F A Par"}));
}

TEST(StandardNotation, BackEntersASeasonsOrdersAgainWithWhatTheirLinesDoNotSay) {
    ViewFixture f;
    SetGameRules(f.doc, RuleSet::kStandard);
    ASSERT_TRUE(f.Order("Bre - MAt"));
    f.view.Adjudicate();  // into the fall
    EnterCheckedLines(f.view, CheckOrderText("France: F MAO - Spa/sc", f.view, RuleSet::kStandard));
    f.view.Adjudicate();
    const GameState adjudicated = f.view;
    // Results are indexed from 1; here the move to the south coast succeeded.
    EXPECT_EQ(adjudicated.m_orderResults[1], 1);

    f.view.OnBack();
    ASSERT_EQ(f.view.m_orderCount, 1);
    // Back rewinds to the start of the fall and enters its order again: the "France:" header
    // became power 5 and "/sc" became Coast::kSouth.
    EXPECT_EQ(f.view.m_orders[1].details, (OrderDetails{.power = 5, .targetCoast = Coast::kSouth}));
    f.view.Adjudicate();
    // The cast compares only the GameState part of the view, which is what was copied before Back.
    EXPECT_EQ(static_cast<const GameState&>(f.view), adjudicated);
}

}  // namespace
}  // namespace envoy::testing
