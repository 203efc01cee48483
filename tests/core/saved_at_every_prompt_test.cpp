// Generated games of several years under each rule set, saved and reopened at every prompt of
// every phase, then walked Back to their start and Forward to their end.
#include <gtest/gtest.h>

#include "fakes/played_session.h"
#include "fakes/random_play.h"
#include "game/game_file.h"
#include "phases_fixture.h"

namespace envoy {
namespace {

using testing::PlayedSession;

// The session's game saved and opened again in a new document and view, which take over.
void SaveAndReopen(std::unique_ptr<PlayedSession>& session, const std::filesystem::path& file) {
    ASSERT_TRUE(session->doc.OnSaveDocument(file));
    // Every reader of the plain format takes the game part.
    const auto bytes = *ReadFileBytes(file);
    ASSERT_TRUE(ReadGameFile(bytes).has_value());
    auto reopened = std::make_unique<PlayedSession>();
    ASSERT_EQ(reopened->doc.OnOpenDocument(file), OpenResult::Ok);
    EXPECT_FALSE(reopened->doc.LeftOutOnOpen().Any());
    reopened->view.OnInitialUpdate();
    ASSERT_TRUE(testing::SameGame(reopened->doc, session->doc));
    ASSERT_EQ(reopened->doc.History(), session->doc.History());
    ASSERT_EQ(GameRules(reopened->doc), GameRules(session->doc));
    // The same prompt; a season just begun takes its orders either way, and a builder's Fleet
    // button pressed for an earlier build is the window's, not the game's.
    EXPECT_EQ(reopened->Owed(), session->Owed());
    if (session->Owed()) {
        EXPECT_EQ(reopened->view.m_mode, session->view.m_mode);
    }
    if (session->Owed() && session->view.m_mode != EntryMode::kGetBuild) {
        EXPECT_EQ(reopened->view.m_entryText, session->view.m_entryText);
    }
    session = std::move(reopened);
}

class SavedAtEveryPrompt : public ::testing::TestWithParam<RuleSet> {};

TEST_P(SavedAtEveryPrompt, ReopensAndStepsBackAndForward) {
    testing::TempGameFile file("envoy_every_prompt");
    auto session = std::make_unique<PlayedSession>();
    ASSERT_TRUE(session->doc.OnNewDocument(session->ui));
    SetGameRules(session->doc, GetParam());
    session->view.OnInitialUpdate();
    testing::RandomPlay play(2026);
    int retreats = 0;
    int adjustments = 0;
    int savedBetweenRetreats = 0;  // with a retreat of the phase already arrived somewhere
    for (int season = 0; season < 20; ++season) {
        ASSERT_NO_FATAL_FAILURE(SaveAndReopen(session, file.path));
        session->Orders(play.Orders(session->view));
        session->view.Adjudicate();
        while (session->Owed()) {
            const bool retreat = session->view.m_mode == EntryMode::kGetRetreat;
            savedBetweenRetreats += session->view.m_retreatArrivals.Empty() ? 0 : 1;
            ASSERT_NO_FATAL_FAILURE(SaveAndReopen(session, file.path));
            const GameState before = session->view;
            session->Answer(play.Answer(session->view));
            ASSERT_NE(static_cast<const GameState&>(session->view), before) << "an answer refused";
            ++(retreat ? retreats : adjustments);
        }
    }
    ASSERT_NO_FATAL_FAILURE(SaveAndReopen(session, file.path));
    EXPECT_GT(retreats, 4);
    EXPECT_GT(adjustments, 8);
    EXPECT_EQ(savedBetweenRetreats > 0, GetParam() == RuleSet::kStandard);
    testing::WalkTheHistory(*session);
}

INSTANTIATE_TEST_SUITE_P(BothRuleSets, SavedAtEveryPrompt,
                         ::testing::Values(RuleSet::kClassic, RuleSet::kStandard),
                         [](const auto& rules) { return std::string(RuleSetName(rules.param)); });

}  // namespace
}  // namespace envoy
