#pragma once
// Every command of the menus, the tool bar and the Build Bar: its text, accelerator, status-bar
// prompt, tool tip and tool bar image.

#include <span>

namespace envoy::qt {

// Commands of the window layer only.
inline constexpr int kViewToolBar = 59392;
inline constexpr int kViewStatusBar = 59393;
inline constexpr int kViewShowOrders = 59500;
inline constexpr int kFilePrintOrders = 59501;
inline constexpr int kFileExportPicture = 59502;
inline constexpr int kViewOwnerColours = 59503;
inline constexpr int kFilePrintColours = 59504;
inline constexpr int kViewPowers = 59505;
inline constexpr int kOrdersAsText = 59506;
inline constexpr int kEditCopyOrders = 59507;
inline constexpr int kFirstRecentFile = 57616;
inline constexpr int kRecentFileCount = 8;

struct CommandInfo {
    int id = 0;
    const char* text = "";      // menu or button text, with its mnemonic
    const char* shortcut = "";  // empty for none
    const char* prompt = "";    // shown in the status bar while the command is hovered
    const char* toolTip = "";   // empty for none
    int image = -1;             // tool bar image, -1 for none
    bool checkable = false;
};

std::span<const CommandInfo> Commands();
const CommandInfo* FindCommand(int id);

// Commands whose state the view decides at idle time; the rest are the window layer's.
bool IsViewCommand(int id);

}  // namespace envoy::qt
