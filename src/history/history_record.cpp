/*
 * Builds the plain-text record of the whole history: a heading for each run of steps sharing a
 * season, then each adjudication's orders and results report, each other step's stored
 * description, and the season a step advanced to. RecordText walks the steps in order, counting
 * them to fetch the position before each step from the history. AdjudicationText re-reads each
 * order line against that position so it can be written in the players' notation, keeping the line
 * as entered whenever that reading fails.
 */
#include "history/history_record.h"

#include "game/order_line.h"
#include "game/players_notation.h"
#include "game/position.h"
#include "history/step_description.h"

namespace envoy {
namespace {

constexpr const char* kNewLine = "\r\n";

std::string Heading(const std::string& season) {
    // The underline matches the name's length: "Spring 1901" gets 11 '=' signs.
    return season + kNewLine + std::string(season.size(), '=') + kNewLine;
}

// An order line of the season in the players' notation, with what the line does not say; as
// it was entered when the position before it cannot be read.
std::string PlayersOrder(const std::string& line, const OrderDetails& details,
                         const std::optional<GameState>& before) {
    if (!before) {
        return line;
    }
    const auto reading = ReadOrderLine(line, *before);
    // A line the position does not accept is written back as it was entered.
    return reading.Accepted() ? FormatPlayersOrder(WithDetails(reading.order, details), *before)
                              : line;
}

std::string AdjudicationText(const HistoryStep& step, const std::optional<GameState>& before) {
    std::string text = std::string("Orders:") + kNewLine;
    for (std::size_t i = 0; i < step.orders.size(); ++i) {
        // Details shorter than the orders leave the remaining lines with empty details.
        const auto details = i < step.details.size() ? step.details[i] : OrderDetails{};
        text += "  " + PlayersOrder(step.orders[i], details, before) + kNewLine;
    }
    if (step.orders.empty()) {
        text += std::string("  (none)") + kNewLine;
    }
    return text + kNewLine + "Results:" + kNewLine + step.report + kNewLine;
}

}  // namespace

std::string RecordText(const GameHistory& history, const GameState& map) {
    std::string text;
    const std::string* season = nullptr;
    int position = 0;  // before the step
    for (const auto& step : history.Steps()) {
        // A heading starts only when the season text changes, and every heading but the first gets
        // a blank line before it.
        if (season == nullptr || *season != step.season) {
            text += (season == nullptr ? "" : kNewLine) + Heading(step.season);
            season = &step.season;
        }
        if (step.kind == StepKind::Adjudication) {
            text += AdjudicationText(step, ReadPosition(history.PositionAt(position), map));
        } else {
            text += step.what + kNewLine;
        }
        if (!step.advancedTo.empty()) {
            text += step.advancedTo + " begins" + kNewLine;
        }
        ++position;
    }
    // An empty history replaces whatever was built with a single sentence.
    if (history.Empty()) {
        text = std::string("No steps have been taken in this game.") + kNewLine;
    }
    return text;
}

}  // namespace envoy
