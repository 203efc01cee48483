#pragma once
// Runs one of the entry commands (Supports, Convoys, Enter, Reset, the unit's pop-up menu's and
// the prompt banner's answers) on behalf of something other than the menus: the context menu,
// the banner and the keyboard. Like a menu, it refuses a command that is
// disabled at this moment, so every path obeys the same enabling rules.

namespace envoy {

class CEnvoyView;

// True when the command was enabled and has run.
bool RunEntryCommand(CEnvoyView& view, int id);

}  // namespace envoy
