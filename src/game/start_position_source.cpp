#include "game/start_position_source.h"
#include "game/source_words.h"

#include <vector>

namespace envoy {
namespace {

struct PendingUnit {
    int power;
    int type;
    std::string abbrev;
    int line;
};

}  // namespace

StartPositionParse ParseStartPosition(std::istream& in) {
    GameState state;
    std::vector<std::vector<std::string>> neighbourNames(kProvinceCount + 1);
    std::vector<PendingUnit> units;
    std::string text;
    int lineNumber = 0;
    auto fail = [&lineNumber](const std::string& what) {
        return StartPositionParse{std::nullopt, "line " + std::to_string(lineNumber) + ": " + what};
    };
    while (std::getline(in, text)) {
        ++lineNumber;
        const auto w = SourceWords(text);
        if (w.empty()) {
            continue;
        }
        if (w[0] == "province" && w.size() >= 5) {
            const auto index = SourceInt(w[1]);
            if (!index || *index < 1 || *index > kProvinceCount) {
                return fail("province index out of range");
            }
            auto& p = state.m_provinces[*index];
            if (w[2].size() != 3) {
                return fail("abbreviation must have three letters");
            }
            p.abbrev = w[2];
            if (w[3] != "land" && w[3] != "water") {
                return fail("terrain must be land or water");
            }
            p.terrain = w[3] == "land" ? kLand : kWater;
            if (w[4] == "-") {
                p.scInfo = 0;
            } else if (w[4] == "neutral") {
                p.scInfo = 1;
            } else if (w[4].size() == 1 && PowerOfInitial(w[4][0]) != 0) {
                p.scInfo = 2 * PowerOfInitial(w[4][0]) + 1;
            } else {
                return fail("centre must be -, neutral or a power initial");
            }
            neighbourNames[*index].clear();
            for (std::size_t i = 5; i < w.size(); ++i) {
                neighbourNames[*index].push_back(w[i]);
            }
            if (neighbourNames[*index].size() > kMaxNeighbours) {
                return fail("more than 11 neighbours");
            }
        } else if (w[0] == "power" && w.size() == 3) {
            const auto index = SourceInt(w[1]);
            if (!index || *index < 1 || *index > kPowerCount || w[2].size() > 7) {
                return fail("bad power line");
            }
            state.m_powers[*index].name = w[2];
        } else if (w[0] == "unit" && w.size() == 4) {
            const int power = w[1].size() == 1 ? PowerOfInitial(w[1][0]) : 0;
            const int type = w[2] == "A" ? kArmy : w[2] == "F" ? kFleet : kNoUnit;
            if (power == 0 || type == kNoUnit) {
                return fail("bad unit line");
            }
            units.push_back({power, type, w[3], lineNumber});
        } else if (w[0] == "season" && w.size() == 3) {
            const auto year = SourceInt(w[2]);
            if (!year || (w[1] != "Spring" && w[1] != "Fall")) {
                return fail("bad season line");
            }
            state.m_season = w[1] == "Fall" ? kFall : kSpring;
            state.m_year = *year;
        } else {
            return fail("unknown line");
        }
    }
    for (int p = 1; p <= kProvinceCount; ++p) {
        lineNumber = 0;
        if (state.m_provinces[p].abbrev.empty()) {
            return fail("province " + std::to_string(p) + " is missing");
        }
        auto& record = state.m_provinces[p];
        record.adjCount = static_cast<int32>(neighbourNames[p].size());
        for (std::size_t i = 0; i < neighbourNames[p].size(); ++i) {
            const int n = state.FindProvince(neighbourNames[p][i]);
            if (n == 0) {
                return fail("unknown neighbour " + neighbourNames[p][i] + " of " + record.abbrev);
            }
            record.adj[i] = n;
        }
    }
    for (const auto& unit : units) {
        lineNumber = unit.line;
        const int p = state.FindProvince(unit.abbrev);
        if (p == 0 || state.m_provinces[p].unitOwner != 0) {
            return fail("unit in an unknown or occupied province");
        }
        state.m_provinces[p].unitOwner = unit.power;
        state.m_provinces[p].unitType = unit.type;
        ++state.m_powers[unit.power].unitCount;
    }
    for (int p = 1; p <= kProvinceCount; ++p) {
        auto& record = state.m_provinces[p];
        const int home = record.HomePower();
        if (record.IsSupplyCentre() && home != 0) {
            record.scOwner = home;
            ++state.m_powers[home].scCount;
        }
    }
    return {state, {}};
}

}  // namespace envoy
