#pragma once
// The answers RandomPlay writes ("Tyr", "A Mos", "F Kie", "disband", "none") as the operations of
// play they name, a fleet's coast, where one is asked, the first, as closing the window's
// question gives.

#include <string>

#include "game/entry_mode.h"
#include "play/envoy_view.h"
#include "play/game_play.h"

namespace envoy::testing {

inline PlayResult AnswerThroughPlay(GamePlay& play, const CEnvoyView& view,
                                    const std::string& answer) {
    using Kind = PlayResult::Kind;
    if (answer == "disband") {
        return play.DisbandRetreatingUnit();
    }
    if (answer == "none") {
        return play.Waive();
    }
    const bool typed = answer.size() > 2 && answer[1] == ' ';
    const int province = view.FindProvince(typed ? answer.substr(2) : answer);
    const Coast first = province == kBulgaria ? Coast::kEast : Coast::kNorth;
    if (view.m_mode == EntryMode::kGetBuild) {
        const int unit = !typed ? kNoUnit : answer[0] == 'F' ? kFleet : kArmy;
        auto result = play.Build(province, unit);
        return result.kind == Kind::kCoastAsked ? play.Build(province, unit, first) : result;
    }
    if (view.m_mode == EntryMode::kGetRetreat) {
        auto result = play.Retreat(province);
        return result.kind == Kind::kCoastAsked ? play.Retreat(province, first) : result;
    }
    return play.Disband(province);
}

}  // namespace envoy::testing
