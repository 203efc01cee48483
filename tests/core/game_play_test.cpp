// Play through typed operations alone: refusals come back as values with the program's words and
// leave the game as it was, nothing is shown by the operation itself, and a generated game of
// several years ends as the same game played by clicks.
#include "play/game_play.h"

#include <gtest/gtest.h>

#include <functional>

#include "fakes/play_answers.h"
#include "fakes/played_session.h"
#include "fakes/random_play.h"
#include "game/game_file.h"
#include "game/rule_set.h"
#include "map/coast_of.h"
#include "phases_fixture.h"

namespace envoy {
namespace {

using Kind = PlayResult::Kind;

Order Hold(int province) {
    return {.province = province};
}

// The start position played with clicks up to the state a case needs.
struct Game {
    testing::ViewFixture f;
    CEnvoyView& v = f.view;
    void Order(const std::string& line) { ASSERT_TRUE(f.Order(line)) << line; }
    void Season(const std::vector<std::string>& orders) {
        for (const auto& line : orders) {
            ASSERT_NO_FATAL_FAILURE(Order(line));
        }
        v.Adjudicate();
    }
};

// A case: the game is brought to a state, then one operation is refused.
struct Refusal {
    const char* name;
    std::function<void(Game&)> setUp;
    std::function<PlayResult(GamePlay&, const testing::ViewFixture&)> operation;
    Kind kind;
    std::string message;
};

// Turkey dislodges the Russian fleet in Sevastopol in Fall 1901; its only way out is Rum.
void ToTheRetreat(Game& t) {
    t.Season({"Ank - Bla", "Smy - Arm"});
    t.Season({"Bla - Sev", "Arm S Bla - Sev"});
    ASSERT_EQ(t.v.m_mode, EntryMode::kGetRetreat);
}
void ToTheBuild(Game& t) {
    ToTheRetreat(t);
    t.f.Click("Rum");
    ASSERT_EQ(t.v.m_mode, EntryMode::kGetBuild);
}

TEST(PlayRefusals, EachSaysWhyInTheProgramsWordsAndLeavesTheGameAsItWas) {
    const std::vector<Refusal> cases = {
        {"no unit", nullptr, [](GamePlay& p, auto& f) { return p.EnterOrder(Hold(f.P("Boh"))); },
         Kind::kRefused, "There is no unit in Boh."},
        {"second order", [](auto& t) { t.Order("Vie H"); },
         [](GamePlay& p, auto& f) { return p.EnterOrder(Hold(f.P("Vie"))); }, Kind::kRefused,
         "Unit in Vie has already received an order."},
        {"delete without an order", nullptr,
         [](GamePlay& p, auto& f) { return p.DeleteOrder(f.P("Vie")); }, Kind::kUnavailable,
         "The unit has no order to delete."},
        {"retreat in movement", nullptr, [](GamePlay& p, auto& f) { return p.Retreat(f.P("Vie")); },
         Kind::kUnavailable, "No retreat is owed."},
        {"back at the start", nullptr, [](GamePlay& p, auto&) { return p.Back(); },
         Kind::kUnavailable, "The game's history has no such step to go to."},
        {"back over entered orders",
         [](auto& t) {
             t.Season({"Vie H"});
             t.Order("Vie H");
         },
         [](GamePlay& p, auto&) { return p.Back(); }, Kind::kQuestion, kDiscardEnteredOrders},
        {"retreat to no neighbour", ToTheRetreat,
         [](GamePlay& p, auto& f) { return p.Retreat(f.P("Mos")); }, Kind::kQuestion,
         "Illegal Entry. Is this a Disband ?"},
        {"adjudicate while owed", ToTheRetreat, [](GamePlay& p, auto&) { return p.Adjudicate(); },
         Kind::kUnavailable, kNotInMovement},
        {"build while a retreat is owed", ToTheRetreat,
         [](GamePlay& p, auto& f) { return p.Build(f.P("Con")); }, Kind::kUnavailable,
         "No build is owed."},
        {"build outside the home centres", ToTheBuild,
         [](GamePlay& p, auto& f) { return p.Build(f.P("Sev"), kArmy); }, Kind::kQuestion,
         "Illegal Entry. Is this a 'No Build' ?"},
        {"disband while a build is owed", ToTheBuild,
         [](GamePlay& p, auto& f) { return p.Disband(f.P("Con")); }, Kind::kUnavailable,
         "No disband is owed."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Game t;
        if (c.setUp) {
            ASSERT_NO_FATAL_FAILURE(c.setUp(t));
        }
        const auto game = WriteGameFile(t.v);
        const auto kept = t.f.doc.History().StepCount();
        const auto mode = t.v.m_mode;
        const auto orders = t.v.m_orderCount;
        t.f.platform.messages.clear();
        GamePlay play(t.v);
        const auto result = c.operation(play, t.f);
        EXPECT_EQ(result.kind, c.kind);
        EXPECT_EQ(result.message, c.message);
        EXPECT_EQ(WriteGameFile(t.v), game);
        EXPECT_EQ(t.f.doc.History().StepCount(), kept);
        EXPECT_EQ(t.v.m_mode, mode);
        EXPECT_EQ(t.v.m_orderCount, orders);
        EXPECT_TRUE(t.f.platform.messages.empty()) << t.f.platform.messages.front().text;
    }
}

TEST(PlayDisbands, AnEmptyProvinceAndAnotherPowersUnitAreRefusedWithTheirMessages) {
    testing::PhaseBoard t;
    t.f.Place('A', kArmy, "Vie");
    t.f.Place('T', kArmy, "Bud");
    t.SetCounts('A', 0, 1);
    t.SetCounts('T', 0, 1);
    t.SetDisbands({'A'});
    t.v.NextPhasePrompt();
    GamePlay play(t.v);
    EXPECT_EQ(play.Disband(t.P("Boh")), PlayResult::Refuse("That region is empty. Enter again."));
    EXPECT_EQ(play.Disband(t.P("Bud")),
              PlayResult::Refuse("That unit doesn't belong to Austria.\r\nEnter again."));
    EXPECT_EQ(play.Disband(t.P("Vie")), PlayResult::Accept());
    EXPECT_EQ(t.Prov("Vie").unitOwner, 0);
    EXPECT_TRUE(t.ui.messages.empty());
}

TEST(PlayCoasts, AFleetBuiltInSaintPetersburgIsAskedItsCoastAndTakesTheOneGiven) {
    testing::PhaseBoard t;
    t.Own('R', "StP");
    t.SetCounts('R', 1, 0);
    t.SetBuilds({'R'});
    t.v.NextPhasePrompt();
    GamePlay play(t.v);
    EXPECT_EQ(play.Build(t.P("StP"), kFleet), PlayResult::AskCoast(1));
    EXPECT_EQ(t.Prov("StP").unitOwner, 0);
    EXPECT_EQ(play.Build(t.P("StP"), kFleet, Coast::kSouth), PlayResult::Accept());
    EXPECT_EQ(t.Prov("StP").unitType, kFleet);
    EXPECT_EQ(CoastSuffix(t.P("StP"), t.Prov("StP")), "/sc");
    EXPECT_TRUE(t.ui.coastQuestions.empty());
}

class PlayedThroughTheApi : public ::testing::TestWithParam<RuleSet> {};

TEST_P(PlayedThroughTheApi, YearsOfPlayEndAsTheSameGamePlayedByClicks) {
    testing::PlayedSession clicks;
    testing::PlayedSession typed;
    for (auto* s : {&clicks, &typed}) {
        ASSERT_TRUE(s->doc.OnNewDocument(s->ui));
        SetGameRules(s->doc, GetParam());
        s->view.OnInitialUpdate();
    }
    GamePlay play(typed.view);
    testing::RandomPlay random(1999);
    int answers = 0;
    for (int season = 0; season < 16; ++season) {
        const auto orders = random.Orders(clicks.view);
        clicks.Orders(orders);
        clicks.view.Adjudicate();
        for (const auto& line : orders) {
            ASSERT_EQ(play.EnterOrder(ReadOrderLine(line, typed.view).order), PlayResult::Accept())
                << line;
        }
        ASSERT_EQ(play.Adjudicate(), PlayResult::Accept());
        while (clicks.Owed()) {
            const auto answer = random.Answer(clicks.view);
            clicks.Answer(answer);
            ++answers;
            ASSERT_EQ(testing::AnswerThroughPlay(play, typed.view, answer), PlayResult::Accept())
                << answer;
            ASSERT_TRUE(testing::SameGame(typed.doc, clicks.doc)) << answer;
        }
        ASSERT_TRUE(testing::SameGame(typed.doc, clicks.doc)) << "season " << season;
        ASSERT_EQ(typed.view.m_mode, clicks.view.m_mode);
    }
    EXPECT_GT(answers, 10) << "a game with few retreats, builds and disbands tells little";
    EXPECT_EQ(typed.doc.History(), clicks.doc.History());
    EXPECT_EQ(typed.ui.shownResults, clicks.ui.shownResults);

    // Back to the start and Forward to the end through the same operations.
    const GameState end = typed.doc;
    const int steps = typed.doc.History().StepCount();
    for (int cursor = steps; cursor > 0; --cursor) {
        ASSERT_EQ(play.Back(), PlayResult::Accept()) << cursor;
    }
    EXPECT_EQ(play.Back().kind, Kind::kUnavailable);
    EXPECT_EQ(play.GoTo(steps), PlayResult::Accept());
    EXPECT_TRUE(testing::SameGame(typed.doc, end));

    testing::TempGameFile file("envoy_played_through_api");
    ASSERT_EQ(play.Save(file.path), PlayResult::Accept());
    EXPECT_EQ(play.Save(file.path / "nowhere").kind, Kind::kRefused);
}

INSTANTIATE_TEST_SUITE_P(BothRuleSets, PlayedThroughTheApi,
                         ::testing::Values(RuleSet::kClassic, RuleSet::kStandard),
                         [](const auto& rules) { return std::string(RuleSetName(rules.param)); });

}  // namespace
}  // namespace envoy
