#pragma once
// One step of the game's history: what happened at a store point and the position after it.

#include <cstdint>
#include <string>
#include <vector>

#include "game/order_failure.h"
#include "game/records.h"

namespace envoy {

enum class StepKind : std::int32_t { Adjudication = 1, Retreat, Disband, Build, Advance, Edit };

struct HistoryStep {
    StepKind kind = StepKind::Adjudication;
    std::string season;                  // the season the step belongs to: "Spring 1901"
    std::string what;                    // "Spring 1901 adjudicated", "Russia built F StP/nc"
    std::vector<std::uint8_t> position;  // after the step, as WritePosition writes it
    std::vector<std::string> orders;     // an adjudication's order lines as they were entered
    // What those lines do not say (a coast, a convoy asked for, the power), one for each line;
    // empty when they say everything. Back enters the lines again with them.
    std::vector<OrderDetails> details;
    std::string report;       // an adjudication's results report
    SeasonFailures failures;  // why its failed orders failed, where known
    std::string advancedTo;   // the season the game moved on to with this step, if any
    bool operator==(const HistoryStep&) const = default;
};

// A step's details are kept beside its lines, all of them or none.
inline bool HasDetails(const HistoryStep& step) {
    return !step.details.empty() && step.details.size() == step.orders.size();
}

// What an adjudication adds to its step.
struct AdjudicationRecord {
    std::vector<std::string> orders;    // as entered, before the holds the adjudication adds
    std::vector<OrderDetails> details;  // beside them, or empty (see HistoryStep)
    std::string report;
    SeasonFailures failures;
};

// A step described at a store point before the working game is copied into the document, while
// the document still holds the position the step leaves.
struct PendingHistoryStep {
    HistoryStep step;                 // all but the position after it
    std::vector<std::uint8_t> start;  // the position before, when the step starts the history
    bool amendsLastStep = false;      // the season's advance, folded into the step that made it due
};

}  // namespace envoy
