#pragma once
// What a game was opened without because the block after it was damaged, and the notice that
// tells the user so. The game itself always opens.

#include <string>

namespace envoy {

struct LeftOut {
    bool history = false;
    bool rules = false;      // the section of the rules choice
    bool arrivals = false;   // where this retreat phase's answered retreats went
    bool holders = false;    // who last held the land without centres
    bool orders = false;     // the orders entered this season and not yet adjudicated
    bool laterData = false;  // sections of a later Envoy
    bool unnamed = false;    // bytes that could not be read far enough to tell what they held
    // The rules choice was lost, or may have been among the unnamed bytes: the game is played
    // by the classic rules until the user chooses others.
    bool opensClassic = false;
    bool Any() const {
        return history || rules || arrivals || holders || orders || laterData || unnamed;
    }
    bool operator==(const LeftOut&) const = default;
};

// One or two sentences for the status bar; empty when nothing was left out. A lost history alone
// is "The game's history could not be read and was left out."
std::string LeftOutNotice(const LeftOut& lost);

}  // namespace envoy
