// envoy-adjudicate: adjudicates one movement season of a stored game from order lines, or
// enters the answers to the retreats, builds and disbands that follow it, for play by mail and
// for testing. It runs the same entry, adjudication and phase driver as the window.
#include <algorithm>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <vector>

#include "answers.h"
#include "arguments.h"
#include "batch_platform.h"
#include "game/envoy_doc.h"
#include "game/envoy_view.h"
#include "game/rule_set.h"
#include "order_lines.h"

namespace {

constexpr int kDone = 0;
constexpr int kGameRefused = 1;
constexpr int kWrongUsage = 2;

void EnterOrders(envoy::CEnvoyView& view, envoy::batch::BatchPlatform& platform,
                 std::istream& orders) {
    for (const auto& line : envoy::batch::ReadOrderLines(orders)) {
        if (!envoy::batch::IsEnterable(line.text, view)) {
            platform.Report("Line " + std::to_string(line.lineNumber) +
                            " is not an order and was left out: " + line.text);
            continue;
        }
        view.m_entryText = line.text;
        view.AddMoveOrder();
    }
}

// The answers in command-line order, or nothing when an answers file cannot be read.
std::optional<std::vector<envoy::batch::Answer>> CollectAnswers(
    const std::vector<envoy::batch::AnswerSource>& sources) {
    std::vector<envoy::batch::Answer> answers;
    int given = 0;
    for (const auto& source : sources) {
        if (!source.isFile) {
            answers.push_back({"Answer " + std::to_string(++given), source.value});
            continue;
        }
        std::ifstream file(source.value);
        if (!file) {
            std::cerr << source.value << ": cannot be read\n" << envoy::batch::kUsage << '\n';
            return std::nullopt;
        }
        std::ranges::move(envoy::batch::ReadAnswerLines(file), std::back_inserter(answers));
    }
    return answers;
}

}  // namespace

int main(int argc, char** argv) {
    const auto arguments = envoy::batch::ParseArguments(argc, argv);
    if (!arguments) {
        std::cerr << envoy::batch::kUsage << '\n';
        return kWrongUsage;
    }
    std::ifstream ordersFile;
    if (arguments->orders) {
        ordersFile.open(*arguments->orders);
        if (!ordersFile) {
            std::cerr << *arguments->orders << ": cannot be read\n" << envoy::batch::kUsage << '\n';
            return kWrongUsage;
        }
    }
    const auto answers = CollectAnswers(arguments->answers);
    if (!answers) {
        return kWrongUsage;
    }

    envoy::batch::BatchPlatform platform(std::cout, std::cerr);
    envoy::CEnvoyDoc doc(envoy::DataFiles::ForExecutable(argv[0]));
    switch (doc.OnOpenDocument(arguments->game)) {
        case envoy::OpenResult::Ok:
            break;
        case envoy::OpenResult::OpenFailed:
            platform.Report(envoy::kFailedToOpen);
            return kGameRefused;
        case envoy::OpenResult::UnexpectedFormat:
            platform.Report(envoy::kUnexpectedFormat);
            return kGameRefused;
    }
    if (arguments->rules) {
        envoy::SetGameRules(doc, *arguments->rules);
    }
    const bool answering = !answers->empty();
    if (!doc.IsBetweenPhases() && answering) {
        platform.Report("The game is in its movement phase: it takes orders, not answers.");
        return kGameRefused;
    }

    envoy::CEnvoyView view(doc, platform);
    view.OnInitialUpdate();
    if (doc.IsBetweenPhases() && !answering) {
        platform.Report(
            "The game is not in its movement phase: a retreat, build or disband is still to be "
            "entered.");
        platform.Report(envoy::batch::NextPrompt(view));
        return kGameRefused;
    }
    if (answering) {
        if (!envoy::batch::EnterAnswers(view, platform, *answers)) {
            return kGameRefused;
        }
    } else {
        EnterOrders(view, platform, arguments->orders ? ordersFile : std::cin);
        view.Adjudicate();
    }

    if (arguments->out && !doc.OnSaveDocument(*arguments->out)) {
        platform.Report(envoy::kFailedToSave);
        return kGameRefused;
    }
    platform.Report(envoy::batch::NextPrompt(view));
    return kDone;
}
