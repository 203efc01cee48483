#pragma once
// The answers to the prompts that follow a movement season (retreats, builds, disbands), each
// entered as the operation of play it names, so that a game master can play the phases without
// the window.
//
// An answer is a province abbreviation ("Tyr"); for a build "A " or "F " in front chooses the
// builder's Army or Fleet ("F Ank"); a fleet's coast in a two-coast province may follow
// ("F StP/sc", "Bul/ec", "Spa/nc"), else a coast question takes the first coast as a closed
// dialog does. "disband" gives up a retreat and "none" a build.

#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "batch_platform.h"
#include "play/envoy_view.h"

namespace envoy::batch {

struct Answer {
    std::string origin;  // how messages name it: "Answer 2" (command line) or "Line 5" (file)
    std::string text;
    bool cut = false;  // the line of a file went on beyond the text kept
};

// The answers of an answers file: one a line, blank lines and # lines left out. Nothing when
// the file cannot be read.
std::optional<std::vector<Answer>> ReadAnswerLines(std::istream& in);

// Enters the answers in order. At the first answer that does not fit the prompt, is refused by
// the program or is left over once nothing is owed, reports why and returns false; the view
// then holds a half-answered game that must not be saved.
bool EnterAnswers(CEnvoyView& view, BatchPlatform& platform, const std::vector<Answer>& answers);

// What is owed next: "Next: " with the entry mode and its prompt, or with the new season once
// the phases are over ("Next: GETRETR Unit in Ser retreats to", "Next: ENENVOY Spring 1902").
std::string NextPrompt(const CEnvoyView& view);

}  // namespace envoy::batch
