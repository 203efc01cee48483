// What the standard rules decide depends on the position and the orders alone: not on the order
// in which the orders were entered, nor on which power owns which units.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <numeric>
#include <random>

#include "core/hostile_positions.h"
#include "game/rule_set.h"

namespace envoy {
namespace {

using testing::HostilePositions;
using testing::SeasonRunner;

// A season's outcome in terms that do not depend on the order of the lines.
struct Outcome {
    std::map<std::string, char> results;  // by order line
    std::vector<std::string> board;
    std::vector<std::string> dislodged;
    std::vector<std::string> standoffs;
    bool operator==(const Outcome&) const = default;
};

Outcome Play(const std::vector<std::string>& units, const std::vector<std::string>& orders) {
    SeasonRunner s;
    SetGameRules(s.f.doc, RuleSet::kStandard);
    s.SetUpBoard(units);
    s.Enter(orders);
    s.v.Adjudicate();
    Outcome outcome;
    const auto results = s.Results();
    for (std::size_t k = 0; k < orders.size(); ++k) {
        outcome.results[orders[k]] = results.at(k);
    }
    outcome.board = SeasonRunner::Sorted(s.Board());
    outcome.dislodged = SeasonRunner::Sorted(s.Dislodged());
    outcome.standoffs = s.Standoffs();
    return outcome;
}

// The units and orders of a random season.
struct Season {
    std::vector<std::string> units;
    std::vector<std::string> orders;
};

Season RandomSeason(unsigned seed) {
    SeasonRunner s;
    HostilePositions positions(seed);
    positions.Fill(s);
    return {s.Board(), positions.Orders(s, false)};
}

// Every power's initial in a unit line ("E A Lon", "G A Mun<Bur") replaced by another's.
std::vector<std::string> Relabelled(std::vector<std::string> lines,
                                    const std::array<char, kPowerCount>& to) {
    for (auto& line : lines) {
        line[0] = to[kPowerInitials.find(line[0])];
    }
    return lines;
}

TEST(StandardInvariance, TheOrderOfTheLinesChangesNothing) {
    std::mt19937 random(7);
    for (unsigned seed = 1; seed <= 300; ++seed) {
        SCOPED_TRACE(seed);
        auto season = RandomSeason(seed);
        const auto outcome = Play(season.units, season.orders);
        for (int shuffle = 0; shuffle < 3; ++shuffle) {
            std::shuffle(season.orders.begin(), season.orders.end(), random);
            ASSERT_EQ(Play(season.units, season.orders), outcome);
        }
    }
}

TEST(StandardInvariance, WhichPowerOwnsWhichUnitsChangesNothing) {
    std::mt19937 random(11);
    for (unsigned seed = 1; seed <= 300; ++seed) {
        SCOPED_TRACE(seed);
        const auto season = RandomSeason(seed);
        const auto outcome = Play(season.units, season.orders);
        std::array<char, kPowerCount> to{};
        std::copy(kPowerInitials.begin(), kPowerInitials.end(), to.begin());
        std::shuffle(to.begin(), to.end(), random);
        auto expected = outcome;
        expected.board = SeasonRunner::Sorted(Relabelled(outcome.board, to));
        expected.dislodged = SeasonRunner::Sorted(Relabelled(outcome.dislodged, to));
        ASSERT_EQ(Play(Relabelled(season.units, to), season.orders), expected);
    }
}

}  // namespace
}  // namespace envoy
