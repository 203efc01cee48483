#include "arguments.h"

#include <string_view>

namespace envoy::batch {

std::optional<Arguments> ParseArguments(int argc, char** argv) {
    Arguments arguments;
    std::vector<std::string> files;
    bool answersFileNamed = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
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
            arguments.rules = RuleSetNamed(argv[++i]);
            if (!arguments.rules) {
                return std::nullopt;
            }
        } else if (argument.starts_with("-") || files.size() == 2) {
            return std::nullopt;
        } else {
            files.emplace_back(argument);
        }
    }
    // Orders and answers belong to different phases: one call never carries both.
    if (files.empty() || (files.size() == 2 && !arguments.answers.empty())) {
        return std::nullopt;
    }
    // The record is read from one game and changes nothing.
    if (arguments.record && (files.size() != 1 || arguments.out || !arguments.answers.empty())) {
        return std::nullopt;
    }
    arguments.game = files[0];
    if (files.size() == 2) {
        arguments.orders = files[1];
    }
    return arguments;
}

}  // namespace envoy::batch
