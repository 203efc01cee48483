/*
 * Turns the command line into Arguments, or into a UsageError carrying a reason only for an
 * unknown rule set or format. Once-only flags (--record, --out, --answers, --rules, --format) are
 * taken at their first appearance. A repeat of one, or a flag with no value after it, reaches the
 * "-" branch and becomes a bare usage error. Only --answer may repeat. Up to two plain arguments
 * are kept: the game first, the orders second. The checks after the loop then refuse combinations
 * that match no usage form.
 */
#include "arguments.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "quoting.h"

namespace envoy::batch {
namespace {

// The rules as the menu names them ("Standard") are the rules the tool names ("standard").
std::optional<RuleSet> RulesNamed(std::string_view value) {
    std::string name(value);
    // Lowercases each byte, so "Standard" and "STANDARD" both look up "standard". The unsigned
    // char parameter keeps std::tolower from receiving a negative value.
    std::ranges::transform(name, name.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return RuleSetNamed(name);
}

}  // namespace

std::variant<Arguments, UsageError> ParseArguments(int argc, char** argv) {
    Arguments arguments;
    std::vector<std::string> files;
    bool answersFileNamed = false;
    bool formatNamed = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        // A flag in the last place has no value. It then falls through to the "-" branch and
        // becomes a usage error.
        const bool hasValue = i + 1 < argc;
        if (argument == "--record" && !arguments.record) {
            arguments.record = true;
        } else if (argument == "--out" && hasValue && !arguments.out) {
            arguments.out = argv[++i];
        } else if (argument == "--answer" && hasValue) {
            arguments.answers.push_back({false, argv[++i]});
        } else if (argument == "--answers" && hasValue && !answersFileNamed) {
            answersFileNamed = true;
            arguments.answers.push_back({true, argv[++i]});
        } else if (argument == "--rules" && hasValue && !arguments.rules) {
            const std::string_view value = argv[++i];
            arguments.rules = RulesNamed(value);
            if (!arguments.rules) {
                return UsageError{"--rules " + Quote(value) +
                                  ": no such rules; the rules are classic and standard"};
            }
        } else if (argument == "--format" && hasValue && !formatNamed) {
            formatNamed = true;
            const std::string_view value = argv[++i];
            if (value != "envoy" && value != "players") {
                return UsageError{"--format " + Quote(value) +
                                  ": no such format; the formats are envoy and players"};
            }
            arguments.playersFormat = value == "players";
        } else if (argument.starts_with("-") || files.size() == 2) {
            return UsageError{};
        } else {
            files.emplace_back(argument);
        }
    }
    // Orders and answers belong to different phases: one call never carries both.
    if (files.empty() || (files.size() == 2 && !arguments.answers.empty())) {
        return UsageError{};
    }
    // The record is read from one game and changes nothing.
    if (arguments.record && (files.size() != 1 || arguments.out || !arguments.answers.empty())) {
        return UsageError{};
    }
    // The check above guarantees at least one file here.
    arguments.game = files[0];
    if (files.size() == 2) {
        arguments.orders = files[1];
    }
    return arguments;
}

}  // namespace envoy::batch
