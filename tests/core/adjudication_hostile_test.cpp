#include "adjudication/adjudicator.h"
#include "core/adjudication_fixture.h"
#include "core/hostile_positions.h"
#include "game/rule_set.h"

namespace envoy {
namespace {

using testing::HostilePositions;
using testing::SeasonRunner;

void ExpectSound(SeasonRunner& s, int unitsBefore) {
    int unitsAfter = 0;
    for (int p = 1; p <= kProvinceCount; ++p) {
        unitsAfter += s.v.m_provinces[p].unitOwner != 0 ? 1 : 0;
    }
    ASSERT_LE(s.reported.m_retreatCount, kMaxRetreats);
    EXPECT_EQ(unitsAfter + s.reported.m_retreatCount, unitsBefore);
    EXPECT_EQ(s.f.Inconsistencies(), std::vector<std::string>{});
    for (int k = 1; k <= kMaxOrders; ++k) {
        EXPECT_TRUE(s.v.m_orderResults[k] == 0 || s.v.m_orderResults[k] == 1);
    }
    EXPECT_EQ(s.f.platform.textWindows.size(), 1u);
}

TEST(AdjudicationHostile, EveryUnitAttacking) {
    for (unsigned seed = 1; seed <= 150; ++seed) {
        SCOPED_TRACE(seed);
        SeasonRunner s;
        HostilePositions positions(seed);
        positions.Fill(s);
        s.Enter(positions.Orders(s, true));
        ASSERT_EQ(s.v.m_orderCount, kMaxUnits);
        s.v.Adjudicate();
        ExpectSound(s, kMaxUnits);
    }
}

TEST(AdjudicationHostile, RandomSupportsConvoysAndRemoteMoves) {
    for (unsigned seed = 1; seed <= 300; ++seed) {
        SCOPED_TRACE(seed);
        SeasonRunner s;
        HostilePositions positions(seed);
        positions.Fill(s);
        s.Enter(positions.Orders(s, false));
        s.v.Adjudicate();
        ExpectSound(s, kMaxUnits);
    }
}

TEST(AdjudicationHostile, EveryWaterHoldsAConvoyingFleet) {
    // Nineteen fleets that all convoy one army, once to a shore none of them reaches and once
    // along the longest way round, and thirteen armies attacking one province.
    for (const char* destination : {"Mos", "Syr"}) {
        SCOPED_TRACE(destination);
        SeasonRunner s;
        s.f.ClearBoard();
        std::vector<std::string> orders;
        for (int p = kLandProvinceCount + 1; p <= kProvinceCount; ++p) {
            const auto& sea = s.v.m_provinces[p].abbrev;
            s.f.Place('E', kFleet, sea.c_str());
            orders.push_back(sea + " C Cly - " + destination);
        }
        s.f.Place('E', kArmy, "Cly");
        orders.push_back(std::string("Cly - ") + destination);
        const char* attackers[] = {"Ber", "Pru", "Sil", "Boh", "Tyr", "Kie", "Ruh",
                                   "Bur", "Gal", "Vie", "Ven", "Pie", "Mar"};
        for (const char* a : attackers) {
            s.f.Place('F', kArmy, a);
            orders.push_back(std::string(a) + " - Mun");
        }
        s.f.Place('G', kArmy, "Mun");
        ASSERT_EQ(s.v.m_unitTotal, kMaxUnits);
        s.Enter(orders);
        s.v.Adjudicate();
        ExpectSound(s, kMaxUnits);
        const int army = s.f.P(destination);
        EXPECT_EQ(s.v.m_provinces[army].unitOwner != 0,
                  std::string(destination) == "Syr");  // Eas reaches Syria; nothing reaches Mos
    }
}

TEST(AdjudicationHostile, TheTableNeverOverflowsWithTooManyUnits) {
    // A damaged game with more units than orders: the extra units go without orders.
    SeasonRunner s;
    s.f.ClearBoard();
    for (int p = 1; p <= 40; ++p) {
        s.f.Place('T', s.v.m_provinces[p].IsWater() ? kFleet : kArmy,
                  s.v.m_provinces[p].abbrev.c_str());
    }
    s.v.Adjudicate();
    EXPECT_EQ(s.v.m_orderLineCount, 0);
    EXPECT_EQ(s.f.platform.textWindows.size(), 1u);
}

}  // namespace
}  // namespace envoy

namespace envoy {
namespace {

// One number for the outcome of a fixed corpus of random seasons: the results reports and the
// boards after them. Any change to how a season is decided changes it; a deliberate change to
// the rules must come with the new number.
std::uint64_t CorpusSignature(RuleSet rules) {
    std::uint64_t hash = 14695981039346656037ull;  // FNV-1a
    const auto mix = [&hash](const std::string& text) {
        for (const unsigned char c : text) {
            hash = (hash ^ c) * 1099511628211ull;
        }
    };
    for (unsigned seed = 1; seed <= 200; ++seed) {
        SeasonRunner s;
        SetGameRules(s.f.doc, rules);
        HostilePositions positions(seed);
        positions.Fill(s);
        s.v.m_season = seed % 2 == 0 ? kFall : kSpring;
        s.Enter(positions.Orders(s, false));
        s.v.Adjudicate();
        mix(s.f.platform.textWindows.at(0).text);
        for (const auto& unit : s.Board()) {
            mix(unit + ";");
        }
    }
    return hash;
}

TEST(AdjudicationSignature, FixedCorpusKeepsItsOutcome) {
    EXPECT_EQ(CorpusSignature(RuleSet::kClassic), 13284023920795012203ull);
}

TEST(AdjudicationSignature, FixedCorpusKeepsItsOutcomeUnderTheStandardRules) {
    EXPECT_EQ(CorpusSignature(RuleSet::kStandard), 3175375145253820809ull);
}

}  // namespace
}  // namespace envoy
