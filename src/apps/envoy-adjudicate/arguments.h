#pragma once
// The command line of envoy-adjudicate: a game, and either the order lines of its movement
// season or the answers to its pending prompts.

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "game/rule_set.h"

namespace envoy::batch {

inline constexpr const char* kUsage =
    "usage: envoy-adjudicate [--rules classic|standard] [--out NEW.stc] GAME.stc [ORDERS.txt]\n"
    "       envoy-adjudicate [--rules classic|standard] [--answer ANSWER]... [--answers FILE]\n"
    "                        [--out NEW.stc] GAME.stc\n"
    "       envoy-adjudicate --record GAME.stc";

// One --answer (the answer itself) or one --answers (a file of answers), in command-line order.
struct AnswerSource {
    bool isFile = false;
    std::string value;
};

struct Arguments {
    std::string game;
    std::optional<std::string> orders;
    std::optional<std::string> out;
    std::vector<AnswerSource> answers;
    bool record = false;           // print the game's record instead
    std::optional<RuleSet> rules;  // overrides the rule set the game was saved with
    bool playersFormat = false;    // the results report's orders in the players' notation
};

// A command line that is not one of the usage forms, and why when the usage alone does not
// say it.
struct UsageError {
    std::string reason;
};

std::variant<Arguments, UsageError> ParseArguments(int argc, char** argv);

}  // namespace envoy::batch
