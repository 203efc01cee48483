// A fault of play that breaks the game stops a debug or sanitizer build with what broke; a game
// that was in pieces before the operation is let be.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "fakes/fixtures.h"
#include "game/position.h"
#include "play/play_check.h"

namespace envoy {
namespace {

// Miscounts Turkey's units at the next full repaint once armed: a fault of play, forced from
// inside the operation that asks for the repaint.
class MiscountingPlatform : public testing::FakePlatform {
public:
    void InvalidateAll() override {
        if (m_game != nullptr) {
            ++m_game->m_powers[PowerOfInitial('T')].unitCount;
            m_game = nullptr;
        }
        FakePlatform::InvalidateAll();
    }
    void Arm(GameState& game) { m_game = &game; }

private:
    GameState* m_game = nullptr;
};

struct BrokenStep {
    const char* name;
    std::function<void(GamePlay&, MiscountingPlatform&, CEnvoyView&)> run;
};

// The start position taken over, then the step.
void TakeStep(const BrokenStep& step) {
    MiscountingPlatform platform;
    CEnvoyDoc doc{testing::BuildDataFiles()};
    CEnvoyView view{doc, platform};
    doc.OnNewDocument(platform);
    view.OnInitialUpdate();
    GamePlay play(view);
    step.run(play, platform, view);
}

class PlayCheckDeathTest : public ::testing::TestWithParam<BrokenStep> {};

TEST_P(PlayCheckDeathTest, AStepThatBreaksTheGameStopsWithWhatBroke) {
    if constexpr (!kPlayChecked) {
        GTEST_SKIP() << "play is checked in debug and sanitizer builds";
    }
    const auto& step = GetParam();
    EXPECT_DEATH(TakeStep(step), std::string(step.name) + " broke a game that held together:\n" +
                                     "  the game shown: Turkey counts 4 units but has 3");
}

INSTANTIATE_TEST_SUITE_P(
    Play, PlayCheckDeathTest,
    ::testing::Values(
        BrokenStep{"Adjudication",
                   [](GamePlay& play, MiscountingPlatform& platform, CEnvoyView& view) {
                       platform.Arm(view);
                       play.Adjudicate();
                   }},
        BrokenStep{"Going to a step of the history",
                   [](GamePlay& play, MiscountingPlatform& platform, CEnvoyView& view) {
                       play.Adjudicate();
                       platform.Arm(view);
                       play.Back();
                   }}),
    [](const auto& instance) { return instance.index == 0 ? "Adjudication" : "Back"; });

// What the user or a file brought in, not what play did: a position set up with a count wrong,
// or one the history kept that way, shown again by Back.
TEST(PlayCheck, AGameInPiecesBeforeTheStepIsLetBe) {
    testing::ViewFixture sloppy;
    ++sloppy.view.m_powers[PowerOfInitial('T')].unitCount;
    EXPECT_TRUE(GamePlay(sloppy.view).Adjudicate().Accepted());

    testing::ViewFixture f;
    GameState damaged = f.doc;
    ++damaged.m_powers[PowerOfInitial('T')].unitCount;
    HistoryStep step;
    step.season = "Spring 1901";
    step.position = WritePosition(f.doc);
    f.doc.History() = GameHistory::FromParts(WritePosition(damaged), {step}, 1);
    EXPECT_TRUE(GamePlay(f.view).Back().Accepted());
    EXPECT_FALSE(PlayInconsistencies(f.view).empty());
}

}  // namespace
}  // namespace envoy
