#pragma once
// The prompts of the phase driver, which the entry of an answer puts back when it refuses one.

#include <string>

#include "game/game_state.h"

namespace envoy::prompts {

inline std::string Retreat(const GameState& game, const RetreatRecord& retreat) {
    return "Unit in " + game.m_provinces[retreat.province].abbrev + " retreats to ";
}

// The banner over the map says whose unit it is and what it is; the prompt keeps its words.
inline std::string RetreatBanner(const GameState& game, const RetreatRecord& retreat) {
    return game.m_powers[retreat.owner].name + ": " +
           (retreat.unitType == kFleet ? "Fleet in " : "Army in ") +
           game.m_provinces[retreat.province].abbrev + " retreats to";
}

inline std::string Build(const GameState& game, int power, int unitType) {
    return game.m_powers[power].name + " builds one " + (unitType == kFleet ? "Fleet" : "Army") +
           " in: ";
}

inline std::string Disband(const GameState& game, int power) {
    return game.m_powers[power].name + " disbands the unit in ";
}

}  // namespace envoy::prompts
