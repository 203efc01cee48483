/*
 * Names each lost part in a fixed order (history, rules choice, retreats answered, land holders,
 * entered orders, later data) and joins them into one sentence. It then adds a sentence for the
 * unread rest of the file and one saying the game opens under Classic rules.
 */
#include "game/left_out.h"

#include <vector>

namespace envoy {
namespace {

// Puts commas between parts and "and" before the last: {a, b, c} gives "a, b and c", and a single
// part stands alone.
std::string Joined(const std::vector<std::string>& parts) {
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) {
            text += i + 1 == parts.size() ? " and " : ", ";
        }
        text += parts[i];
    }
    return text;
}

}  // namespace

std::string LeftOutNotice(const LeftOut& lost) {
    std::vector<std::string> parts;
    if (lost.history) {
        parts.emplace_back("history");
    }
    if (lost.rules) {
        parts.emplace_back("rules choice");
    }
    if (lost.arrivals) {
        parts.emplace_back("record of the retreats answered so far");
    }
    if (lost.holders) {
        parts.emplace_back("record of who last held the land");
    }
    if (lost.orders) {
        parts.emplace_back("entered orders");
    }
    if (lost.laterData) {
        parts.emplace_back("data of a later Envoy");
    }
    std::string text;
    if (!parts.empty()) {
        // "entered orders" reads as plural, so even alone it takes "were".
        const bool plural = parts.size() > 1 || lost.orders;
        text = "The game's " + Joined(parts) + " could not be read and " +
               (plural ? "were" : "was") + " left out.";
    }
    if (lost.unnamed) {
        text += parts.empty() ? "What the game file keeps after the game could not be read and "
                                "was left out."
                              : " So was the rest of what the file keeps after the game.";
    }
    if (lost.opensClassic) {
        text += " The game opens under the Classic rules: choose Actions > Rules to change them.";
    }
    return text;
}

}  // namespace envoy
