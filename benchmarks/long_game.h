#pragma once
// A long game for the benchmarks, played from a fixed seed through the operations of play and
// saved to a file: what a game master's game file looks like after years of play.

#include <filesystem>
#include <string>

#include "bench_view.h"
#include "fakes/play_answers.h"
#include "fakes/random_play.h"
#include "game/order_line.h"
#include "game/rule_set.h"

namespace envoy::bench {

inline bool OwesAnswer(const CEnvoyView& view) {
    return view.m_mode == EntryMode::kGetRetreat || view.m_mode == EntryMode::kGetBuild ||
           view.m_mode == EntryMode::kGetDisband;
}

// Plays `seasons` movement seasons with every answer they ask for and writes the game to `path`;
// false when it could not be written.
inline bool WriteLongGame(const std::filesystem::path& path, int seasons, RuleSet rules) {
    QuietPlatform platform;
    CEnvoyDoc doc{DataFiles({std::filesystem::path(ENVOY_BUILD_DATA_DIR)})};
    CEnvoyView view{doc, platform};
    if (!doc.OnNewDocument(platform)) {
        return false;
    }
    SetGameRules(doc, rules);
    view.OnInitialUpdate();
    testing::RandomPlay random(2026);
    GamePlay play(view);
    for (int season = 0; season < seasons; ++season) {
        for (const auto& line : random.Orders(view)) {
            play.EnterOrder(ReadOrderLine(line, view).order);
        }
        play.Adjudicate();
        for (int answers = 0; OwesAnswer(view) && answers < 100; ++answers) {
            testing::AnswerThroughPlay(play, view, random.Answer(view));
        }
    }
    return static_cast<bool>(doc.OnSaveDocument(path));
}

}  // namespace envoy::bench
