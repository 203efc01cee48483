#pragma once
// The window system of the batch adjudicator: message boxes become lines on the error stream,
// the text window goes to the output stream byte for byte, and the questions that only a
// person can answer take the answer of closing the dialog. The game master's own answers are
// no questions: they are operations of play that carry them.

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "game/entered_orders.h"
#include "game/game_state.h"
#include "game/platform.h"
#include "repeated_refusals.h"

namespace envoy::batch {

class BatchMovesDialog : public MovesDialog {
public:
    void AddLine(std::string_view text) override { m_lines.emplace_back(text); }
    bool SetSelection(int line) override;
    int Selection() const override { return m_selection; }
    int LineCount() const override { return static_cast<int>(m_lines.size()); }
    void DeleteLine(int line) override;

private:
    std::vector<std::string> m_lines;
    int m_selection = -1;
};

class BatchBuildGameDialog : public BuildGameDialog {
public:
    BatchBuildGameDialog(int season, int year) : m_season(season), m_year(year) {}
    int SeasonIndex() const override { return m_season; }
    int YearIndex() const override { return m_year; }

private:
    int m_season;
    int m_year;
};

class BatchPlatform : public Platform {
public:
    BatchPlatform(std::ostream& out, std::ostream& err) : m_out(out), m_err(err) {}

    MessageAnswer MessageBox(const std::string& text, const std::string& caption, MessageIcon icon,
                             MessageButtons buttons) override;
    void ShowTextWindow(const std::string& title, const std::string& text) override;
    int AskCoast(int kind) override;
    int TrackContextMenu(bool) override { return 0; }
    void InvalidateAll() override {}
    void InvalidateMapRect(const MapRect&) override {}
    void PaintCentreMarker(const MapRect&, Colour) override {}
    void DrawMoveNumber(int, int, int) override {}
    bool IsBuildBarVisible() const override { return m_buildBarVisible; }
    void PlaceAndShowBuildBar(bool show) override { m_buildBarVisible = show; }
    MovesDialog* CreateMovesDialog() override;
    void DestroyMovesDialog(MovesDialog* dialog) override;
    BuildGameDialog* CreateBuildGameDialog(int seasonIndex, int yearIndex) override;
    void DestroyBuildGameDialog(BuildGameDialog* dialog) override;

    // A message of the tool itself, in the same form as the program's.
    void Report(const std::string& text);
    // While set, a message of the program that repeats one shown often enough is only counted.
    void CountRepeats(RepeatedRefusals* refusals) { m_refusals = refusals; }

    // A message of the program as its message box shows it: counted, like those, while a count
    // of repeats is kept.
    void Tell(const std::string& text);
    // The text windows shown from now on (the results report) have their order lines in the
    // players' notation, the units' types read from `before` and what the lines do not say from
    // the orders as `entered`.
    void WriteOrdersAsPlayers(const GameState& before, std::vector<KeptOrder> entered) {
        m_playersBefore = before;
        m_playersEntered = std::move(entered);
    }

private:
    std::ostream& m_out;
    std::ostream& m_err;
    bool m_buildBarVisible = false;
    std::optional<GameState> m_playersBefore;
    std::vector<KeptOrder> m_playersEntered;
    RepeatedRefusals* m_refusals = nullptr;
    std::unique_ptr<BatchMovesDialog> m_movesDialog;
    std::unique_ptr<BatchBuildGameDialog> m_buildGameDialog;
};

// A message on one line: every line break inside it becomes one blank.
std::string OneLine(const std::string& text);

}  // namespace envoy::batch
