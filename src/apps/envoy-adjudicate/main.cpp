// envoy-adjudicate: adjudicates one movement season of a stored game from order lines, or
// enters the answers to the retreats, builds and disbands that follow it, for play by mail and
// for testing. It runs the same entry, adjudication and phase driver as the window, keeps the
// game's history in the games it writes, and prints that history as the game's record.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <variant>
#include <vector>

#include "answers.h"
#include "arguments.h"
#include "batch_platform.h"
#include "game/left_out.h"
#include "game/order_line.h"
#include "game/rule_set.h"
#include "history/history_record.h"
#include "order_lines.h"
#include "play/envoy_doc.h"
#include "play/envoy_view.h"
#include "play/game_play.h"
#include "quoting.h"
#include "repeated_refusals.h"
#include "rules/rules.h"

namespace {

namespace fs = std::filesystem;

constexpr int kDone = 0;
constexpr int kGameRefused = 1;
constexpr int kWrongUsage = 2;

constexpr const char* kNotAnOrderReason = "not an order";
constexpr const char* kForeignUnitReason = "an order for another power's unit";

// Orders and answers come from a file or a pipe; a folder or a device never ends a line.
bool IsTextSource(const std::string& path) {
    std::error_code ec;
    const auto status = fs::status(path, ec);
    return !ec && (fs::is_regular_file(status) || fs::is_fifo(status));
}

bool SameFile(const std::string& a, const std::string& b) {
    std::error_code ec;
    return fs::equivalent(a, b, ec) ||
           fs::absolute(a, ec).lexically_normal() == fs::absolute(b, ec).lexically_normal();
}

int CannotBeRead(const std::string& name) {
    std::cerr << name << ": cannot be read\n" << envoy::batch::kUsage << '\n';
    return kWrongUsage;
}

// Says why a line was left out, the first few times for each reason.
void LeaveOut(envoy::batch::BatchPlatform& platform, envoy::batch::RepeatedRefusals& refusals,
              const envoy::batch::OrderLine& line, const envoy::batch::ReadOrder& read) {
    using enum envoy::batch::ReadOrder::Kind;
    const bool foreign = read.kind == kForeign;
    if (!refusals.Show(foreign ? kForeignUnitReason : kNotAnOrderReason)) {
        return;
    }
    const std::string reason = read.reason.empty() ? "" : " (" + read.reason + ")";
    platform.Report("Line " + std::to_string(line.lineNumber) +
                    (foreign ? " is illegal, and its unit holds unless its own power orders it"
                             : " is not an order and was left out") +
                    reason + ": " + envoy::batch::Quote(line.text, line.cut));
}

// Enters the order; a refusal is told as the program tells it.
void Enter(envoy::GamePlay& play, envoy::batch::BatchPlatform& platform,
           const envoy::Order& order) {
    if (const auto result = play.EnterOrder(order); !result.Accepted()) {
        platform.Tell(result.message);
    }
}

// Enters each order line as it is read. False when the input cannot be read to its end.
bool EnterOrders(envoy::CEnvoyView& view, envoy::batch::BatchPlatform& platform,
                 std::istream& orders) {
    using enum envoy::batch::ReadOrder::Kind;
    envoy::GamePlay play(view);
    envoy::batch::RepeatedRefusals refusals;
    platform.CountRepeats(&refusals);
    envoy::batch::LineReader reader(orders);
    envoy::batch::OrdersFileReader notation;
    // The standard rules read "Yor - Yor" as the move it says (it holds, and a support of it is
    // void); the classic rules, as the clicks it names (a hold).
    const bool asWritten = view.PlayedRules().TakesMoveInPlaceAsWritten();
    const bool standard = envoy::GameRules(view.Document()) == envoy::RuleSet::kStandard;
    std::vector<int> foreignUnits;
    while (const auto line = reader.Next()) {
        const auto read = line->cut ? envoy::batch::ReadOrder{}
                                    : notation.Read(line->text, view, asWritten, standard);
        if (read.kind == kOrder) {
            Enter(play, platform, read.order);
        } else if (read.kind != kHeader) {
            LeaveOut(platform, refusals, *line, read);
        }
        if (read.kind == kForeign) {
            foreignUnits.push_back(read.unit);
        }
    }
    // An order for another power's unit is no order of it: the unit holds unless its own
    // power ordered it, wherever in the file that came.
    for (const int unit : foreignUnits) {
        const auto first = view.m_orders.begin() + 1;
        if (std::none_of(first, first + view.m_orderCount,
                         [unit](const envoy::OrderRecord& o) { return o.unitProvince == unit; })) {
            Enter(play, platform, {.province = unit});
        }
    }
    platform.CountRepeats(nullptr);
    for (const auto& summary : refusals.Summary()) {
        platform.Report(summary);
    }
    return !reader.Failed();
}

// Enters the order lines of the file, or of standard input when none is named, adjudicates
// them and prints the results report: the exit status.
int AdjudicateOrders(envoy::CEnvoyView& view, envoy::batch::BatchPlatform& platform,
                     const envoy::batch::Arguments& arguments, std::istream& ordersFile) {
    const auto& ordersName = arguments.orders;
    // Standard input hides its read errors from the stream; its C file keeps them.
    if (!EnterOrders(view, platform, ordersName ? ordersFile : std::cin) ||
        (!ordersName && std::ferror(stdin))) {
        return CannotBeRead(ordersName.value_or("standard input"));
    }
    if (arguments.playersFormat) {
        platform.WriteOrdersAsPlayers(view, view.Document().EnteredOrders());
    }
    envoy::GamePlay(view).Adjudicate();
    // A report that reached no one must not pass for a season adjudicated.
    if (!std::cout.flush()) {
        platform.Report("The results report cannot be written.");
        return kGameRefused;
    }
    return kDone;
}

// The answers in command-line order, or the name of an answers file that cannot be read.
struct CollectedAnswers {
    std::vector<envoy::batch::Answer> answers;
    std::optional<std::string> unreadable;
};

CollectedAnswers CollectAnswers(const std::vector<envoy::batch::AnswerSource>& sources) {
    CollectedAnswers collected;
    int given = 0;
    for (const auto& source : sources) {
        if (!source.isFile) {
            collected.answers.push_back({"Answer " + std::to_string(++given), source.value});
            continue;
        }
        std::ifstream file;
        if (IsTextSource(source.value)) {
            file.open(source.value, std::ios::binary);
        }
        auto lines = file.is_open() ? envoy::batch::ReadAnswerLines(file) : std::nullopt;
        if (!lines) {
            collected.unreadable = source.value;
            return collected;
        }
        std::ranges::move(*lines, std::back_inserter(collected.answers));
    }
    return collected;
}

// The saved game must not replace the text it was made from.
bool OverwritesInput(const envoy::batch::Arguments& arguments) {
    const auto& out = arguments.out;
    return out && ((arguments.orders && SameFile(*out, *arguments.orders)) ||
                   std::ranges::any_of(arguments.answers, [&](const envoy::batch::AnswerSource& a) {
                       return a.isFile && SameFile(*out, a.value);
                   }));
}

// Opens the game; false after a message naming it when it cannot be.
bool OpenGame(envoy::CEnvoyDoc& doc, const std::string& game,
              envoy::batch::BatchPlatform& platform) {
    switch (doc.OnOpenDocument(game)) {
        case envoy::OpenResult::Ok:
            return true;
        case envoy::OpenResult::OpenFailed:
            platform.Report(envoy::FileMessage(envoy::kFailedToOpen, game));
            return false;
        case envoy::OpenResult::UnexpectedFormat:
            break;
    }
    platform.Report(envoy::FileMessage(envoy::kUnexpectedFormat, game));
    return false;
}

// Saves the game at `out` while that is still the file `found` describes (no file: while
// there is none); false after a message otherwise.
bool SaveGame(envoy::CEnvoyView& view, const std::string& out, const envoy::FileStamp& found,
              envoy::batch::BatchPlatform& platform) {
    const auto saved = envoy::GamePlay(view).Save(out, found);
    if (saved.kind == envoy::PlayResult::Kind::kQuestion) {
        platform.Report(out +
                        ": changed by another program since this run began; the game was not "
                        "saved. Run it again on the game as it is now.");
        return false;
    }
    if (!saved.Accepted()) {
        platform.Report(saved.message);
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    envoy::ReserveStandardDescriptors();
    envoy::IgnoreFileSizeSignal();
    const auto parsed = envoy::batch::ParseArguments(argc, argv);
    if (const auto* error = std::get_if<envoy::batch::UsageError>(&parsed)) {
        std::cerr << error->reason << (error->reason.empty() ? "" : "\n") << envoy::batch::kUsage
                  << '\n';
        return kWrongUsage;
    }
    const auto* arguments = &std::get<envoy::batch::Arguments>(parsed);
    if (OverwritesInput(*arguments)) {
        std::cerr << *arguments->out << ": is an input of this call, not a place for the game\n"
                  << envoy::batch::kUsage << '\n';
        return kWrongUsage;
    }
    std::ifstream ordersFile;
    if (arguments->orders) {
        if (IsTextSource(*arguments->orders)) {
            ordersFile.open(*arguments->orders, std::ios::binary);
        }
        if (!ordersFile.is_open()) {
            return CannotBeRead(*arguments->orders);
        }
    }
    const auto collected = CollectAnswers(arguments->answers);
    if (collected.unreadable) {
        return CannotBeRead(*collected.unreadable);
    }
    const auto& answers = collected.answers;

    envoy::batch::BatchPlatform platform(std::cout, std::cerr);
    // Looked at before the game is read: a game that another run saves there meanwhile was
    // made without this run's season, and is not replaced by a game without that run's.
    const auto outFound = arguments->out ? envoy::StampOf(*arguments->out) : envoy::FileStamp{};
    envoy::CEnvoyDoc doc(envoy::DataFiles::ForRunningProgram(argv[0]));
    if (!OpenGame(doc, arguments->game, platform)) {
        return kGameRefused;
    }
    if (const auto notice = envoy::LeftOutNotice(doc.LeftOutOnOpen()); !notice.empty()) {
        platform.Report(notice);
    }
    if (arguments->record) {
        if (!(std::cout << envoy::RecordText(doc.History(), doc) << std::flush)) {
            platform.Report("The record cannot be written.");
            return kGameRefused;
        }
        return doc.HistoryDamaged() ? kGameRefused : kDone;
    }
    if (arguments->rules) {
        envoy::SetGameRules(doc, *arguments->rules);
    }
    // --answers always means answering, even when its file holds no answer.
    const bool answering = !arguments->answers.empty();
    if (!doc.IsBetweenPhases() && answering) {
        platform.Report("The game is in its movement phase: it takes orders, not answers.");
        return kGameRefused;
    }

    envoy::CEnvoyView view(doc, platform);
    view.OnInitialUpdate();
    if (doc.IsBetweenPhases() && !answering) {
        platform.Report(envoy::kNotInMovement);
        platform.Report(envoy::batch::NextPrompt(view));
        return kGameRefused;
    }
    if (answering && !envoy::batch::EnterAnswers(view, platform, answers)) {
        return kGameRefused;
    }
    if (!answering) {
        if (const int status = AdjudicateOrders(view, platform, *arguments, ordersFile);
            status != kDone) {
            return status;
        }
    }

    if (arguments->out && !SaveGame(view, *arguments->out, outFound, platform)) {
        return kGameRefused;
    }
    platform.Report(envoy::batch::NextPrompt(view));
    return kDone;
}
