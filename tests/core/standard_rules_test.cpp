// The standard rules, position by position: every expectation below was worked out by hand from
// the rules of the game, not taken from a run of the program.
#include <gtest/gtest.h>

#include "adjudication_fixture.h"
#include "game/rule_set.h"

namespace envoy::testing {
namespace {

// A season and the retreat options of each dislodged unit, in record order.
struct StandardCase {
    // The season to adjudicate with its expected results, in the form the shared runner takes.
    SeasonCase season;
    // Expected retreat lines in the form RetreatOptions builds; left empty when no unit is
    // dislodged.
    std::vector<std::string> retreats = {};
};

// Builds one line per retreat record: the dislodged unit's province, then each option, as in "Bel:
// Hol Ruh". A unit with no option gives just "Gre:".
std::vector<std::string> RetreatOptions(const SeasonRunner& runner) {
    std::vector<std::string> lines;
    for (int r = 1; r <= runner.reported.m_retreatCount; ++r) {
        const auto& retreat = runner.reported.m_retreats[r];
        std::string line = runner.v.m_provinces[retreat.province].abbrev + ":";
        for (int o = 0; o < retreat.optionCount; ++o) {
            line += " " + runner.v.m_provinces[retreat.options[o]].abbrev;
        }
        lines.push_back(line);
    }
    return lines;
}

// Each case gets a fresh runner set to the standard rules before it runs, so no case inherits
// another case's board.
void RunStandard(const std::vector<StandardCase>& cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.season.name);
        SeasonRunner runner;
        SetGameRules(runner.f.doc, RuleSet::kStandard);
        runner.Run(c.season);
        EXPECT_EQ(RetreatOptions(runner), c.retreats);
    }
}

// In the fourth case France's own attack from Kie does not cut Ruh's support, so Bur attacks at 2
// and beats Mun's 1. Mun may not then retreat to Bur, where the attacker came from, nor to
// occupied Kie or Ruh. In the fifth, Mun's attack on the supporter fails against Ruh's 2 with
// Bel's support, so it cuts nothing and Mun falls 2 against 1.
TEST(StandardRules, SupportsAndStrengths) {
    RunStandard({
        {{"beleaguered garrison: two equal attacks stop each other",
          {"G A Mun", "F A Bur", "F A Ruh", "A A Tyr", "A A Boh"},
          {"Mun H", "Bur - Mun", "Ruh S Bur - Mun", "Tyr - Mun", "Boh S Tyr - Mun"},
          "YNYNY",
          {"G A Mun", "F A Bur", "F A Ruh", "A A Tyr", "A A Boh"}}},
        {{"a support to hold matches a unit that supports",
          {"G A Mun", "G A Kie", "F A Bur", "F A Ruh"},
          {"Mun S Kie H", "Kie S Mun H", "Bur - Mun", "Ruh S Bur - Mun"},
          "NYNY",
          {"G A Mun", "G A Kie", "F A Bur", "F A Ruh"}}},
        {{"a support cut from anywhere but its target; the failed attack still cuts",
          {"G A Mun", "F A Bur", "F A Ruh", "G A Kie"},
          {"Mun H", "Bur - Mun", "Ruh S Bur - Mun", "Kie - Ruh"},
          "YNNN",
          {"G A Mun", "F A Bur", "F A Ruh", "G A Kie"}}},
        {{"an attack by the supporter's own power does not cut",
          {"G A Mun", "F A Bur", "F A Ruh", "F A Kie"},
          {"Mun H", "Bur - Mun", "Ruh S Bur - Mun", "Kie - Ruh"},
          "NYYN",
          {"F A Mun", "F A Ruh", "F A Kie"},
          {"G A Mun<Bur"}},
         {"Mun: Tyr Boh Sil Ber"}},
        {{"an attack from the supported move's target cuts only by dislodging",
          {"G A Mun", "F A Ruh", "F A Bur", "F A Bel"},
          {"Mun - Ruh", "Ruh S Bur - Mun", "Bur - Mun", "Bel S Ruh H"},
          "NYYY",
          {"F A Mun", "F A Ruh", "F A Bel"},
          {"G A Mun<Bur"}},
         {"Mun: Tyr Boh Sil Ber Kie"}},
        {{"a support into a province the supporter cannot reach is a hold",
          {"G A Mun", "F A Bur", "F A Mar"},
          {"Mun H", "Bur - Mun", "Mar S Bur - Mun"},
          "YNN",
          {"G A Mun", "F A Bur", "F A Mar"}}},
    });
}

// An army ordered to sea, or to a land province it cannot reach, holds, so a hold support counts
// and it stays at 2 against 2. A unit whose move merely fails gets no hold support, so in the
// second case Eng's 2 beats Bre's 1.
TEST(StandardRules, HoldsAndIllegalOrders) {
    RunStandard({
        {{"an army ordered to sea holds and can be supported to hold",
          {"F A Bre", "F A Par", "E F Eng", "E F MAt"},
          {"Bre - Eng", "Par S Bre H", "Eng - Bre", "MAt S Eng - Bre"},
          "NYNY",
          {"F A Bre", "F A Par", "E F Eng", "E F MAt"}}},
        {{"a move that fails cannot be supported to hold",
          {"F A Bre", "F A Par", "G A Pic", "E F Eng", "E F MAt"},
          {"Bre - Pic", "Par S Bre H", "Pic H", "Eng - Bre", "MAt S Eng - Bre"},
          "NNYYY",
          {"F A Par", "G A Pic", "E F Bre", "E F MAt"},
          {"F A Bre<Eng"}},
         {"Bre: Gas"}},
        {{"an army's move to a province it cannot reach by land, with no convoy, holds",
          {"G A Mun", "G A Kie", "F A Bur", "F A Ruh"},
          {"Mun - Par", "Kie S Mun H", "Bur - Mun", "Ruh S Bur - Mun"},
          "NYNY",
          {"G A Mun", "G A Kie", "F A Bur", "F A Ruh"}}},
        {{"a move into one's own unit fails and leaves it in place",
          {"G A Mun", "G A Kie", "G A Ruh"},
          {"Mun - Kie", "Kie H", "Ruh S Mun - Kie"},
          "NYY",
          {"G A Mun", "G A Kie", "G A Ruh"}}},
    });
}

// Equal supports, 2 against 2, keep both units in place. At 2 against 1 Mun takes Bur, and the
// beaten Bur no longer blocks Tyr's move into Mun. France's support from Mar never counts against
// France's own Bur, so Mun bounces at 1 against 1 until Bur moves away; Mun then wins 2 against
// Gas's 1.
TEST(StandardRules, HeadToHeadBattles) {
    RunStandard({
        {{"supports on both sides, equal: both stay",
          {"G A Mun", "G A Ruh", "F A Bur", "A A Tyr"},
          {"Mun - Bur", "Ruh S Mun - Bur", "Bur - Mun", "Tyr S Bur - Mun"},
          "NYNY",
          {"G A Mun", "G A Ruh", "F A Bur", "A A Tyr"}}},
        {{"the stronger side dislodges; the loser does not stop a third unit",
          {"G A Mun", "G A Ruh", "F A Bur", "A A Tyr"},
          {"Mun - Bur", "Ruh S Mun - Bur", "Bur - Mun", "Tyr - Mun"},
          "YYNY",
          {"G A Bur", "G A Ruh", "A A Mun"},
          {"F A Bur<Mun"}},
         {"Bur: Bel Pic Par Gas Mar"}},
        {{"a support from the defender's own power does not count against it",
          {"G A Mun", "F A Bur", "F A Mar"},
          {"Mun - Bur", "Bur - Mun", "Mar S Mun - Bur"},
          "NNY",
          {"G A Mun", "F A Bur", "F A Mar"}}},
        {{"nor against a unit that holds",
          {"G A Mun", "F A Bur", "F A Mar"},
          {"Mun - Bur", "Bur H", "Mar S Mun - Bur"},
          "NYY",
          {"G A Mun", "F A Bur", "F A Mar"}}},
        {{"once that unit has moved away, its power's support counts against a third power",
          {"G A Mun", "F A Bur", "F A Mar", "E A Gas"},
          {"Mun - Bur", "Bur - Par", "Mar S Mun - Bur", "Gas - Bur"},
          "YYYN",
          {"G A Bur", "F A Par", "F A Mar", "E A Gas"}}},
    });
}

// Ven's bounce with Mun in Tyr keeps Mun at home, which blocks Boh and then Tyr, so the ring
// stands still. In the last case War and Vie bounce in Gal at 1 against 1, which closes Gal to
// retreats. Bud, beaten 2 to 1, is left with only Tri.
TEST(StandardRules, RingsAndStandoffs) {
    RunStandard({
        {{"a ring of three moves",
          {"A A Boh", "G A Mun", "A A Tyr"},
          {"Boh - Mun", "Mun - Tyr", "Tyr - Boh"},
          "YYY",
          {"A A Mun", "G A Tyr", "A A Boh"}}},
        {{"a ring of three stopped by a bounce",
          {"A A Boh", "G A Mun", "A A Tyr", "I A Ven"},
          {"Boh - Mun", "Mun - Tyr", "Tyr - Boh", "Ven - Tyr"},
          "NNNN",
          {"A A Boh", "G A Mun", "A A Tyr", "I A Ven"}}},
        {{"a ring of four moves",
          {"G A Kie", "G A Ber", "R A Mun", "F A Ruh"},
          {"Kie - Ber", "Ber - Mun", "Mun - Ruh", "Ruh - Kie"},
          "YYYY",
          {"G A Ber", "G A Mun", "R A Ruh", "F A Kie"}}},
        {{"a ring of three with a convoy",
          {"E A Lon", "E F Nth", "F F Bel", "F F Eng"},
          {"Lon - Bel", "Nth C Lon - Bel", "Bel - Eng", "Eng - Lon"},
          "YYYY",
          {"E A Bel", "E F Nth", "F F Eng", "F F Lon"}}},
        {{"two armies swap only when one goes by convoy",
          {"E A Nwy", "E F Ska", "R A Swe"},
          {"Nwy - Swe", "Ska C Nwy - Swe", "Swe - Nwy"},
          "YYY",
          {"E A Swe", "E F Ska", "R A Nwy"}}},
        {{"a bounce in an empty province is a standoff closed to retreats",
          {"R A War", "A A Vie", "A A Bud", "R A Rum", "R A Ser"},
          {"War - Gal", "Vie - Gal", "Bud H", "Rum - Bud", "Ser S Rum - Bud"},
          "NNNYY",
          {"R A War", "A A Vie", "R A Bud", "R A Ser"},
          {"A A Bud<Rum"},
          {"Gal"}},
         {"Bud: Tri"}},
    });
}

// A foreign fleet's convoy does not take Nwy off the land route, so Nwy meets Swe head to head at
// 1 against 1. In the case without a route, Hel with Den's support dislodges Nth 2 to 1; Lon's
// attack then fails to cut Bel's support, and Bur takes Ruh 2 to 1. A fleet convoying a different
// army or destination breaks the chain, so Lon stays.
TEST(StandardRules, Convoys) {
    RunStandard({
        {{"an army beside its destination goes by land when a foreign fleet offers a convoy",
          {"E A Nwy", "R F Ska", "R A Swe"},
          {"Nwy - Swe", "Ska C Nwy - Swe", "Swe - Nwy"},
          "NNN",
          {"E A Nwy", "R F Ska", "R A Swe"}}},
        {{"a convoy order does not move an army ordered to hold",
          {"E A Lon", "E F Nth"},
          {"Lon H", "Nth C Lon - Bel"},
          "YN",
          {"E A Lon", "E F Nth"}}},
        {{"a convoyed army with a route cuts a support, and the convoy is not disrupted",
          {"E A Lon", "E F Nth", "F A Bel", "F A Bur", "G A Ruh"},
          {"Lon - Bel", "Nth C Lon - Bel", "Bel S Bur - Ruh", "Bur - Ruh", "Ruh H"},
          "NYNNY",
          {"E A Lon", "E F Nth", "F A Bel", "F A Bur", "G A Ruh"}}},
        {{"without a route it cuts nothing",
          {"E A Lon", "E F Nth", "F A Bel", "F A Bur", "G A Ruh", "G F Hel", "G F Den"},
          {"Lon - Bel", "Nth C Lon - Bel", "Bel S Bur - Ruh", "Bur - Ruh", "Ruh H", "Hel - Nth",
           "Den S Hel - Nth"},
          "NNYYNYY",
          {"E A Lon", "F A Bel", "F A Ruh", "G F Nth", "G F Den"},
          {"E F Nth<Hel", "G A Ruh<Bur"}},
         {"Nth: Nrg Nwy Ska Hol Eng Yor Edi", "Ruh: Mun Kie Hol"}},
        {{"a chain of two fleets",
          {"E A Lon", "E F Eng", "E F MAt"},
          {"Lon - Por", "Eng C Lon - Por", "MAt C Lon - Por"},
          "YYY",
          {"E A Por", "E F Eng", "E F MAt"}}},
        {{"a fleet convoying another army or destination is no link",
          {"E A Lon", "E F Eng", "E F MAt"},
          {"Lon - Por", "Eng C Lon - Por", "MAt C Lon - Spa"},
          "NNN",
          {"E A Lon", "E F Eng", "E F MAt"}}},
    });
}

// Liv reaches Edi by land because Bla can be on no route. Gre's move to Nap, with no convoy
// ordered, still counts as a move, so Bul's hold support is void and Alb, at 2 to 1, dislodges Gre
// with no retreat left. Yor ordered into Yor holds unsupported, so Lon with Wal's support beats it
// 2 to 1.
TEST(StandardRules, ConvoyIntentAndMovesNoConvoyCarries) {
    RunStandard({
        {{"a convoy that can be on no route does not stop the army's own move by land",
          {"E A Liv", "E F Bla"},
          {"Liv - Edi", "Bla C Liv - Edi"},
          "YN",
          {"E A Edi", "E F Bla"}}},
        {{"an impossible own convoy and a foreign one: a battle head to head, by land",
          {"R A Swe", "R F Bot", "E F Ska", "E F Nwy"},
          {"Swe - Nwy", "Bot C Swe - Nwy", "Ska C Swe - Nwy", "Nwy - Swe"},
          "NNNN",
          {"R A Swe", "R F Bot", "E F Ska", "E F Nwy"}}},
        {{"an own fleet only on a route with a fleet to spare is on no route",
          {"F A Mar", "F F Wes", "I F GoL", "I A Spa"},
          {"Mar - Spa", "Wes C Mar - Spa", "GoL C Mar - Spa", "Spa - Mar"},
          "NNNN",
          {"F A Mar", "F F Wes", "I F GoL", "I A Spa"}}},
        {{"a move a chain of fleets could carry is a move without a convoy: it cannot be "
          "supported to hold",
          {"A F Ion", "A A Ser", "A A Alb", "T A Gre", "T A Bul"},
          {"Ion H", "Ser S Alb - Gre", "Alb - Gre", "Gre - Nap", "Bul S Gre H"},
          "YYYNN",
          {"A F Ion", "A A Ser", "A A Gre", "T A Bul"},
          {"T A Gre<Alb"}},
         {"Gre:"}},
        {{"a move into the unit's own province holds, and a support or convoy of it is void",
          {"E F Nth", "E A Yor", "E A Liv", "G F Lon", "G A Wal"},
          {"Nth C Yor - Yor", "Yor - Yor", "Liv S Yor - Yor", "Lon - Yor", "Wal S Lon - Yor"},
          "NNNYY",
          {"E F Nth", "E A Liv", "G F Yor", "G A Wal"},
          {"E A Yor<Lon"}},
         {"Yor: Edi"}},
    });
}

// In the first case the convoyed army's attack on Lon leaves Lon's support standing, so Wal takes
// Eng 2 to 1 and the convoy fails. In the second, Bel also attacks Eng at 2; the two stand off at
// 2 against 2, and still Bre does not move. In the third, each convoyed attack fails and both
// fleets fall 2 to 1.
TEST(StandardRules, ConvoyParadoxes) {
    RunStandard({
        {{"the convoyed army's attack on a support against its fleet: the army stays",
          {"E F Lon", "E F Wal", "F A Bre", "F F Eng"},
          {"Lon S Wal - Eng", "Wal - Eng", "Bre - Lon", "Eng C Bre - Lon"},
          "YYNN",
          {"E F Lon", "E F Eng", "F A Bre"},
          {"F F Eng<Wal"}},
         {"Eng: Iri Nth Bel Pic MAt"}},
        {{"the same with a second attack on the fleet: both attacks stand off",
          {"E F Lon", "E F Wal", "F A Bre", "F F Eng", "G F Nth", "G F Bel"},
          {"Lon S Wal - Eng", "Wal - Eng", "Bre - Lon", "Eng C Bre - Lon", "Nth S Bel - Eng",
           "Bel - Eng"},
          "YNNNYN",
          {"E F Lon", "E F Wal", "F A Bre", "F F Eng", "G F Nth", "G F Bel"}}},
        {{"two convoys, each army's attack protecting the other fleet: neither army moves",
          {"F A Bre", "F F Eng", "G A Den", "G F Nth", "E F Wal", "E F Bel", "E F Edi", "E F Lon"},
          {"Bre - Lon", "Eng C Bre - Lon", "Den - Bel", "Nth C Den - Bel", "Wal - Eng",
           "Bel S Wal - Eng", "Edi - Nth", "Lon S Edi - Nth"},
          "NNNNYYYY",
          {"F A Bre", "G A Den", "E F Eng", "E F Bel", "E F Nth", "E F Lon"},
          {"F F Eng<Wal", "G F Nth<Edi"}},
         {"Eng: Iri Pic MAt", "Nth: Nrg Nwy Ska Hel Hol Yor"}},
    });
}

// A convoyed attacker leaves no origin barred to the unit it dislodges, so Bel may retreat to Pic
// only in the second case.
TEST(StandardRules, RetreatsAfterConvoyedAttack) {
    RunStandard({
        {{"a unit dislodged by land may not retreat to where the attacker came from",
          {"F A Pic", "F A Bur", "G A Bel"},
          {"Pic - Bel", "Bur S Pic - Bel", "Bel H"},
          "YYN",
          {"F A Bel", "F A Bur"},
          {"G A Bel<Pic"}},
         {"Bel: Hol Ruh"}},
        {{"by a convoyed army it may",
          {"F A Pic", "F F Eng", "F A Bur", "G A Bel"},
          {"Pic - Bel", "Eng C Pic - Bel", "Bur S Pic - Bel", "Bel H"},
          "YYYN",
          {"F A Bel", "F F Eng", "F A Bur"},
          {"G A Bel<"}},
         {"Bel: Hol Ruh Pic"}},
    });
}

}  // namespace
}  // namespace envoy::testing
