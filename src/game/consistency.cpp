/*
 * Walks every province once and reports rows with an owner or unit type out of range, half-present
 * units, owned provinces that are not centres, fleets inland and armies at sea. Along the way it
 * tallies centres and units per power. Retreating units that still have options are added to the
 * unit tallies, and each power's stored counts are then compared with the tallies.
 */
#include "game/consistency.h"

#include <array>

namespace envoy {

std::vector<std::string> FindInconsistencies(const GameState& g) {
    std::vector<std::string> problems;
    std::array<int, kPowerCount + 1> centres{};
    std::array<int, kPowerCount + 1> units{};
    for (int p = 1; p <= kProvinceCount; ++p) {
        const auto& r = g.m_provinces[p];
        // Named only when something is wrong: play checks every game it leaves.
        const auto where = [&] { return "province " + std::to_string(p) + " (" + r.abbrev + ")"; };
        // A row out of range is skipped before the tallies, because its owner values index the
        // count arrays.
        if (r.unitOwner < 0 || r.unitOwner > kPowerCount || r.scOwner < 0 ||
            r.scOwner > kPowerCount || r.unitType < kNoUnit || r.unitType > kFleet) {
            problems.push_back(where() + ": owner or unit type out of range");
            continue;
        }
        if ((r.unitOwner == 0) != (r.unitType == kNoUnit)) {
            problems.push_back(where() + ": a unit needs both an owner and a type");
        }
        if (r.scOwner != 0 && !r.IsSupplyCentre()) {
            problems.push_back(where() + ": owned but not a supply centre");
        }
        if (r.unitType == kFleet && r.terrain == kLand && !g.IsCoastal(p)) {
            problems.push_back(where() + ": a fleet inland");
        }
        if (r.unitType == kArmy && r.terrain == kWater) {
            problems.push_back(where() + ": an army at sea");
        }
        // Index 0 collects unowned centres and empty provinces; only indices 1..kPowerCount are
        // compared below.
        ++centres[r.scOwner];
        ++units[r.unitOwner];
    }
    for (int r = 1; r <= g.m_retreatCount; ++r) {
        const auto& retreat = g.m_retreats[r];
        // A dislodged unit with no retreat option is not counted, and neither is one whose owner
        // lies outside 1..kPowerCount.
        if (retreat.owner >= 1 && retreat.owner <= kPowerCount && retreat.optionCount > 0) {
            ++units[retreat.owner];
        }
    }
    for (int p = 1; p <= kPowerCount; ++p) {
        const auto& power = g.m_powers[p];
        if (power.scCount != centres[p]) {
            problems.push_back(power.name + " counts " + std::to_string(power.scCount) +
                               " centres but owns " + std::to_string(centres[p]));
        }
        if (power.unitCount != units[p]) {
            problems.push_back(power.name + " counts " + std::to_string(power.unitCount) +
                               " units but has " + std::to_string(units[p]));
        }
    }
    return problems;
}

}  // namespace envoy
