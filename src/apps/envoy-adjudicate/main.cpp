// envoy-adjudicate: adjudicates one movement season of a stored game from order lines, for
// play by mail and for testing. It runs the same order entry and adjudication as the window.
#include <fstream>
#include <iostream>
#include <optional>
#include <string_view>

#include "batch_platform.h"
#include "game/envoy_doc.h"
#include "game/envoy_view.h"
#include "order_lines.h"

namespace {

constexpr int kAdjudicated = 0;
constexpr int kGameRefused = 1;
constexpr int kWrongUsage = 2;

constexpr const char* kUsage = "usage: envoy-adjudicate [--out NEW.stc] GAME.stc [ORDERS.txt]";

struct Arguments {
    std::string game;
    std::optional<std::string> orders;
    std::optional<std::string> out;
};

std::optional<Arguments> ParseArguments(int argc, char** argv) {
    Arguments arguments;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--out" && i + 1 < argc && !arguments.out) {
            arguments.out = argv[++i];
        } else if (argument.starts_with("-") || files.size() == 2) {
            return std::nullopt;
        } else {
            files.emplace_back(argument);
        }
    }
    if (files.empty()) {
        return std::nullopt;
    }
    arguments.game = files[0];
    if (files.size() == 2) {
        arguments.orders = files[1];
    }
    return arguments;
}

}  // namespace

int main(int argc, char** argv) {
    const auto arguments = ParseArguments(argc, argv);
    if (!arguments) {
        std::cerr << kUsage << '\n';
        return kWrongUsage;
    }
    std::ifstream ordersFile;
    if (arguments->orders) {
        ordersFile.open(*arguments->orders);
        if (!ordersFile) {
            std::cerr << *arguments->orders << ": cannot be read\n" << kUsage << '\n';
            return kWrongUsage;
        }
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
    if (doc.IsBetweenPhases()) {
        platform.Report(
            "The game is not in its movement phase: a retreat, build or disband is still to be "
            "entered.");
        return kGameRefused;
    }

    envoy::CEnvoyView view(doc, platform);
    view.OnInitialUpdate();
    std::istream& orders = arguments->orders ? ordersFile : std::cin;
    for (const auto& line : envoy::batch::ReadOrderLines(orders)) {
        if (!envoy::batch::IsEnterable(line.text, view)) {
            platform.Report("Line " + std::to_string(line.lineNumber) +
                            " is not an order and was left out: " + line.text);
            continue;
        }
        view.m_entryText = line.text;
        view.AddMoveOrder();
    }
    view.Adjudicate();

    if (arguments->out && !doc.OnSaveDocument(*arguments->out)) {
        platform.Report(envoy::kFailedToSave);
        return kGameRefused;
    }
    return kAdjudicated;
}
