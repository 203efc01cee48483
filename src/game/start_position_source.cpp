#include "game/start_position_source.h"
#include "game/source_words.h"

#include <vector>

namespace envoy {
namespace {

using Words = std::vector<std::string>;

// A unit line kept until all provinces are named, with its line number for error messages.
struct PendingUnit {
    int power;
    int type;
    std::string abbrev;
    int line;
};

// What the lines say, before the names they give are looked up.
struct Source {
    GameState state;
    // Neighbour names by province number, 76 entries so that province p's list sits at index p.
    std::vector<Words> neighbourNames = std::vector<Words>(kProvinceCount + 1);
    std::vector<PendingUnit> units;
};

// Each reader takes the words of one line and gives the problem with it, or nothing.
using Problem = std::optional<std::string>;

Problem ReadProvince(const Words& w, Source& source) {
    // ReadLine passes only lines of at least five words, so w[1] to w[4] exist.
    const auto index = SourceInt(w[1]);
    if (!index || *index < 1 || *index > kProvinceCount) {
        return "province index out of range";
    }
    auto& p = source.state.m_provinces[*index];
    if (w[2].size() != 3) {
        return "abbreviation must have three letters";
    }
    p.abbrev = w[2];
    if (w[3] != "land" && w[3] != "water") {
        return "terrain must be land or water";
    }
    p.terrain = w[3] == "land" ? kLand : kWater;
    if (w[4] == "-") {
        p.scInfo = 0;
    } else if (w[4] == "neutral") {
        p.scInfo = 1;
    } else if (w[4].size() == 1 && PowerOfInitial(w[4][0]) != 0) {
        // scInfo keeps the supply-centre bit in bit 0 and the home power above it: a power
        // numbered 3 gives 2*3+1 = 7, and HomePower gives 7>>1 = 3.
        p.scInfo = 2 * PowerOfInitial(w[4][0]) + 1;
    } else {
        return "centre must be -, neutral or a power initial";
    }
    // The words after the centre field are neighbour names, resolved only in LinkNeighbours.
    source.neighbourNames[*index].assign(w.begin() + 5, w.end());
    if (source.neighbourNames[*index].size() > kMaxNeighbours) {
        return "more than 11 neighbours";
    }
    return std::nullopt;
}

Problem ReadLine(const Words& w, int lineNumber, Source& source) {
    if (w[0] == "province" && w.size() >= 5) {
        return ReadProvince(w, source);
    }
    if (w[0] == "power" && w.size() == 3) {
        const auto index = SourceInt(w[1]);
        // At most seven characters, the width PowerNameText allows.
        if (!index || *index < 1 || *index > kPowerCount || w[2].size() > 7) {
            return "bad power line";
        }
        source.state.m_powers[*index].name = w[2];
        return std::nullopt;
    }
    if (w[0] == "unit" && w.size() == 4) {
        const int power = w[1].size() == 1 ? PowerOfInitial(w[1][0]) : 0;
        const int type = w[2] == "A" ? kArmy : w[2] == "F" ? kFleet : kNoUnit;
        if (power == 0 || type == kNoUnit) {
            return "bad unit line";
        }
        // A unit line may come before the line of the province it names, so the lookup waits until
        // every line is read.
        source.units.push_back({power, type, w[3], lineNumber});
        return std::nullopt;
    }
    if (w[0] == "season" && w.size() == 3) {
        const auto year = SourceInt(w[2]);
        if (!year || (w[1] != "Spring" && w[1] != "Fall")) {
            return "bad season line";
        }
        source.state.m_season = w[1] == "Fall" ? kFall : kSpring;
        source.state.m_year = *year;
        return std::nullopt;
    }
    return "unknown line";
}

// Once every province is named: the neighbour lists as province numbers.
Problem LinkNeighbours(Source& source) {
    GameState& state = source.state;
    for (int p = 1; p <= kProvinceCount; ++p) {
        // Each of the 75 provinces needs a line, and an empty abbreviation means none was read.
        if (state.m_provinces[p].abbrev.empty()) {
            return "province " + std::to_string(p) + " is missing";
        }
        auto& record = state.m_provinces[p];
        const Words& names = source.neighbourNames[p];
        record.adjCount = static_cast<int32>(names.size());
        for (std::size_t i = 0; i < names.size(); ++i) {
            // FindProvince gives 0 for a name no province has.
            const int n = state.FindProvince(names[i]);
            if (n == 0) {
                return "unknown neighbour " + names[i] + " of " + record.abbrev;
            }
            record.adj[i] = n;
        }
    }
    return std::nullopt;
}

// The home centres start in their powers' hands.
void OwnHomeCentres(GameState& state) {
    for (int p = 1; p <= kProvinceCount; ++p) {
        auto& record = state.m_provinces[p];
        const int home = record.HomePower();
        // A neutral centre (scInfo 1) has home 0 and stays unowned.
        if (record.IsSupplyCentre() && home != 0) {
            record.scOwner = home;
            ++state.m_powers[home].scCount;
        }
    }
}

}  // namespace

StartPositionParse ParseStartPosition(std::istream& in) {
    Source source;
    int lineNumber = 0;
    auto fail = [&lineNumber](const std::string& what) {
        return StartPositionParse{std::nullopt, "line " + std::to_string(lineNumber) + ": " + what};
    };
    std::string text;
    while (std::getline(in, text)) {
        ++lineNumber;
        const auto words = SourceWords(text);
        if (words.empty()) {
            continue;
        }
        if (const Problem problem = ReadLine(words, lineNumber, source)) {
            return fail(*problem);
        }
    }
    lineNumber = 0;
    if (const Problem problem = LinkNeighbours(source)) {
        return fail(*problem);
    }
    GameState& state = source.state;
    for (const auto& unit : source.units) {
        lineNumber = unit.line;
        const int p = state.FindProvince(unit.abbrev);
        // Two units in one province are refused, as is a unit in a province that no line named.
        if (p == 0 || state.m_provinces[p].unitOwner != 0) {
            return fail("unit in an unknown or occupied province");
        }
        state.m_provinces[p].unitOwner = unit.power;
        state.m_provinces[p].unitType = unit.type;
        ++state.m_powers[unit.power].unitCount;
    }
    OwnHomeCentres(state);
    return {state, {}};
}

}  // namespace envoy
