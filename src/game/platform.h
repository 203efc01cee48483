#pragma once
// What the game logic asks of the window system. The window layer implements it with Qt; tests
// use a scripted fake. Nothing here names a toolkit type.

#include <string>
#include <string_view>

#include "game/types.h"

namespace envoy {

enum class MessageIcon { Exclamation, Information };
enum class MessageButtons { Ok, YesNo };
enum class MessageAnswer { Ok, Yes, No };
enum class RecoveryAnswer { Recover, Discard, Later };

inline constexpr const char* kMessageCaption = "Envoy";
// The program's name: the title of the messages about its own files and the name its settings
// and windows go by.
inline constexpr const char* kApplicationTitle = "Envoy";

// The list box of the modeless Moves dialog. Lines are 0-based.
class MovesDialog {
public:
    virtual ~MovesDialog() = default;
    virtual void AddLine(std::string_view text) = 0;
    virtual bool SetSelection(int line) = 0;  // false when the list refuses
    virtual int Selection() const = 0;        // -1 when no line is selected
    virtual int LineCount() const = 0;
    virtual void DeleteLine(int line) = 0;
};

// The controls of the modeless Building Game dialog, read when OK is pressed.
class BuildGameDialog {
public:
    virtual ~BuildGameDialog() = default;
    virtual int SeasonIndex() const = 0;  // 0 Fall, 1 Spring
    virtual int YearIndex() const = 0;    // year - 1901
};

class Platform {
public:
    virtual ~Platform() = default;

    // A modal message box.
    virtual MessageAnswer MessageBox(const std::string& text, const std::string& caption,
                                     MessageIcon icon, MessageButtons buttons) = 0;
    // The one question at start about games whose changes were left unsaved when the program
    // last stopped: the listing names them; "Recover", "Discard" or "Later" answers, and closing
    // the question is Later. A front end that cannot ask keeps them for later.
    virtual RecoveryAnswer AskRecovery(const std::string& listing) {
        static_cast<void>(listing);
        return RecoveryAnswer::Later;
    }
    // The modal read-only text window (results, situation, help).
    virtual void ShowTextWindow(const std::string& title, const std::string& text) = 0;
    // The Results window: the report as it is kept, and as the window shows it, with why the
    // failed orders failed. A front end without windows shows the report itself.
    virtual void ShowResults(const std::string& report, const std::string& shown) {
        static_cast<void>(shown);
        ShowTextWindow("Results", report);
    }
    // The modal "Which Coast ?" question of the given kind (0 Bulgaria, 1 Saint Petersburg,
    // 2 Spain): 0 when the second-coast button was pressed, 1 otherwise.
    virtual int AskCoast(int kind) = 0;
    // The unit's pop-up at the pointer (Hold, Move..., Supports, Convoys, Delete Order, the last
    // only when the unit has an order): the chosen command id, or 0.
    virtual int TrackContextMenu(bool unitHasOrder) = 0;

    // Repaint everything, erasing the background.
    virtual void InvalidateAll() = 0;
    // Repaint a rectangle of the map without erasing.
    virtual void InvalidateMapRect(const MapRect& rect) = 0;
    // Paint a supply-centre marker at once.
    virtual void PaintCentreMarker(const MapRect& rect, Colour colour) = 0;
    // Write an order number at a map point at once.
    virtual void DrawMoveNumber(int x, int y, int number) = 0;

    virtual bool IsBuildBarVisible() const = 0;
    // Float the Build Bar at its place beside the main window and show or hide it.
    virtual void PlaceAndShowBuildBar(bool show) = 0;

    // The modeless dialogs. The window layer owns them; the view keeps the pointer while the
    // dialog exists and hands it back to Destroy...().
    virtual MovesDialog* CreateMovesDialog() = 0;
    virtual void DestroyMovesDialog(MovesDialog* dialog) = 0;
    virtual BuildGameDialog* CreateBuildGameDialog(int seasonIndex, int yearIndex) = 0;
    virtual void DestroyBuildGameDialog(BuildGameDialog* dialog) = 0;
};

}  // namespace envoy
