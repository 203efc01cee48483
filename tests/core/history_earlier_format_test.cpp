// A game saved by the Envoy that kept every position of the history as a whole game file: its
// history opens as it was played. tests/data/history/standard.stc was written by that Envoy after
// the game below; the form of its positions does not depend on the rules, and those of the
// standard rules keep the most (where the retreats answered so far went).
#include <gtest/gtest.h>

#include "fakes/played_session.h"
#include "fakes/random_play.h"
#include "game/rule_set.h"

namespace envoy {
namespace {

using testing::PlayedSession;

const auto kEarlierFile = std::filesystem::path(ENVOY_TEST_DATA_DIR) / "history" / "standard.stc";

void PlaySeasons(PlayedSession& session, testing::RandomPlay& play, int seasons) {
    for (int season = 0; season < seasons; ++season) {
        session.Orders(play.Orders(session.view));
        session.view.Adjudicate();
        while (session.Owed()) {
            session.Answer(play.Answer(session.view));
        }
    }
}

// A year of the standard rules with two retreats of one phase and a build, the position edited
// to another season, a season played from there and undone.
std::unique_ptr<PlayedSession> PlayTheEarlierGame() {
    auto session = std::make_unique<PlayedSession>();
    EXPECT_TRUE(session->doc.OnNewDocument(session->ui));
    SetGameRules(session->doc, RuleSet::kStandard);
    session->view.OnInitialUpdate();
    testing::RandomPlay play(335);
    PlaySeasons(*session, play, 2);
    session->view.ModifyGame();
    session->view.FinishBuilding(1, 2);
    PlaySeasons(*session, play, 1);
    session->view.OnBack();
    return session;
}

TEST(EarlierHistory, OpensAsItWasPlayed) {
    const auto played = PlayTheEarlierGame();
    PlayedSession opened;
    ASSERT_EQ(opened.doc.OnOpenDocument(kEarlierFile), OpenResult::Ok);
    EXPECT_FALSE(opened.doc.LeftOutOnOpen().Any());
    EXPECT_EQ(opened.doc.History(), played->doc.History());
}

}  // namespace
}  // namespace envoy
