/*
 * Table-driven adjudication cases run through RunSeasons. Each case gives a name, the starting
 * units and the orders. It then gives one Y/N letter per order and the units afterwards. It can
 * also list dislodged units, written as unit<attacker origin, and provinces left empty by a
 * standoff. The support cases show which attacks on a supporter cut its support. The convoy cases
 * show when a convoy route stands or is broken.
 */
#include "core/adjudication_fixture.h"

namespace envoy {
namespace {

using testing::RunSeasons;
using testing::SeasonCase;

// Austria attacks the Italian army in Tyr from Vie with the support of Tri; each case attacks
// the supporter from another direction.
TEST(AdjudicationSupports, CutFromEveryDirection) {
    // Examples traced through the table. In the first case, Ven - Tri cuts the support, so Vie -
    // Tyr is 1 against Tyr's 1 and fails. In the fourth case, Tyr - Tri with Ven's support is 2
    // against 1. It dislodges Tri, which cancels that support, but Vie - Tyr still succeeds
    // because Tyr has moved out. In the fifth case, Tyr and Ven bounce at Tri, yet Ven's attack
    // still cuts, so nothing moves.
    RunSeasons({
        {"an adjacent foreign attack from a third province cuts",
         {"A A Vie", "A A Tri", "I A Tyr", "I A Ven"},
         {"Vie - Tyr", "Tri S Vie - Tyr", "Tyr H", "Ven - Tri"},
         "NNYN",
         {"A A Vie", "A A Tri", "I A Tyr", "I A Ven"}},
        {"an attack by the supporter's own power does not cut",
         {"A A Vie", "A A Tri", "A A Alb", "I A Tyr"},
         {"Vie - Tyr", "Tri S Vie - Tyr", "Alb - Tri", "Tyr H"},
         "YYNN",
         {"A A Tyr", "A A Tri", "A A Alb"},
         {"I A Tyr<Vie"}},
        {"an attack from the supported province alone does not cut",
         {"A A Vie", "A A Tri", "I A Tyr"},
         {"Vie - Tyr", "Tri S Vie - Tyr", "Tyr - Tri"},
         "YYN",
         {"A A Tyr", "A A Tri"},
         {"I A Tyr<Vie"}},
        {"a stronger attack from the supported province cuts",
         {"A A Vie", "A A Tri", "I A Tyr", "I A Ven"},
         {"Vie - Tyr", "Tri S Vie - Tyr", "Tyr - Tri", "Ven S Tyr - Tri"},
         "YNYY",
         {"A A Tyr", "I A Tri", "I A Ven"},
         {"A A Tri<Tyr"}},
        {"a third-province attack cuts even beside an attack from the target",
         {"A A Vie", "A A Tri", "I A Tyr", "I A Ven"},
         {"Vie - Tyr", "Tri S Vie - Tyr", "Tyr - Tri", "Ven - Tri"},
         "NNNN",
         {"A A Vie", "A A Tri", "I A Tyr", "I A Ven"},
         {},
         {"Tri"}},
        {"a support to hold counts for a holder",
         {"A A Vie", "I A Tyr", "I A Ven"},
         {"Vie - Tyr", "Ven S Tyr H"},
         "NY",
         {"A A Vie", "I A Tyr", "I A Ven"}},
        {"a support that does not match is reported but adds nothing",
         {"A A Vie", "A A Tri", "I A Tyr"},
         {"Vie - Tyr", "Tri S Vie H", "Tyr H"},
         "NYY",
         {"A A Vie", "A A Tri", "I A Tyr"}},
    });
}

// France supports Bur into the German army in Bel from Pic; England attacks Pic by convoy.
TEST(AdjudicationSupports, ConvoyedAttacksCutOnlyWithARoute) {
    // In the first case, the fleet in Eng gives Lon a route, so the attack on Pic cuts the support
    // and Bur - Bel is held 1 against 1. Without the fleet, Lon - Pic has no route and cuts
    // nothing, so the supported attack dislodges Bel.
    RunSeasons({
        {"a convoyed attack with a route cuts",
         {"F A Bur", "F A Pic", "G A Bel", "E A Lon", "E F Eng"},
         {"Bur - Bel", "Pic S Bur - Bel", "Bel H", "Lon - Pic", "Eng C Lon - Pic"},
         "NNYNY",
         {"F A Bur", "F A Pic", "G A Bel", "E A Lon", "E F Eng"}},
        {"a convoyed attack without a route does not cut",
         {"F A Bur", "F A Pic", "G A Bel", "E A Lon"},
         {"Bur - Bel", "Pic S Bur - Bel", "Bel H", "Lon - Pic"},
         "YYNN",
         {"F A Bel", "F A Pic", "E A Lon"},
         {"G A Bel<Bur"}},
        // The army that the fleet in the supported province carries does not cut; the
        // support counted then disrupts that fleet, but the army's route stays decided.
        {"the army of the attacked fleet does not cut the support against it",
         {"E F Eng", "E A Lon", "F F Bre", "F F Pic"},
         {"Eng C Lon - Bre", "Lon - Bre", "Bre S Pic - Eng", "Pic - Eng"},
         "NNYY",
         {"E A Lon", "F F Bre", "F F Eng"},
         {"E F Eng<Pic"}},
    });
}

TEST(AdjudicationConvoys, RoutesAndDisruptions) {
    // A convoy fails when any fleet of its chain is dislodged. In the disruption case, Bre with
    // support takes MAt, so Lon - Tun fails while the other fleets' orders are still reported as
    // succeeded. A fleet that is merely attacked, whether by a bounce or by its own power, keeps
    // its convoy.
    RunSeasons({
        {"a convoy carries an army across one sea",
         {"E A Lon", "E F Nth"},
         {"Lon - Bel", "Nth C Lon - Bel"},
         "YY",
         {"E A Bel", "E F Nth"}},
        {"a chain of three fleets carries an army to Africa",
         {"E A Lon", "E F Eng", "E F MAt", "E F Wes"},
         {"Lon - Tun", "Eng C Lon - Tun", "MAt C Lon - Tun", "Wes C Lon - Tun"},
         "YYYY",
         {"E A Tun", "E F Eng", "E F MAt", "E F Wes"}},
        {"a disrupted link breaks the chain and the fleet is dislodged",
         {"E A Lon", "E F Eng", "E F MAt", "E F Wes", "F F Bre", "F F Gas"},
         {"Lon - Tun", "Eng C Lon - Tun", "MAt C Lon - Tun", "Wes C Lon - Tun", "Bre - MAt",
          "Gas S Bre - MAt"},
         "NYNYYY",
         {"E A Lon", "E F Eng", "F F MAt", "E F Wes", "F F Gas"},
         {"E F MAt<Bre"}},
        {"a fleet attacked by two equal foreign units keeps its convoy",
         {"E A Lon", "E F Nth", "G F Hel", "R F Ska"},
         {"Lon - Bel", "Nth C Lon - Bel", "Hel - Nth", "Ska - Nth"},
         "YYNN",
         {"E A Bel", "E F Nth", "G F Hel", "R F Ska"},
         {},
         {"Nth"}},
        {"a fleet attacked by a stronger unit of its own power keeps its convoy",
         {"E A Lon", "E F Nth", "E F Edi", "E F Yor"},
         {"Lon - Bel", "Nth C Lon - Bel", "Edi - Nth", "Yor S Edi - Nth"},
         "YYNY",
         {"E A Bel", "E F Nth", "E F Edi", "E F Yor"}},
        {"a convoy whose army stays is reported as succeeded",
         {"E A Lon", "E F Nth"},
         {"Lon H", "Nth C Lon - Bel"},
         "YY",
         {"E A Lon", "E F Nth"}},
    });
}

}  // namespace
}  // namespace envoy
