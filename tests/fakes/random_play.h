#pragma once
// A generated game: orders that attack with support, so that years of play bring dislodgements,
// retreats, builds and disbands, and an answer for every prompt that follows, written as the
// batch tool takes them ("Tyr", "disband", "A Mos", "F Kie", "none", "Vie"). The same seed gives
// the same game, whoever plays it.

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "game/command_ids.h"
#include "game/entry_mode.h"
#include "game/rule_set.h"
#include "play/envoy_view.h"
#include "rules/rules.h"

namespace envoy::testing {

class RandomPlay {
public:
    explicit RandomPlay(unsigned seed) : m_random(seed) {}

    std::vector<std::string> Orders(const GameState& game) {
        std::vector<int> units;
        for (int p = 1; p <= kProvinceCount; ++p) {
            if (game.m_provinces[p].unitOwner != 0) {
                units.push_back(p);
            }
        }
        std::shuffle(units.begin(), units.end(), m_random);
        std::vector<int> ordered;
        std::vector<std::string> orders;
        const auto name = [&game](int p) { return game.m_provinces[p].abbrev; };
        for (const int u : units) {
            if (std::find(ordered.begin(), ordered.end(), u) != ordered.end()) {
                continue;
            }
            ordered.push_back(u);
            const auto targets = Reachable(game, u);
            if (targets.empty() || Pick(5) == 0) {
                orders.push_back(name(u) + " H");
                continue;
            }
            // Mostly an attack on a unit of another power, with every support its own can give.
            const int owner = game.m_provinces[u].unitOwner;
            std::vector<int> enemies;
            std::copy_if(targets.begin(), targets.end(), std::back_inserter(enemies), [&](int t) {
                const int other = game.m_provinces[t].unitOwner;
                return other != 0 && other != owner;
            });
            const int target = PickFrom(!enemies.empty() && Pick(4) != 0 ? enemies : targets);
            orders.push_back(name(u) + " - " + name(target));
            for (const int helper : units) {
                const auto reach = Reachable(game, helper);
                if (std::find(ordered.begin(), ordered.end(), helper) == ordered.end() &&
                    game.m_provinces[helper].unitOwner == owner &&
                    std::find(reach.begin(), reach.end(), target) != reach.end() && Pick(4) != 0) {
                    ordered.push_back(helper);
                    orders.push_back(name(helper) + " S " + name(u) + " - " + name(target));
                }
            }
        }
        return orders;
    }

    // An answer to the view's prompt by its game's rules: mostly one the rules accept, now and
    // then a retreat or build given up.
    std::string Answer(const CEnvoyView& view) {
        const Rules& rules = view.PlayedRules();
        if (view.m_mode == EntryMode::kGetRetreat) {
            const auto options = rules.RetreatOptions(view, view.m_retreats[view.m_retreatCount]);
            // Where an earlier retreat went, when the rules allow it: the units meet there.
            const auto met = std::find_if(options.begin(), options.end(),
                                          [&](int p) { return view.m_retreatArrivals.arrived[p]; });
            if (met != options.end() && Pick(2) == 0) {
                return Name(view, *met);
            }
            return options.empty() || Pick(8) == 0 ? "disband" : Name(view, PickFrom(options));
        }
        if (view.m_mode == EntryMode::kGetBuild) {
            const int power = view.m_buildList[view.m_buildCount];
            const int unit = Pick(3) == 0 ? kFleet : kArmy;
            const auto sites = rules.BuildSites(view, power, unit);
            if (sites.empty() || Pick(8) == 0) {
                return "none";
            }
            return (unit == kFleet ? "F " : "A ") + Name(view, PickFrom(sites));
        }
        const int power = view.m_disbandList[view.m_disbandCount];
        std::vector<int> units;
        for (int p = 1; p <= kProvinceCount; ++p) {
            if (view.m_provinces[p].unitOwner == power) {
                units.push_back(p);
            }
        }
        return Name(view, PickFrom(units));
    }

private:
    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(m_random); }
    int PickFrom(const std::vector<int>& list) {
        return list[static_cast<std::size_t>(Pick(static_cast<int>(list.size())))];
    }
    static std::string Name(const GameState& game, int p) { return game.m_provinces[p].abbrev; }

    // The neighbours the unit may move to: land for an army, water or a shared coast for a fleet.
    static std::vector<int> Reachable(const GameState& game, int from) {
        const auto& origin = game.m_provinces[from];
        std::vector<int> reach;
        for (int i = 0; i < origin.adjCount; ++i) {
            const int to = origin.adj[i];
            const auto& target = game.m_provinces[to];
            const bool fits = origin.unitType == kArmy ? !target.IsWater()
                                                       : target.IsWater() || origin.IsWater() ||
                                                             game.ShareCoast(from, to);
            if (fits) {
                reach.push_back(to);
            }
        }
        return reach;
    }

    std::mt19937 m_random;
};

}  // namespace envoy::testing
