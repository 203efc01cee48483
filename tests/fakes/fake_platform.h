/*
 * Tests fill its queues and preset fields before acting, then read its vectors and counters
 * afterwards. Each question falls back to a fixed answer once its queue runs dry. The Moves and
 * Build Game dialogs it creates are owned by unique_ptr members, so a test can inspect the live
 * dialog and see the member become null once the logic destroys it.
 */
#pragma once
// A scripted stand-in for the window system: it records what the logic shows and answers
// questions from queues.

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/platform.h"

namespace envoy::testing {

struct RecordedMessage {
    std::string text;
    std::string caption;
    MessageIcon icon;
    MessageButtons buttons;
};

class FakeMovesDialog : public MovesDialog {
public:
    void AddLine(std::string_view text) override { lines.emplace_back(text); }
    bool SetSelection(int line) override {
        // A refused or out-of-range line clears the selection to -1 as well as returning false, so
        // a caller sees no selection afterwards rather than the old one.
        if (refuseSelection || line < 0 || line >= static_cast<int>(lines.size())) {
            selection = -1;
            return false;
        }
        selection = line;
        return true;
    }
    int Selection() const override { return selection; }
    int LineCount() const override { return static_cast<int>(lines.size()); }
    // The selection survives a deletion unless it now points past the last line; with three lines
    // and selection 2, deleting any line leaves -1.
    void DeleteLine(int line) override {
        lines.erase(lines.begin() + line);
        if (selection >= static_cast<int>(lines.size())) {
            selection = -1;
        }
    }
    std::vector<std::string> lines;
    int selection = -1;
    bool refuseSelection = false;
};

class FakeBuildGameDialog : public BuildGameDialog {
public:
    // Hands back the indexes it was created with unchanged, as if the user accepted the preset
    // choice.
    FakeBuildGameDialog(int season, int year) : seasonIndex(season), yearIndex(year) {}
    int SeasonIndex() const override { return seasonIndex; }
    int YearIndex() const override { return yearIndex; }
    int seasonIndex;
    int yearIndex;
};

class FakePlatform : public Platform {
public:
    // Plain Ok boxes never consume an answer. A question takes the front of answers; with the
    // queue empty, it counts an unanswered question and says No.
    MessageAnswer MessageBox(const std::string& text, const std::string& caption, MessageIcon icon,
                             MessageButtons buttons) override {
        messages.push_back({text, caption, icon, buttons});
        if (buttons == MessageButtons::Ok) {
            return MessageAnswer::Ok;
        }
        if (answers.empty()) {
            ++unansweredQuestions;
            return MessageAnswer::No;
        }
        const auto answer = answers.front();
        answers.pop_front();
        return answer ? MessageAnswer::Yes : MessageAnswer::No;
    }
    // The callback runs after the window is recorded, so it already finds its own entry in
    // textWindows.
    void ShowTextWindow(const std::string& title, const std::string& text) override {
        textWindows.push_back({title, text});
        if (onTextWindow) {
            onTextWindow(title, text);
        }
    }
    // Each call adds one shownResults entry and one textWindows entry titled Results, and it fires
    // onTextWindow with the report.
    void ShowResults(const std::string& report, const std::string& shown) override {
        shownResults.push_back(shown);
        ShowTextWindow("Results", report);
    }
    int AskCoast(int kind) override {
        coastQuestions.push_back(kind);
        if (coastAnswers.empty()) {
            return 1;  // closing the question gives the first coast
        }
        const int answer = coastAnswers.front();
        coastAnswers.pop_front();
        return answer;
    }
    // Every recovery question gets the same preset answer, which is Later unless a test changes
    // it.
    RecoveryAnswer AskRecovery(const std::string& listing) override {
        recoveryListings.push_back(listing);
        return recoveryAnswer;
    }
    int TrackContextMenu(bool unitHasOrder) override {
        ++contextMenus;
        contextMenuOffersDelete = unitHasOrder;
        return contextMenuChoice;
    }
    void InvalidateAll() override { ++fullRepaints; }
    void InvalidateMapRect(const MapRect& rect) override { invalidated.push_back(rect); }
    void PaintCentreMarker(const MapRect& rect, Colour colour) override {
        markers.push_back({rect, colour});
    }
    void DrawMoveNumber(int x, int y, int number) override { numbers.push_back({x, y, number}); }
    bool IsBuildBarVisible() const override { return buildBarVisible; }
    void PlaceAndShowBuildBar(bool show) override {
        buildBarVisible = show;
        ++buildBarPlacements;
    }
    // A second call destroys the first dialog through the unique_ptr, so only the pointer from the
    // latest call stays valid; movesDialogsOpened counts the calls.
    MovesDialog* CreateMovesDialog() override {
        movesDialog = std::make_unique<FakeMovesDialog>();
        ++movesDialogsOpened;
        return movesDialog.get();
    }
    // Only the current dialog is destroyed and any other pointer is ignored. Afterwards
    // movesDialog is null, which is how a test sees that the logic closed it.
    void DestroyMovesDialog(MovesDialog* dialog) override {
        if (dialog == movesDialog.get()) {
            movesDialog.reset();
        }
    }
    BuildGameDialog* CreateBuildGameDialog(int seasonIndex, int yearIndex) override {
        buildGameDialog = std::make_unique<FakeBuildGameDialog>(seasonIndex, yearIndex);
        return buildGameDialog.get();
    }
    void DestroyBuildGameDialog(BuildGameDialog* dialog) override {
        if (dialog == buildGameDialog.get()) {
            buildGameDialog.reset();
        }
    }

    // Texts of the message boxes shown so far.
    std::vector<std::string> MessageTexts() const {
        std::vector<std::string> texts;
        for (const auto& m : messages) {
            texts.push_back(m.text);
        }
        return texts;
    }

    struct TextWindow {
        std::string title;
        std::string text;
    };
    struct Marker {
        MapRect rect;
        Colour colour;
    };
    struct Number {
        int x;
        int y;
        int number;
    };

    // Runs while a text window is open: the moment a user reads the results.
    std::function<void(const std::string& title, const std::string& text)> onTextWindow;
    // Consumed front first, one per question that is not a plain Ok box.
    std::deque<bool> answers;  // Yes (true) or No (false) for the next questions
    std::deque<int> coastAnswers;
    int contextMenuChoice = 0;
    std::vector<RecordedMessage> messages;
    std::vector<TextWindow> textWindows;    // the Results window's with the report it shows
    std::vector<std::string> shownResults;  // the Results window's text with the reasons
    std::vector<int> coastQuestions;
    std::vector<std::string> recoveryListings;
    RecoveryAnswer recoveryAnswer = RecoveryAnswer::Later;
    std::vector<MapRect> invalidated;
    std::vector<Marker> markers;
    std::vector<Number> numbers;
    // Questions asked after answers ran out, each of which was answered No.
    int unansweredQuestions = 0;
    int fullRepaints = 0;
    int contextMenus = 0;
    bool contextMenuOffersDelete = false;
    bool buildBarVisible = false;
    int buildBarPlacements = 0;
    int movesDialogsOpened = 0;
    std::unique_ptr<FakeMovesDialog> movesDialog;
    std::unique_ptr<FakeBuildGameDialog> buildGameDialog;
};

}  // namespace envoy::testing
