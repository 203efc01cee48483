// What a retreat or build prompt highlights on the map is exactly what its entry accepts, under
// both rule sets: thousands of random positions, every province tried as the answer.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include "game/command_ids.h"
#include "game/rule_set.h"
#include "phases_fixture.h"
#include "play/order_overlay.h"
#include "rules/prompt_choices.h"

namespace envoy {
namespace {

class RandomPrompts {
public:
    explicit RandomPrompts(unsigned seed) : m_random(seed) { m_clean = m_b.v; }

    // A random position at a retreat or a build prompt under the rules; false when the random
    // choices left nothing to ask.
    bool SetUp(RuleSet rules, bool retreat) {
        auto& v = m_b.v;
        SetGameRules(m_b.f.doc, rules);
        static_cast<GameState&>(v) = m_clean;
        v.m_unitTotal = 0;
        v.m_season = Pick(2) == 0 ? kSpring : kFall;
        for (int p = 1; p <= kProvinceCount; ++p) {
            auto& r = v.m_provinces[p];
            if (r.IsSupplyCentre() && Pick(3) != 0) {
                r.scOwner = 1 + Pick(kPowerCount);
                ++v.m_powers[r.scOwner].scCount;
            }
            if (Pick(3) == 0) {
                const bool fleet = r.IsWater() || (v.IsCoastal(p) && Pick(2) == 0);
                m_b.f.Place(kPowerInitials[static_cast<std::size_t>(Pick(kPowerCount))],
                            fleet ? kFleet : kArmy, r.abbrev.c_str());
            }
        }
        return retreat ? SetUpRetreat(rules) : SetUpBuild();
    }

    // The provinces the overlay highlights, and those the entry takes as the answer.
    std::set<int> Highlighted() const {
        std::set<int> provinces;
        for (const auto& item : BuildOrderOverlay(m_b.v)) {
            if (item.shape == OverlayShape::Highlight) {
                provinces.insert(item.province);
            }
        }
        return provinces;
    }
    std::set<int> Accepted() {
        auto& v = m_b.v;
        const GameState before = v;
        const std::string mode = v.m_mode;
        const std::string prompt = v.m_entryText;
        const int total = v.m_unitTotal;
        const int command = v.m_buildCommand;
        std::set<int> accepted;
        for (int p = 1; p <= kProvinceCount; ++p) {
            m_b.ui.messages.clear();
            m_b.ui.answers = {false};  // not a disband, nor a 'No Build'
            m_b.Answer(v.m_provinces[p].abbrev.c_str());
            if (m_b.ui.messages.empty()) {
                accepted.insert(p);
            }
            static_cast<GameState&>(v) = before;
            v.m_mode = mode;
            v.m_entryText = prompt;
            v.m_unitTotal = total;
            v.m_buildCommand = command;
        }
        return accepted;
    }
    std::string Describe() const {
        std::string text = m_b.v.m_mode + " " + m_b.v.m_entryText;
        for (int p = 1; p <= kProvinceCount; ++p) {
            const auto& r = m_b.v.m_provinces[p];
            if (r.unitOwner != 0 || r.scOwner != 0) {
                text += " " + r.abbrev + ":" + std::to_string(r.unitOwner) + "/" +
                        std::to_string(r.scOwner);
            }
        }
        return text;
    }

private:
    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(m_random); }

    // A dislodged unit whose options were open when the season was adjudicated; earlier
    // retreats of the phase may have gone into some of them since (and met there).
    bool SetUpRetreat(RuleSet rules) {
        auto& v = m_b.v;
        const int from = 1 + Pick(kProvinceCount);
        const auto& origin = v.m_provinces[from];
        auto& record = v.m_retreats[++v.m_retreatCount];
        record = {};
        record.owner = 1 + Pick(kPowerCount);
        record.unitType = origin.IsWater() || (v.IsCoastal(from) && Pick(2) == 0) ? kFleet : kArmy;
        record.province = from;
        ++v.m_powers[record.owner].unitCount;
        for (const int n : m_b.Neighbours(from)) {
            // Only where the unit could go, as the adjudication would have offered it.
            const auto& to = v.m_provinces[n];
            const bool reachable =
                record.unitType == kArmy ? !to.IsWater() : to.IsWater() || v.IsCoastal(n);
            if (Pick(3) == 0 || !reachable) {
                continue;
            }
            record.options[record.optionCount++] = n;
            auto& option = v.m_provinces[n];
            if (rules == RuleSet::kStandard && option.unitOwner != 0 && Pick(2) == 0) {
                v.m_retreatArrivals.arrived.set(n);
            } else if (rules == RuleSet::kStandard && option.unitOwner == 0 && Pick(4) == 0) {
                v.m_retreatArrivals.clashed.set(n);
            }
        }
        if (record.optionCount == 0) {
            return false;
        }
        v.NextPhasePrompt();
        return v.m_mode == EntryMode::kGetRetreat;
    }

    bool SetUpBuild() {
        auto& v = m_b.v;
        const int power = 1 + Pick(kPowerCount);
        v.m_season = kFall;
        v.m_powers[power].scCount = v.m_powers[power].unitCount + 1 + Pick(3);
        m_b.v.m_buildCount = 1;
        m_b.v.m_buildList[1] = power;
        v.NextPhasePrompt();
        if (v.m_mode != EntryMode::kGetBuild) {
            return false;
        }
        if (Pick(2) == 0) {
            v.SelectBuildUnit(Command::kFirstFleetButton - 1 + power);
            v.NextPhasePrompt();
        }
        return true;
    }

    testing::PhaseBoard m_b;
    GameState m_clean;
    std::mt19937 m_random;
};

TEST(PromptChoices, WhatIsHighlightedIsWhatIsAccepted) {
    RandomPrompts prompts(20260222);
    int asked = 0;
    for (int i = 0; i < 4000; ++i) {
        const RuleSet rules = i % 2 == 0 ? RuleSet::kClassic : RuleSet::kStandard;
        if (!prompts.SetUp(rules, i % 4 < 2)) {
            continue;
        }
        ++asked;
        const auto highlighted = prompts.Highlighted();
        ASSERT_EQ(highlighted, prompts.Accepted())
            << i << " " << RuleSetName(rules) << " " << prompts.Describe();
    }
    EXPECT_GT(asked, 3000);
}

// The two disagreements that were seen: a home centre another power holds, which Classic
// builds in, and a retreat option an earlier retreat took, which Classic refuses.
TEST(PromptChoices, ClassicAndStandardDifferWhereTheirRulesDo) {
    testing::PhaseBoard b;
    b.Own('T', "Sev");
    b.Own('R', "War");
    for (const auto rules : {RuleSet::kClassic, RuleSet::kStandard}) {
        const bool standard = rules == RuleSet::kStandard;
        EXPECT_EQ(rules::MayBuildIn(b.v, rules, 2, kArmy, b.P("Sev")), !standard);
        EXPECT_TRUE(rules::MayBuildIn(b.v, rules, 2, kArmy, b.P("War")));
        EXPECT_FALSE(rules::MayBuildIn(b.v, rules, 2, kFleet, b.P("War"))) << "inland";
        EXPECT_FALSE(rules::MayBuildIn(b.v, rules, 1, kArmy, b.P("War"))) << "not its home";
    }
    b.AddRetreat('A', kArmy, "Ser", {"Alb", "Bud"});
    b.f.Place('I', kFleet, "Alb");  // an earlier retreat went there
    b.v.m_retreatArrivals.arrived.set(b.P("Alb"));
    const auto& retreat = b.v.m_retreats[1];
    EXPECT_EQ(rules::RetreatOptions(b.v, RuleSet::kClassic, retreat), std::vector<int>{b.P("Bud")});
    EXPECT_EQ(rules::RetreatOptions(b.v, RuleSet::kStandard, retreat),
              (std::vector<int>{b.P("Alb"), b.P("Bud")}));
    EXPECT_FALSE(rules::MayRetreatTo(b.v, RuleSet::kStandard, retreat, b.P("Tri")));
}

}  // namespace
}  // namespace envoy
