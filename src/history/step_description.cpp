/*
 * Turns steps into words. DescribeStep compares the game before and after a step; for retreats,
 * builds and disbands it finds the changed unit by scanning provinces in number order for one
 * whose occupancy changed. The stored text is later shown by StepListText in the Game Record's
 * list and, through StepObject, in the Back and Forward prompts.
 */
#include "history/step_description.h"

#include <algorithm>

#include "map/coast_of.h"

namespace envoy {
namespace {

std::string UnitAt(const GameState& game, int province) {
    const auto& record = game.m_provinces[province];
    // CoastSuffix adds "/nc", "/ec" or "/sc" only for a fleet in a two-coast province.
    return std::string(record.unitType == kFleet ? "F " : "A ") + record.abbrev +
           CoastSuffix(province, record);
}

std::string PowerName(const GameState& game, int power) {
    // A power number outside 1..kPowerCount is written as "?".
    return power >= 1 && power <= kPowerCount ? game.m_powers[power].name.str() : std::string("?");
}

// The first province that the step emptied (gained is false) or filled (gained is true).
int ChangedProvince(const GameState& before, const GameState& after, bool gained) {
    for (int p = 1; p <= kProvinceCount; ++p) {
        const bool had = before.m_provinces[p].unitOwner != 0;
        const bool has = after.m_provinces[p].unitOwner != 0;
        // The lowest-numbered match wins; 0 means no province changed that way.
        if (had != has && has == gained) {
            return p;
        }
    }
    return 0;
}

std::string DescribeRetreat(const GameState& before, const GameState& after) {
    // The answered retreat is the one just above the count still left: with 2 left in `after`,
    // entry 3 of `before` was answered; the clamp keeps the index in 1..kMaxRetreats.
    const int answered = std::clamp(after.m_retreatCount + 1, 1, kMaxRetreats);
    const auto& retreat = before.m_retreats[answered];
    const int from = std::clamp(retreat.province, 0, kProvinceCount);
    const std::string unit =
        std::string(retreat.unitType == kFleet ? "F " : "A ") + after.m_provinces[from].abbrev;
    const std::string power = PowerName(after, retreat.owner);
    const int to = ChangedProvince(before, after, true);
    // No province filled means the unit did not arrive anywhere.
    if (to == 0) {
        // Under the standard rules a unit that retreats where another went is disbanded with it.
        const int met = ChangedProvince(before, after, false);
        // The first emptied province is checked against the arrivals recorded in `before`; if one
        // arrived there, both units are reported disbanded.
        if (met != 0 && before.m_retreatArrivals.arrived[met]) {
            return power + ": " + unit + " retreats to " + after.m_provinces[met].abbrev +
                   ", where both units are disbanded";
        }
        return power + ": " + unit + " disbanded instead of retreating";
    }
    return power + ": " + unit + " retreats to " + after.m_provinces[to].abbrev +
           CoastSuffix(to, after.m_provinces[to]);
}

std::string DescribeBuild(const GameState& before, const GameState& after) {
    const int built = ChangedProvince(before, after, true);
    if (built == 0) {
        // As for retreats, the answered build entry is the one above the count left in `after`.
        const int answered = std::clamp(after.m_buildCount + 1, 1, kMaxBuildEntries);
        return PowerName(after, before.m_buildList[answered]) + ": no build";
    }
    return PowerName(after, after.m_provinces[built].unitOwner) + " built " + UnitAt(after, built);
}

std::string DescribeDisband(const GameState& before, const GameState& after) {
    const int gone = ChangedProvince(before, after, false);
    return PowerName(before, before.m_provinces[gone].unitOwner) + " disbanded " +
           UnitAt(before, gone);
}

}  // namespace

std::string SeasonName(const GameState& game) {
    // Any season other than kFall is named Spring.
    return std::string(game.m_season == kFall ? "Fall " : "Spring ") + std::to_string(game.m_year);
}

std::string DescribeStep(StepKind kind, const GameState& before, const GameState& after) {
    switch (kind) {
        case StepKind::Adjudication:
            return SeasonName(after) + " adjudicated";
        case StepKind::Retreat:
            return DescribeRetreat(before, after);
        case StepKind::Build:
            return DescribeBuild(before, after);
        case StepKind::Disband:
            return DescribeDisband(before, after);
        case StepKind::Advance:
            return SeasonName(after) + " begins";
        case StepKind::Edit:
            return "Position set up for " + SeasonName(after);
    }
    // Reached only for a value outside the enumerators, giving an empty description.
    return {};
}

std::string StepListText(const HistoryStep& step) {
    // Adjudications, advances and edits already name their season in `what`; the others get it in
    // front, as "Spring 1902: Turkey disbanded F Ank".
    std::string text = step.kind == StepKind::Adjudication || step.kind == StepKind::Advance ||
                               step.kind == StepKind::Edit
                           ? step.what
                           : step.season + ": " + step.what;
    if (!step.advancedTo.empty()) {
        text += "; " + step.advancedTo + " begins";
    }
    return text;
}

namespace {

std::string StepObject(const HistoryStep& step) {
    // An adjudication's `what` already ends in "adjudicated", so the prompt names it by its season
    // instead.
    if (step.kind == StepKind::Adjudication) {
        return "the adjudication of " + step.season;
    }
    return StepListText(step);
}

}  // namespace

std::string BackPrompt(const HistoryStep& undone) {
    return "Back: undo " + StepObject(undone);
}

std::string ForwardPrompt(const HistoryStep& redone) {
    return "Forward: redo " + StepObject(redone);
}

}  // namespace envoy
