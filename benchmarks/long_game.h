#pragma once
// A long game for the benchmarks, played from a fixed seed the way a user plays it (orders as
// lines, answers as clicks, a retreat or build given up with Enter and a Yes) and saved to a file:
// what a game master's game file looks like after years of play.

#include <filesystem>
#include <string>

#include "bench_view.h"
#include "fakes/random_play.h"
#include "game/command_ids.h"
#include "game/rule_set.h"

namespace envoy::bench {

// Says Yes to every question: the only ones a generated game meets ask whether the bare prompt
// gives a retreat or a build up.
class AgreeingPlatform : public QuietPlatform {
public:
    MessageAnswer MessageBox(const std::string&, const std::string&, MessageIcon,
                             MessageButtons buttons) override {
        return buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::Yes;
    }
};

inline void AnswerPrompt(CEnvoyView& view, const std::string& answer) {
    if (answer == "disband" || answer == "none") {
        view.EnterMove();
        return;
    }
    std::string province = answer;
    if (answer.size() > 2 && answer[1] == ' ') {
        const int power = view.m_buildList[view.m_buildCount];
        view.SelectBuildUnit(
            (answer[0] == 'F' ? Command::kFirstFleetButton : Command::kFirstArmyButton) - 1 +
            power);
        province = answer.substr(2);
    }
    view.m_fastEntry = true;
    view.m_hoverProvince = province;
    view.OnLButtonDown();
    view.m_hoverProvince.clear();
}

inline bool OwesAnswer(const CEnvoyView& view) {
    return view.m_mode == EntryMode::kGetRetreat || view.m_mode == EntryMode::kGetBuild ||
           view.m_mode == EntryMode::kGetDisband;
}

// Plays `seasons` movement seasons with every answer they ask for and writes the game to `path`;
// false when it could not be written.
inline bool WriteLongGame(const std::filesystem::path& path, int seasons, RuleSet rules) {
    AgreeingPlatform platform;
    CEnvoyDoc doc{DataFiles({std::filesystem::path(ENVOY_BUILD_DATA_DIR)})};
    CEnvoyView view{doc, platform};
    if (!doc.OnNewDocument(platform)) {
        return false;
    }
    SetGameRules(doc, rules);
    view.OnInitialUpdate();
    testing::RandomPlay play(2026);
    for (int season = 0; season < seasons; ++season) {
        for (const auto& line : play.Orders(view)) {
            view.m_entryText = line;
            view.AddMoveOrder();
        }
        view.Adjudicate();
        for (int answers = 0; OwesAnswer(view) && answers < 100; ++answers) {
            AnswerPrompt(view, play.Answer(view));
        }
    }
    return static_cast<bool>(doc.OnSaveDocument(path));
}

}  // namespace envoy::bench
