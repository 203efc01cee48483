#pragma once
// A document and its view over a scripted platform, as the window holds them, played the way a
// user plays: orders entered as lines, answers as clicks on the map (Army or Fleet pressed
// first for a build), a retreat or build given up with Enter on the bare prompt and a Yes.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "fakes/fake_platform.h"
#include "fakes/fixtures.h"
#include "game/command_ids.h"
#include "game/game_file.h"
#include "game/position.h"
#include "play/envoy_doc.h"
#include "play/envoy_view.h"

namespace envoy::testing {

struct PlayedSession {
    FakePlatform ui;
    CEnvoyDoc doc{BuildDataFiles()};
    CEnvoyView view{doc, ui};

    void Orders(const std::vector<std::string>& lines) {
        for (const auto& line : lines) {
            view.m_entryText = line;
            view.AddMoveOrder();
        }
    }
    // Answers as the batch tool writes them: "Tyr", "A Mos", "F Kie", "disband", "none".
    void Answer(const std::string& answer) {
        if (answer == "disband" || answer == "none") {
            ui.answers = {true};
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
    bool Owed() const {
        return view.m_mode == EntryMode::kGetRetreat || view.m_mode == EntryMode::kGetBuild ||
               view.m_mode == EntryMode::kGetDisband;
    }
};

// Back to the start and Forward to the end, each position the one the history keeps, and the
// game at the end as it was.
// The same game: what a file keeps of it, and what a position keeps of it (retreat arrivals).
inline bool SameGame(const GameState& a, const GameState& b) {
    return WriteGameFile(a) == WriteGameFile(b) && WritePosition(a) == WritePosition(b);
}

inline void WalkTheHistory(PlayedSession& s) {
    const GameState end = s.doc;
    auto& history = s.doc.History();
    ASSERT_EQ(history.Cursor(), history.StepCount());
    while (history.CanGoBack()) {
        const int cursor = history.Cursor();
        s.view.OnBack();
        ASSERT_EQ(history.Cursor(), cursor - 1) << "Back did nothing at " << cursor;
        ASSERT_EQ(WritePosition(s.doc), history.PositionAt(history.Cursor()));
    }
    while (history.CanGoForward()) {
        const int cursor = history.Cursor();
        s.view.OnForward();
        ASSERT_EQ(history.Cursor(), cursor + 1) << "Forward did nothing at " << cursor;
        ASSERT_EQ(WritePosition(s.doc), history.PositionAt(history.Cursor()));
    }
    EXPECT_TRUE(SameGame(s.doc, end));
}

}  // namespace envoy::testing
