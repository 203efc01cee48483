// A game saved by the Envoy that kept every position of the history as a whole game file: its
// history opens as it was played. tests/data/history/standard.stc was written by that Envoy after
// the game below; the form of its positions does not depend on the rules, and those of the
// standard rules keep the most (where the retreats answered so far went).
#include <gtest/gtest.h>

#include "fakes/played_session.h"
#include "fakes/random_play.h"
#include "game/extension_block.h"
#include "game/game_file.h"
#include "game/rule_set.h"
#include "history/history_archive.h"
#include "phases_fixture.h"
#include "play/game_play.h"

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

    // Saved again, each position without its map, it reads back the same from a third the size.
    testing::TempGameFile copy("envoy_earlier_history");
    ASSERT_TRUE(opened.doc.OnSaveDocument(copy.path));
    PlayedSession reopened;
    ASSERT_EQ(reopened.doc.OnOpenDocument(copy.path), OpenResult::Ok);
    EXPECT_EQ(reopened.doc.History(), played->doc.History());
    EXPECT_LT(std::filesystem::file_size(copy.path), std::filesystem::file_size(kEarlierFile) / 3);
}

// That history's own section, cut short or read over another map, is none of the game's.
TEST(EarlierHistory, DamageAndAnotherMapAreRefused) {
    const auto bytes = *ReadFileBytes(kEarlierFile);
    std::size_t gameLength = 0;
    const auto game = ReadGameFile(bytes, {}, &gameLength);
    ASSERT_TRUE(game);
    ExtensionBlock block;
    ReadExtensionBlock(std::span(bytes).subspan(gameLength), block);
    const auto* section = block.Find(kHistoryTag);
    ASSERT_NE(section, nullptr);
    EXPECT_TRUE(DecodeHistory(*section, *game));
    EXPECT_FALSE(DecodeHistory({section->begin(), section->end() - 1}, *game));
    auto renamed = *game;
    renamed.m_provinces[1].abbrev = "Xxx";
    EXPECT_FALSE(DecodeHistory(*section, renamed));
}

// A game of the standard rules saved between its phases by the Envoy whose history kept nothing of
// an order beside its line: standard_between_phases.stc, Spring 1901 "F Bre - MAO", Fall 1901
// "F MAO - Spa/sc", two French builds owed. Its history reads as it was written and is written
// back byte for byte; the fleet's coast, which that file does not keep, is asked at the season's
// end as it was then.
TEST(EarlierHistory, AHistoryWithoutDetailsReadsAndWritesAsItWas) {
    const auto path =
        std::filesystem::path(ENVOY_TEST_DATA_DIR) / "history" / "standard_between_phases.stc";
    const auto bytes = *ReadFileBytes(path);
    std::size_t gameLength = 0;
    ASSERT_TRUE(ReadGameFile(bytes, {}, &gameLength));
    ExtensionBlock block;
    ReadExtensionBlock(std::span(bytes).subspan(gameLength), block);
    ASSERT_NE(block.Find(kHistoryTag), nullptr);

    PlayedSession opened;
    ASSERT_EQ(opened.doc.OnOpenDocument(path), OpenResult::Ok);
    EXPECT_FALSE(opened.doc.LeftOutOnOpen().Any());
    const auto& history = opened.doc.History();
    ASSERT_EQ(history.StepCount(), 2);
    EXPECT_EQ(history.Step(2).orders,
              (std::vector<std::string>{"MAt - Spa", "Pic - Bel", "Eng C Pic - Bel"}));
    EXPECT_TRUE(history.Step(2).details.empty());
    EXPECT_EQ(EncodeHistory(history, opened.doc), *block.Find(kHistoryTag));

    opened.view.OnInitialUpdate();
    GamePlay play(opened.view);
    ASSERT_EQ(play.Waive(), PlayResult::Accept());
    ASSERT_EQ(play.Waive(), PlayResult::Accept());
    EXPECT_EQ(opened.view.m_mode, EntryMode::kNewSeason);
    EXPECT_EQ(opened.ui.coastQuestions, std::vector<int>{2});
}

}  // namespace
}  // namespace envoy
