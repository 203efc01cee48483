/*
 * PlayInconsistencies runs FindInconsistencies over both the working game and the document's game,
 * prefixing each problem with which game it concerns. PlayCheck's out-of-line helpers use these
 * lists to decide whether to stop the program.
 */
#include "play/play_check.h"

#include <cstdio>
#include <cstdlib>

#include "game/consistency.h"
#include "play/envoy_view.h"

namespace envoy {
namespace {

// Each problem is prefixed with the game's name, such as "the document: ", so the two lists stay
// apart once merged.
void AddNamed(std::vector<std::string>& to, const char* game, std::vector<std::string> problems) {
    for (auto& problem : problems) {
        to.push_back(std::string(game) + ": " + std::move(problem));
    }
}

}  // namespace

std::vector<std::string> PlayInconsistencies(const CEnvoyView& view) {
    std::vector<std::string> problems;
    AddNamed(problems, "the game shown", FindInconsistencies(view));
    AddNamed(problems, "the document", FindInconsistencies(view.Document()));
    return problems;
}

bool PlayCheck::DocumentHoldsTogether(const CEnvoyView& view) {
    return FindInconsistencies(view.Document()).empty();
}

void PlayCheck::StopIfBroken(const std::vector<std::string>& problems, const char* operation) {
    if (problems.empty()) {
        return;
    }
    // The operation's name and every problem go to stderr before abort, so the report is seen
    // before the program ends.
    std::fprintf(stderr, "%s broke a game that held together:\n", operation);
    for (const auto& problem : problems) {
        std::fprintf(stderr, "  %s\n", problem.c_str());
    }
    // Abort rather than a returned error: the broken game is not kept running.
    std::abort();
}

}  // namespace envoy
