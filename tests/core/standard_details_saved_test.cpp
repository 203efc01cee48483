// A generated game of the standard rules whose orders say more than their lines (fleets moving to
// a named coast of Spain, Bulgaria or Saint Petersburg, armies asking for a convoy, orders that
// name their power, now and then another power's), played twice from the same moves: once kept
// in memory, once saved and opened again before and after its orders and at every prompt. Both
// end as the same game with the same history, nothing is asked that the orders said, and the
// reopened one, stepped Back to each season, adjudicates it again as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <random>

#include "fakes/play_answers.h"
#include "fakes/played_session.h"
#include "fakes/random_play.h"
#include "game/fleet_coasts.h"
#include "game/rule_set.h"
#include "phases_fixture.h"

namespace envoy {
namespace {

using testing::PlayedSession;

std::unique_ptr<PlayedSession> NewStandardGame() {
    auto session = std::make_unique<PlayedSession>();
    EXPECT_TRUE(session->doc.OnNewDocument(session->ui));
    SetGameRules(session->doc, RuleSet::kStandard);
    session->view.OnInitialUpdate();
    return session;
}

// The session's game saved and opened again in a new document and view, which take over; the
// coast questions the old view was asked come along.
void SaveAndReopen(std::unique_ptr<PlayedSession>& session, const std::filesystem::path& file) {
    ASSERT_TRUE(session->doc.OnSaveDocument(file));
    auto reopened = std::make_unique<PlayedSession>();
    ASSERT_EQ(reopened->doc.OnOpenDocument(file), OpenResult::Ok);
    ASSERT_FALSE(reopened->doc.LeftOutOnOpen().Any());
    reopened->view.OnInitialUpdate();
    reopened->ui.coastQuestions = session->ui.coastQuestions;
    session = std::move(reopened);
}

// The generator's orders with what players write beside them.
class DetailedOrders {
public:
    explicit DetailedOrders(unsigned seed) : m_random(seed) {}

    std::vector<Order> Of(const std::vector<std::string>& lines, const GameState& game) {
        std::vector<Order> orders;
        for (const auto& line : lines) {
            Order order = ReadOrderLine(line, game).order;
            const auto& unit = game.m_provinces[order.province];
            if (unit.unitType == kFleet) {
                ToAProvinceOfTwoCoasts(order, game);
            } else if (order.kind == OrderKind::kMove &&
                       !game.m_provinces[order.target].IsWater() &&
                       game.IsCoastal(order.province) && game.IsCoastal(order.target)) {
                order.viaConvoy = Pick(4) == 0;
            }
            const int power = Pick(3);  // unsaid, said, or (once in a while) another power's
            order.power = power == 0 ? 0
                          : Pick(12) ? unit.unitOwner
                                     : unit.unitOwner % kPowerCount + 1;
            orders.push_back(order);
        }
        return orders;
    }

private:
    // Fleets are drawn to where both coasts of Spain or Bulgaria are in reach, and from there
    // into the province, naming a coast; a move of the generator's own to such a province names
    // one it can reach too.
    void ToAProvinceOfTwoCoasts(Order& order, const GameState& game) {
        const auto& unit = game.m_provinces[order.province];
        for (int i = 0; i < unit.adjCount; ++i) {
            const int to = unit.adj[i];
            const bool twoCoasts = CoastsReachableFrom(to, order.province).size() > 1;
            const bool bothInReach = std::ranges::any_of(std::array{kSpain, kBulgaria}, [&](int p) {
                return CoastsReachableFrom(p, to).size() > 1;
            });
            if ((twoCoasts || (bothInReach && game.m_provinces[to].IsWater())) && Pick(3) != 0) {
                order = {.province = order.province, .kind = OrderKind::kMove, .target = to};
            }
        }
        const auto coasts = CoastsReachableFrom(order.target, order.province);
        if (order.kind == OrderKind::kMove && !coasts.empty()) {
            order.targetCoast =
                coasts[static_cast<std::size_t>(Pick(static_cast<int>(coasts.size())))];
        }
    }
    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(m_random); }

    std::mt19937 m_random;
};

TEST(StandardDetailsSaved, AtEveryPromptTheGameAndItsHistoryAreThoseKeptInMemory) {
    testing::TempGameFile file("envoy_standard_details_saved");
    auto kept = NewStandardGame();
    auto saved = NewStandardGame();
    testing::RandomPlay random(24);
    DetailedOrders detailed(2024);
    int namedCoastsBeforePrompts = 0;  // a fleet put on a coast it could not have found itself
    int convoysAskedFor = 0;
    for (int season = 0; season < 24; ++season) {
        ASSERT_NO_FATAL_FAILURE(SaveAndReopen(saved, file.path));
        const auto orders = detailed.Of(random.Orders(kept->view), kept->view);
        for (auto* s : {kept.get(), saved.get()}) {
            GamePlay play(s->view);
            for (const auto& order : orders) {
                ASSERT_EQ(play.EnterOrder(order), PlayResult::Accept());
            }
        }
        ASSERT_NO_FATAL_FAILURE(SaveAndReopen(saved, file.path));
        ASSERT_EQ(GamePlay(kept->view).Adjudicate(), PlayResult::Accept());
        ASSERT_EQ(GamePlay(saved->view).Adjudicate(), PlayResult::Accept());
        for (const auto& order : orders) {
            convoysAskedFor += order.viaConvoy ? 1 : 0;
            namedCoastsBeforePrompts +=
                kept->Owed() && order.targetCoast != Coast::kNone &&
                CoastsReachableFrom(order.target, order.province).size() > 1;
        }
        while (kept->Owed()) {
            ASSERT_TRUE(testing::SameGame(saved->doc, kept->doc)) << "season " << season;
            ASSERT_NO_FATAL_FAILURE(SaveAndReopen(saved, file.path));
            const auto answer = random.Answer(kept->view);
            for (auto* s : {kept.get(), saved.get()}) {
                GamePlay play(s->view);
                ASSERT_EQ(testing::AnswerThroughPlay(play, s->view, answer), PlayResult::Accept())
                    << answer;
            }
        }
        ASSERT_TRUE(testing::SameGame(saved->doc, kept->doc)) << "season " << season;
        ASSERT_EQ(saved->doc.History(), kept->doc.History()) << "season " << season;
        ASSERT_EQ(saved->ui.coastQuestions, kept->ui.coastQuestions) << "season " << season;
    }
    EXPECT_GT(namedCoastsBeforePrompts, 0);
    EXPECT_GT(convoysAskedFor, 0);
    ASSERT_NO_FATAL_FAILURE(SaveAndReopen(saved, file.path));
    ASSERT_EQ(saved->doc.History(), kept->doc.History());
    ASSERT_NO_FATAL_FAILURE(testing::WalkTheHistory(*saved));

    // Each season adjudicated again from its start, the latest first, so that the steps before
    // it stay as they were: the orders Back enters again give the same step.
    const auto& history = kept->doc.History();
    GamePlay play(saved->view);
    for (int n = history.StepCount(); n >= 1; --n) {
        if (history.Step(n).kind != StepKind::Adjudication) {
            continue;
        }
        ASSERT_EQ(play.GoTo(n - 1), PlayResult::Accept()) << n;
        ASSERT_EQ(play.Adjudicate(), PlayResult::Accept()) << n;
        ASSERT_EQ(saved->doc.History().Step(n), history.Step(n)) << n;
        ASSERT_EQ(saved->doc.History().PositionAt(n), history.PositionAt(n)) << n;
    }
    EXPECT_TRUE(kept->ui.coastQuestions.empty());
    EXPECT_TRUE(saved->ui.coastQuestions.empty());
}

}  // namespace
}  // namespace envoy
