#include "history/history_record.h"

#include "history/step_description.h"

namespace envoy {
namespace {

constexpr const char* kNewLine = "\r\n";

std::string Heading(const std::string& season) {
    return season + kNewLine + std::string(season.size(), '=') + kNewLine;
}

std::string AdjudicationText(const HistoryStep& step) {
    std::string text = std::string("Orders:") + kNewLine;
    for (const auto& line : step.orders) {
        text += "  " + line + kNewLine;
    }
    if (step.orders.empty()) {
        text += std::string("  (none)") + kNewLine;
    }
    return text + kNewLine + "Results:" + kNewLine + step.report + kNewLine;
}

}  // namespace

std::string RecordText(const GameHistory& history) {
    std::string text;
    const std::string* season = nullptr;
    for (const auto& step : history.Steps()) {
        if (season == nullptr || *season != step.season) {
            text += (season == nullptr ? "" : kNewLine) + Heading(step.season);
            season = &step.season;
        }
        if (step.kind == StepKind::Adjudication) {
            text += AdjudicationText(step);
        } else {
            text += step.what + kNewLine;
        }
        if (!step.advancedTo.empty()) {
            text += step.advancedTo + " begins" + kNewLine;
        }
    }
    if (history.Empty()) {
        text = std::string("No steps have been taken in this game.") + kNewLine;
    }
    return text;
}

}  // namespace envoy
