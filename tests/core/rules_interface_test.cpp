// The rules object of a game decides a season from the season value alone: a board and order
// table handed to it without any view come out exactly as the window's adjudication leaves them.
#include <gtest/gtest.h>

#include "core/adjudication_fixture.h"
#include "core/hostile_positions.h"
#include "game/province_index.h"
#include "game/rule_set.h"
#include "rules/rules.h"

namespace envoy {
namespace {

using testing::HostilePositions;
using testing::SeasonRunner;

class RulesInterface : public ::testing::TestWithParam<RuleSet> {};

TEST_P(RulesInterface, ChosenPerRuleSet) {
    EXPECT_EQ(RulesFor(GetParam()).Set(), GetParam());
}

TEST_P(RulesInterface, DecidesASeasonWithoutTheView) {
    for (unsigned seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE(seed);
        SeasonRunner s;
        SetGameRules(s.f.doc, GetParam());
        HostilePositions positions(seed);
        positions.Fill(s);
        s.Enter(positions.Orders(s, false));

        GameState board = s.v;
        OrderTable orders = s.v;
        ProvinceIndex names;
        names.Build(board);
        MovementSeason season{.board = board, .orders = orders, .names = names};
        RulesFor(GetParam()).Adjudicate(season);

        s.f.platform.messages.clear();
        s.v.Adjudicate();
        EXPECT_EQ(season.messages, s.f.platform.MessageTexts());
        EXPECT_EQ(board.m_provinces, s.reported.m_provinces);
        EXPECT_EQ(board.m_orderLineCount, s.reported.m_orderLineCount);
        EXPECT_EQ(board.m_orderLines, s.reported.m_orderLines);
        EXPECT_EQ(board.m_orderResults, s.reported.m_orderResults);
        EXPECT_EQ(board.m_retreatCount, s.reported.m_retreatCount);
        EXPECT_EQ(board.m_retreats, s.reported.m_retreats);
    }
}

INSTANTIATE_TEST_SUITE_P(BothRuleSets, RulesInterface,
                         ::testing::Values(RuleSet::kClassic, RuleSet::kStandard),
                         [](const auto& rules) { return std::string(RuleSetName(rules.param)); });

}  // namespace
}  // namespace envoy
