/*
 * Plays one-season movement cases, each on a fresh board through RunSeasons. Result letters follow
 * the orders as entered, the board after is compared sorted, dislodgements in record order and
 * standoffs in province order. The cases cover moves into empty provinces, head-to-head pairs,
 * holds under attack, supports from the defender's own power, and cycles and convoyed swaps.
 */
#include "core/adjudication_fixture.h"

namespace envoy {
namespace {

using testing::RunSeasons;
using testing::SeasonCase;

// Two equal moves into Boh bounce, and Boh is recorded as a standoff. A unit given no order adds
// no letter, so the lone N belongs to Vie's move into the holding Tyr. The move from Vie to Ven
// has no land route and no convoy, so it fails without raising a message.
TEST(AdjudicationMovement, EmptyProvincesStandoffsAndChains) {
    RunSeasons({
        {"a single move into an empty province succeeds",
         {"A A Vie"},
         {"Vie - Boh"},
         "Y",
         {"A A Boh"}},
        {"equal moves into an empty province stand off and bar it",
         {"G A Mun", "A A Vie"},
         {"Mun - Boh", "Vie - Boh"},
         "NN",
         {"G A Mun", "A A Vie"},
         {},
         {"Boh"}},
        {"the supported move into an empty province wins",
         {"G A Mun", "G A Sil", "A A Vie"},
         {"Vie - Boh", "Mun - Boh", "Sil S Mun - Boh"},
         "NYY",
         {"G A Boh", "G A Sil", "A A Vie"}},
        {"a move follows a unit that leaves, whatever the list order",
         {"A A Vie", "I A Tyr"},
         {"Vie - Tyr", "Tyr - Pie"},
         "YY",
         {"A A Tyr", "I A Pie"}},
        {"a unit without an order holds and is not reported",
         {"A A Vie", "I A Tyr"},
         {"Vie - Tyr"},
         "N",
         {"A A Vie", "I A Tyr"}},
        {"a move to a province with no route fails without a message",
         {"A A Vie"},
         {"Vie - Ven"},
         "N",
         {"A A Vie"}},
    });
}

// Vie with one support beats Tyr's lone move, 2 to 1, so Tyr is dislodged with Vie as its
// attacker. An Italian support for an attack on Italy's own unit is taken off again, so the attack
// stands at 1 and fails while the support still reports Y. When Mun cuts that support, it reports
// N and was never counted, so Tri's support carries Vie in. In the three-way contest, Vie's
// supported 2 beats Mun's 1 and the hold.
TEST(AdjudicationMovement, HeadToHeadAndHolders) {
    RunSeasons({
        {"equal head-to-head moves both bounce",
         {"A A Vie", "I A Tyr"},
         {"Vie - Tyr", "Tyr - Vie"},
         "NN",
         {"A A Vie", "I A Tyr"}},
        {"the stronger of a head-to-head pair dislodges the weaker",
         {"A A Vie", "A A Boh", "I A Tyr"},
         {"Vie - Tyr", "Boh S Vie - Tyr", "Tyr - Vie"},
         "YYN",
         {"A A Tyr", "A A Boh"},
         {"I A Tyr<Vie"}},
        {"a hold attacked in vain is reported as succeeded",
         {"A A Vie", "I A Tyr"},
         {"Vie - Tyr", "Tyr H"},
         "NY",
         {"A A Vie", "I A Tyr"}},
        {"a supported attack dislodges a holder",
         {"A A Vie", "A A Tri", "I A Tyr"},
         {"Vie - Tyr", "Tri S Vie - Tyr", "Tyr H"},
         "YYN",
         {"A A Tyr", "A A Tri"},
         {"I A Tyr<Vie"}},
        {"a unit never dislodges a unit of its own power",
         {"A A Vie", "A A Tri", "A A Tyr"},
         {"Vie - Tyr", "Tri S Vie - Tyr", "Tyr H"},
         "NYY",
         {"A A Vie", "A A Tri", "A A Tyr"}},
        {"a counted support from the defender's power is taken off again",
         {"A A Vie", "I A Boh", "I A Tyr"},
         {"Vie - Tyr", "Boh S Vie - Tyr", "Tyr H"},
         "NYY",
         {"A A Vie", "I A Boh", "I A Tyr"}},
        {"a cut support from the defender's power is not taken off",
         {"A A Vie", "A A Tri", "I A Boh", "I A Tyr", "G A Mun"},
         {"Vie - Tyr", "Tri S Vie - Tyr", "Boh S Vie - Tyr", "Tyr H", "Mun - Boh"},
         "YYNNN",
         {"A A Tyr", "A A Tri", "I A Boh", "G A Mun"},
         {"I A Tyr<Vie"}},
        {"three moves into a held province stand off there",
         {"A A Vie", "G A Mun", "I A Tyr"},
         {"Vie - Tyr", "Mun - Tyr", "Tyr H"},
         "NNY",
         {"A A Vie", "G A Mun", "I A Tyr"},
         {},
         {"Tyr"}},
        {"the strongest of a contest dislodges the holder",
         {"A A Vie", "A A Tri", "G A Mun", "I A Tyr"},
         {"Vie - Tyr", "Tri S Vie - Tyr", "Mun - Tyr", "Tyr H"},
         "YYNN",
         {"A A Tyr", "A A Tri", "G A Mun"},
         {"I A Tyr<Vie"}},
    });
}

// In the cycle entered from outside, Vie's supported move beats Mun's unsupported one, so Tyr's
// unit is free to leave and all three cycle moves succeed while Mun bounces. Lon and Bel swap
// because both armies move by convoy, whereas the plain head-to-head moves of the earlier test
// bounce.
TEST(AdjudicationMovement, CyclesAndSwaps) {
    RunSeasons({
        {"a closed cycle of three rotates",
         {"A A Vie", "I A Tyr", "G A Boh"},
         {"Vie - Tyr", "Tyr - Boh", "Boh - Vie"},
         "YYY",
         {"A A Tyr", "I A Boh", "G A Vie"}},
        {"a cycle entered from outside rotates when its own mover wins",
         {"A A Vie", "A A Tri", "I A Tyr", "R A Boh", "G A Mun"},
         {"Vie - Tyr", "Tyr - Boh", "Boh - Vie", "Mun - Tyr", "Tri S Vie - Tyr"},
         "YYYNY",
         {"A A Tyr", "A A Tri", "I A Boh", "R A Vie", "G A Mun"}},
        // The outsider bounces the cycle's own mover; the attacks on the units that now stay
        // then fail one after the other back along the cycle, and the outsider dislodges.
        {"a cycle entered by a stronger outsider breaks",
         {"A A Vie", "I A Tyr", "R A Boh", "G A Mun", "F A Pie"},
         {"Vie - Tyr", "Tyr - Boh", "Boh - Vie", "Mun - Tyr", "Pie S Mun - Tyr"},
         "NNNYY",
         {"A A Vie", "G A Tyr", "R A Boh", "F A Pie"},
         {"I A Tyr<Mun"}},
        {"armies convoyed past each other change places",
         {"E A Lon", "E F Nth", "F A Bel", "F F Eng"},
         {"Lon - Bel", "Nth C Lon - Bel", "Bel - Lon", "Eng C Bel - Lon"},
         "YYYY",
         {"E A Bel", "E F Nth", "F A Lon", "F F Eng"}},
    });
}

}  // namespace
}  // namespace envoy
