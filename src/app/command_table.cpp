/*
 * Builds the program's one list of commands, each with its menu text, shortcut, status prompt and,
 * for tool bar commands, a picture index. The fixed entries come first, and one entry per Build
 * Bar id is appended, named from power and piece. Commands builds the list once and lends it out
 * as a span; FindCommand looks an id up in it, and IsViewCommand tests an id against a fixed set.
 */
#include "app/command_table.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "game/command_ids.h"
#include "game/game_state.h"

namespace envoy::qt {
namespace {

namespace C = envoy::Command;

// The number after the short name runs 0 to 11 in the order of ToolBarImage's pictures, from the
// page for New to the question mark for About, and is -1 where a command has no picture. The
// trailing true is set on the on-off view and print choices, on Fast Entry and, below, on every
// Build Bar button.
constexpr std::array kFixedCommands = {
    CommandInfo{C::kNew, "&New", "Ctrl+N", "Start a new game", "New", 0},
    CommandInfo{C::kOpen, "&Open..", "Ctrl+O", "Open an existing game", "Open", 1},
    CommandInfo{C::kBuild, "&Build...", "Ctrl+B", "Builds an existing game", "Build", 2},
    CommandInfo{C::kModify, "&Modify...", "Ctrl+M", "Modify current game"},
    CommandInfo{C::kSave, "&Save", "Ctrl+S", "Save current game", "Save", 3},
    CommandInfo{C::kSaveAs, "Save &As...", "", "Save current game with a new name"},
    CommandInfo{C::kPrint, "&Print...", "", "Print the map"},
    CommandInfo{C::kPrintPreview, "Print Pre&view", "", "Show the map as it will be printed"},
    CommandInfo{kFilePrintOrders, "Print o&rders", "", "Print the orders on the map as well", "",
                -1, true},
    CommandInfo{kFilePrintColours, "Print owners' co&lours", "",
                "Print the land in its owners' colours instead of the plain map", "", -1, true},
    CommandInfo{kFileExportPicture, "&Export Picture...", "",
                "Save the map as it is shown as a picture, to post a turn"},
    CommandInfo{C::kExit, "E&xit", "", "Quit Envoy; asks whether to save the game"},
    CommandInfo{kViewToolBar, "&Toolbar", "", "Show or hide the toolbar", "", -1, true},
    CommandInfo{kViewStatusBar, "&Status Bar", "", "Show or hide the status bar", "", -1, true},
    CommandInfo{C::kBuildBar, "&Build Bar", "", "Show or hide the build bar", "", -1, true},
    CommandInfo{kViewShowOrders, "Show &Orders", "", "Show or hide the orders drawn on the map", "",
                -1, true},
    CommandInfo{kViewOwnerColours, "&Colour by Owner", "", "Shade each power's land in its colour",
                "", -1, true},
    CommandInfo{kViewPowers, "&Powers", "",
                "Show or hide the powers' centres, units and orders beside the map", "", -1, true},
    CommandInfo{C::kSupports, "&Supports", "", "Supports", "Supports", 4},
    CommandInfo{C::kConvoys, "&Convoys", "", "Convoys", "Convoys", 5},
    CommandInfo{C::kEnter, "&Enter", "", "Enter current move", "Enter", 6},
    CommandInfo{C::kReset, "&Reset", "", "Reset current move", "Reset", 7},
    CommandInfo{C::kBack, "&Back", "Ctrl+Z", "Go Back", "Back", 8},
    CommandInfo{C::kForward, "&Forward", "Ctrl+Shift+Z", "Go Forward", "Forward", 9},
    CommandInfo{kOrdersAsText, "Enter Orders as &Text\u2026", "",
                "Paste or type orders in Envoy's lines or as players write them"},
    CommandInfo{kEditCopyOrders, "&Copy Orders", "",
                "Put the season's orders on the clipboard as players write them, by power"},
    CommandInfo{C::kGameRecord, "&Game Record", "",
                "List the steps of the game, go to one, save the record"},
    CommandInfo{C::kResults, "Resu&lts", "", "Displays current situation of the game"},
    CommandInfo{C::kFastEntry, "Fast Entr&y", "", "Fast Entry", "Fast Entry", 10, true},
    CommandInfo{C::kHelp, "&Help ...", "", "Help"},
    CommandInfo{C::kRules, "&Rules...", "", "The Rules of the game of Statecraft"},
    CommandInfo{C::kAbout, "&About Envoy...", "", "Display program information", "About", 11},
};

// The Build Bar buttons are named after their power and piece: "Turkish Army" and so on.
struct BuildBarNames {
    // One name per Build Bar id, from the first army button to the last button.
    std::array<std::string, C::kLastBuildBarButton - C::kFirstArmyButton + 1> names;
    BuildBarNames() {
        static constexpr std::array<const char*, kPowerCount> kAdjectives = {
            "Turkish", "Russian", "Italian", "German", "French", "English", "Austrian"};
        static constexpr std::array<const char*, 3> kPieces = {"Army", "Fleet", "SC"};
        for (std::size_t i = 0; i < names.size(); ++i) {
            // Ids run through all armies, then all fleets, then all centres, each in the power
            // order above: index 8 gives Russian Fleet and index 14 gives Turkish SC.
            names[i] = std::string(kAdjectives[i % kPowerCount]) + " " + kPieces[i / kPowerCount];
        }
    }
};

std::vector<CommandInfo> MakeCommands() {
    // Static so the strings live as long as the command list, whose entries keep the c_str()
    // pointers.
    static const BuildBarNames kNames;
    std::vector<CommandInfo> commands(kFixedCommands.begin(), kFixedCommands.end());
    for (int id = C::kFirstArmyButton; id <= C::kLastBuildBarButton; ++id) {
        const char* name = kNames.names[static_cast<std::size_t>(id - C::kFirstArmyButton)].c_str();
        commands.push_back({id, name, "", name, name, -1, true});
    }
    return commands;
}

}  // namespace

std::span<const CommandInfo> Commands() {
    // Built on the first call; the span views the static vector, so it stays valid for the rest of
    // the program.
    static const std::vector<CommandInfo> kCommands = MakeCommands();
    return kCommands;
}

// A linear search; an unknown id gives nullptr.
const CommandInfo* FindCommand(int id) {
    const auto commands = Commands();
    const auto found = std::find_if(commands.begin(), commands.end(),
                                    [id](const CommandInfo& c) { return c.id == id; });
    return found == commands.end() ? nullptr : &*found;
}

bool IsViewCommand(int id) {
    static constexpr std::array kViewCommands = {
        C::kSupports,  C::kConvoys, C::kEnter,  C::kReset, C::kBack,  C::kForward,   C::kResults,
        C::kFastEntry, C::kBuild,   C::kModify, C::kHelp,  C::kRules, C::kGameRecord};
    // True for every Build Bar button and for the thirteen ids listed; commands such as kNew,
    // kSave and kExit give false.
    return C::IsBuildBarButton(id) ||
           std::find(kViewCommands.begin(), kViewCommands.end(), id) != kViewCommands.end();
}

}  // namespace envoy::qt
