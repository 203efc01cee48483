// The standard adjudicator over thousands of random positions: whatever the orders, every unit
// ends where it stood or where it was ordered, none is lost or doubled, and no power dislodges
// its own unit.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "fakes/fixtures.h"
#include "game/rule_set.h"

namespace envoy::testing {
namespace {

// One unit as the checks compare it; the defaulted == lets a unit from before adjudication be
// matched with one after it or with a retreat record.
struct Unit {
    int owner = 0;
    int type = kNoUnit;
    bool operator==(const Unit&) const = default;
};

// Replays random seasons on one fixture under the standard rules. Each RunOne restores the saved
// start state, places units, enters orders as text, adjudicates, and checks the reported board
// against the board and orders it began with.
class RandomSeasons {
public:
    explicit RandomSeasons(unsigned seed) : m_random(seed) {
        SetGameRules(m_f.doc, RuleSet::kStandard);
        m_start = m_f.view;
    }

    void RunOne() {
        auto& v = m_f.view;
        // Only the GameState part of the view is restored; the order count, the messages and the
        // board are cleared separately so nothing from the previous run remains.
        static_cast<GameState&>(v) = m_start;
        v.m_orderCount = 0;
        m_f.platform.messages.clear();
        m_f.ClearBoard();
        PlaceUnits();
        const auto before = Board();
        EnterOrders();
        std::map<int, int> orderTarget;  // unit province -> the province it was ordered into
        // Orders are stored from index 1. Only '-' moves are recorded, since a unit that holds,
        // supports or convoys can only end where it stood.
        for (int k = 1; k <= v.m_orderCount; ++k) {
            if (v.m_orders[k].kind == '-') {
                orderTarget[v.m_orders[k].unitProvince] = v.m_orders[k].target;
            }
        }
        std::vector<std::string> orderLines(v.m_orderLines.begin() + 1,
                                            v.m_orderLines.begin() + 1 + v.m_orderCount);
        GameState reported;
        // The callback copies the view when the Results window opens, so the checks see the board
        // and retreat list as adjudication reported them.
        m_f.platform.onTextWindow = [&](const std::string& title, const std::string&) {
            if (title == "Results") {
                reported = v;
            }
        };
        v.Adjudicate();
        Check(before, orderTarget, reported, orderLines);
    }

private:
    // Uniform over 0 to count - 1; count must be at least 1.
    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(m_random); }
    bool Chance(int percent) { return Pick(100) < percent; }
    std::string Name(int p) const { return m_f.view.m_provinces[p].abbrev; }
    std::vector<int> Neighbours(int p) const {
        const auto& r = m_f.view.m_provinces[p];
        return {r.adj.begin(), r.adj.begin() + r.adjCount};
    }
    // A province with no neighbours yields itself, so the order becomes a move into its own
    // province.
    int RandomNeighbour(int p) {
        const auto n = Neighbours(p);
        return n.empty() ? p : n[static_cast<std::size_t>(Pick(static_cast<int>(n.size())))];
    }

    void PlaceUnits() {
        auto& v = m_f.view;
        // Pick returns 0 to kMaxUnits - 10, so between 10 and kMaxUnits units are placed.
        const int count = 10 + Pick(kMaxUnits - 9);
        // placed grows only when a unit is placed, so an occupied province is simply drawn again.
        for (int placed = 0; placed < count;) {
            const int p = 1 + Pick(kProvinceCount);
            if (v.m_provinces[p].unitOwner != 0) {
                continue;
            }
            const bool water = v.m_provinces[p].IsWater();
            // A unit on water is always a fleet; a coastal land province gets a fleet 40 percent
            // of the time, and any other province an army.
            const bool fleet = water || (v.IsCoastal(p) && Chance(40));
            m_f.Place(kPowerInitials[static_cast<std::size_t>(Pick(kPowerCount))],
                      fleet ? kFleet : kArmy, Name(p).c_str());
            ++placed;
        }
    }

    void Enter(const std::string& line) {
        m_f.view.m_entryText = line;
        m_f.view.AddMoveOrder();
    }

    // Fleets at sea may wait until every army move is known, so their convoy orders can name an
    // army move actually ordered.
    void EnterOrders() {
        const auto& v = m_f.view;
        std::vector<int> units;
        for (int p = 1; p <= kProvinceCount; ++p) {
            if (v.m_provinces[p].unitOwner != 0) {
                units.push_back(p);
            }
        }
        std::vector<std::pair<int, int>> armyMoves;
        std::vector<int> fleetsAtSea;
        for (const int u : units) {
            const bool army = v.m_provinces[u].unitType == kArmy;
            if (!army && v.m_provinces[u].IsWater() && Chance(50)) {
                fleetsAtSea.push_back(u);
                continue;
            }
            // Rolls 0-14 hold (15 percent), 15-54 move (40 percent) and 55-99 support (45
            // percent).
            const int roll = Pick(100);
            if (roll < 15) {
                Enter(Name(u) + " H");
            } else if (roll < 55) {
                int target = RandomNeighbour(u);
                if (army && Chance(25)) {
                    target = 1 + Pick(kLandProvinceCount);  // far away: a convoy may carry it
                }
                Enter(Name(u) + " - " + Name(target));
                if (army) {
                    armyMoves.emplace_back(u, target);
                }
            } else {
                // The supported unit is any unit on the board, itself or one out of reach
                // included, so void supports are exercised too.
                const int other =
                    units[static_cast<std::size_t>(Pick(static_cast<int>(units.size())))];
                if (Chance(40)) {
                    Enter(Name(u) + " S " + Name(other) + " H");
                } else {
                    // The supported move goes to a neighbour of the supporter, not of the
                    // supported unit.
                    Enter(Name(u) + " S " + Name(other) + " - " + Name(RandomNeighbour(u)));
                }
            }
        }
        for (const int f : fleetsAtSea) {
            // With no army move recorded, or one time in five, the fleet moves instead of
            // convoying.
            if (armyMoves.empty() || Chance(20)) {
                Enter(Name(f) + " - " + Name(RandomNeighbour(f)));
                continue;
            }
            const auto& [army, target] =
                armyMoves[static_cast<std::size_t>(Pick(static_cast<int>(armyMoves.size())))];
            // The convoy names a recorded army move, whether or not this fleet can be on its
            // route.
            Enter(Name(f) + " C " + Name(army) + " - " + Name(target));
        }
    }

    std::map<int, Unit> Board() const {
        std::map<int, Unit> board;
        for (int p = 1; p <= kProvinceCount; ++p) {
            const auto& r = m_f.view.m_provinces[p];
            if (r.unitOwner != 0) {
                board[p] = {r.unitOwner, r.unitType};
            }
        }
        return board;
    }

    // Each dislodged unit must be the one that stood there, must be taken by another power, and
    // must be recorded once. Units after plus dislodged units must equal units before, so 12 units
    // with 2 dislodged must leave 10.
    void Check(const std::map<int, Unit>& before, const std::map<int, int>& orderTarget,
               const GameState& reported, const std::vector<std::string>& orderLines) {
        std::string position;
        for (const auto& line : orderLines) {
            position += line + "; ";
        }
        // Every order of the run goes into the failure message, so a failing position can be read
        // back from it.
        SCOPED_TRACE(position);
        std::map<int, Unit> after;
        for (int p = 1; p <= kProvinceCount; ++p) {
            const auto& r = reported.m_provinces[p];
            if (r.unitOwner != 0) {
                after[p] = {r.unitOwner, r.unitType};
            }
        }
        std::map<int, Unit> dislodged;
        for (int r = 1; r <= reported.m_retreatCount; ++r) {
            const auto& record = reported.m_retreats[r];
            ASSERT_EQ(dislodged.count(record.province), 0u) << "dislodged twice";
            dislodged[record.province] = {record.owner, record.unitType};
            ASSERT_EQ(before.at(record.province), dislodged[record.province]);
            ASSERT_TRUE(after.count(record.province)) << "dislodged by nobody";
            EXPECT_NE(after.at(record.province).owner, record.owner)
                << "dislodged by its own power in " << Name(record.province);
        }
        ASSERT_EQ(after.size() + dislodged.size(), before.size()) << "a unit lost or doubled";
        // Each unit left is one that stood there and stayed, or one ordered there.
        for (const auto& [p, unit] : after) {
            // A dislodged province never counts as stayed, even if a unit of the same power and
            // type now stands there; that unit must have arrived by an order.
            const bool stayed = before.count(p) && before.at(p) == unit && !dislodged.count(p);
            const bool arrived = std::any_of(before.begin(), before.end(), [&](const auto& b) {
                const auto moved = orderTarget.find(b.first);
                return moved != orderTarget.end() && moved->second == p && b.second == unit;
            });
            EXPECT_TRUE(stayed || arrived) << "a unit appeared in " << Name(p);
        }
    }

    ViewFixture m_f;
    GameState m_start;
    std::mt19937 m_random;
};

TEST(StandardProperties, RandomPositionsKeepEveryUnitAccountedFor) {
    // A fixed seed makes every run the same sequence of positions. The loop stops at the first
    // failure, so only that position's trace is reported.
    RandomSeasons seasons(20261215);
    for (int i = 0; i < 3000; ++i) {
        SCOPED_TRACE(i);
        seasons.RunOne();
        if (::testing::Test::HasFailure()) {
            break;
        }
    }
}

}  // namespace
}  // namespace envoy::testing
