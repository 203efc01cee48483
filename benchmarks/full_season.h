#pragma once
// A full board in the middle of a game and a season of orders for every unit, shared by the
// benchmarks of adjudication and drawing.

#include <string>

#include "play/envoy_view.h"

namespace envoy::bench {

// 34 units in the middle of a game: a convoy chain of four fleets to Africa, supports on
// every front, convoys attacked, a convoyed army leaving the province it is attacked in.
inline const char* const kUnits[] = {
    "E F Nth", "E F Eng", "E F MAt", "E F Wes", "E F Iri", "E F NAt", "E A Lon",
    "E A Wal", "F F Bre", "F A Par", "F F Gas", "F A Bur", "F F GoL", "F A Mar",
    "F A Pic", "G A Ruh", "G A Mun", "G A Kie", "G F Hel", "G A Ber", "G F Bal",
    "G A Hol", "I F Tyn", "I F Ion", "I A Nap", "I A Rom", "I A Tun", "A A Tyr",
    "A A Vie", "A A Tri", "A F Adr", "T F Aeg", "T F Gre", "T F Eas",
};

// One order for each unit above. Every prefix is a season of its own: the first 2 are a convoy,
// the first 8 England's convoy chain with its supports, the first 17 add France and the
// German-French exchange.
inline const char* const kOrders[] = {
    "Lon - Tun",       "Eng C Lon - Tun", "MAt C Lon - Tun", "Wes C Lon - Tun", "Nth C Lon - Tun",
    "Iri S MAt H",     "NAt S MAt H",     "Wal - Lon",       "Bre - MAt",       "Gas S Bre - MAt",
    "Bur - Ruh",       "Par - Pic",       "Pic - Bel",       "GoL - Wes",       "Mar - Pie",
    "Ruh - Bur",       "Mun S Ruh - Bur", "Hol - Bel",       "Kie S Hol H",     "Hel - Nth",
    "Ber S Kie H",     "Bal - Swe",       "Tun - Rom",       "Tyn C Tun - Rom", "Ion S Tyn H",
    "Nap - Apu",       "Rom - Nap",       "Tyr - Ven",       "Vie - Tyr",       "Tri S Tyr - Ven",
    "Adr S Tyr - Ven", "Aeg - Ion",       "Eas S Aeg - Ion", "Gre S Aeg - Ion",
};

inline void SetUpPosition(CEnvoyView& view) {
    for (int p = 1; p <= kProvinceCount; ++p) {
        view.m_provinces[p].unitOwner = 0;
        view.m_provinces[p].unitType = kNoUnit;
        view.m_provinces[p].standoff = 0;
    }
    for (const std::string unit : kUnits) {
        auto& province = view.m_provinces[view.FindProvince(unit.substr(4))];
        province.unitOwner = PowerOfInitial(unit[0]);
        province.unitType = unit[2] == 'F' ? kFleet : kArmy;
    }
    view.m_retreatCount = view.m_buildCount = view.m_disbandCount = 0;
    view.m_orderResults.fill(0);
    view.m_mode = EntryMode::kGetMove;
}

// The position with every order entered, as the map shows it just before Adjudicate.
inline void EnterFullSeason(CEnvoyView& view) {
    SetUpPosition(view);
    view.m_orderCount = 0;
    for (const char* order : kOrders) {
        view.m_entryText = order;
        view.AddMoveOrder();
    }
}

}  // namespace envoy::bench
