#pragma once
// A hand-made position in a view, its orders entered as clicks would enter them, and readable
// views of the board and the results after adjudication.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "fakes/fixtures.h"

namespace envoy::testing {

// One season: units as "<power initial> <A|F> <province>", orders as entered, and what must
// follow. `results` has one Y or N per entered order; `after` lists every unit on the board;
// `dislodged` lists "<power> <A|F> <province><<attacker's province>" in record order.
struct SeasonCase {
    const char* name;
    std::vector<std::string> units;
    std::vector<std::string> orders;
    std::string results;
    std::vector<std::string> after;
    std::vector<std::string> dislodged = {};
    std::vector<std::string> standoffs = {};
};

// A fresh start position per season, so that a table of cases shares nothing.
struct SeasonRunner {
    ViewFixture f;
    CEnvoyView& v = f.view;
    // The game as it stood while the results were shown, before the phase driver moved on
    // (advancing the season clears the results and the standoffs).
    GameState reported;

    SeasonRunner() {
        f.platform.onTextWindow = [this](const std::string& title, const std::string&) {
            if (title == "Results") {
                reported = v;
            }
        };
    }

    void SetUpBoard(const std::vector<std::string>& units) {
        f.ClearBoard();
        for (const auto& unit : units) {
            f.Place(unit.at(0), unit.at(2) == 'F' ? kFleet : kArmy, unit.substr(4).c_str());
        }
    }
    void Enter(const std::vector<std::string>& orders) {
        for (const auto& line : orders) {
            v.m_entryText = line;
            v.AddMoveOrder();
        }
    }
    std::string Results() const {
        std::string text;
        for (int k = 1; k <= reported.m_orderLineCount; ++k) {
            text += reported.m_orderResults[k] != 0 ? 'Y' : 'N';
        }
        return text;
    }
    std::vector<std::string> Board() const {
        std::vector<std::string> units;
        for (int p = 1; p <= kProvinceCount; ++p) {
            const auto& r = v.m_provinces[p];
            if (r.unitOwner != 0) {
                units.push_back(Describe(r.unitOwner, r.unitType, p));
            }
        }
        return units;
    }
    std::vector<std::string> Dislodged() const {
        std::vector<std::string> records;
        for (int r = 1; r <= reported.m_retreatCount; ++r) {
            const auto& d = reported.m_retreats[r];
            records.push_back(Describe(d.owner, d.unitType, d.province) + "<" +
                              v.m_provinces[d.attackerFrom].abbrev);
        }
        return records;
    }
    std::vector<std::string> Standoffs() const {
        std::vector<std::string> provinces;
        for (int p = 1; p <= kProvinceCount; ++p) {
            if (reported.m_provinces[p].standoff != 0) {
                provinces.push_back(v.m_provinces[p].abbrev);
            }
        }
        return provinces;
    }
    std::string Describe(int owner, int type, int province) const {
        return std::string(1, kPowerInitials[owner - 1]) + (type == kFleet ? " F " : " A ") +
               v.m_provinces[province].abbrev;
    }
    static std::vector<std::string> Sorted(std::vector<std::string> list) {
        std::sort(list.begin(), list.end());
        return list;
    }

    void Run(const SeasonCase& c) {
        SCOPED_TRACE(c.name);
        SetUpBoard(c.units);
        Enter(c.orders);
        ASSERT_EQ(v.m_orderCount, static_cast<int>(c.orders.size())) << "an order was refused";
        v.Adjudicate();
        EXPECT_EQ(Results(), c.results);
        EXPECT_EQ(Sorted(Board()), Sorted(c.after));
        EXPECT_EQ(Dislodged(), c.dislodged);
        EXPECT_EQ(Standoffs(), c.standoffs);
    }
};

inline void RunSeasons(const std::vector<SeasonCase>& cases) {
    for (const auto& c : cases) {
        SeasonRunner runner;
        runner.Run(c);
    }
}

}  // namespace envoy::testing
