#pragma once
// Random positions for the adjudicators: a full board and orders drawn at random.

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "core/adjudication_fixture.h"

namespace envoy::testing {

// Positions no game would reach: a full board where every unit acts, with orders drawn at
// random. Whatever the passes do, they must stay inside the tables and keep every unit
// either on the board or in the retreat list.
class HostilePositions {
public:
    explicit HostilePositions(unsigned seed) : m_random(seed) {}

    void Fill(SeasonRunner& s) {
        s.f.ClearBoard();
        std::vector<int> provinces;
        for (int p = 1; p <= kProvinceCount; ++p) {
            provinces.push_back(p);
        }
        std::shuffle(provinces.begin(), provinces.end(), m_random);
        for (int i = 0; i < kMaxUnits; ++i) {
            const int p = provinces[i];
            const bool water = s.v.m_provinces[p].IsWater();
            const bool fleet = water || (s.v.IsCoastal(p) && Pick(2) == 0);
            s.f.Place(kPowerInitials[Pick(kPowerCount)], fleet ? kFleet : kArmy,
                      s.v.m_provinces[p].abbrev.c_str());
        }
    }

    std::vector<std::string> Orders(const SeasonRunner& s, bool everyUnitMoves) {
        std::vector<int> units;
        for (int p = 1; p <= kProvinceCount; ++p) {
            if (s.v.m_provinces[p].unitOwner != 0) {
                units.push_back(p);
            }
        }
        std::shuffle(units.begin(), units.end(), m_random);
        std::vector<std::string> orders;
        for (const int u : units) {
            const auto name = [&](int p) { return s.v.m_provinces[p].abbrev; };
            const int other = units[Pick(static_cast<int>(units.size()))];
            switch (everyUnitMoves ? 0 : Pick(6)) {
                case 0:
                    orders.push_back(name(u) + " - " + name(Neighbour(s, u)));
                    break;
                case 1:
                    orders.push_back(name(u) + " - " + name(1 + Pick(kProvinceCount)));
                    break;
                case 2:
                    orders.push_back(name(u) + " S " + name(other) + " - " +
                                     name(Neighbour(s, other)));
                    break;
                case 3:
                    orders.push_back(name(u) + " S " + name(other) + " H");
                    break;
                case 4:
                    orders.push_back(name(u) + " C " + name(other) + " - " +
                                     name(1 + Pick(kLandProvinceCount)));
                    break;
                default:
                    orders.push_back(name(u) + " H");
                    break;
            }
        }
        return orders;
    }

private:
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }
    int Neighbour(const SeasonRunner& s, int p) {
        const auto& r = s.v.m_provinces[p];
        return r.adj[Pick(r.adjCount)];
    }
    std::mt19937 m_random;
};

}  // namespace envoy::testing
