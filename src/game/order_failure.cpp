/*
 * Turns the reasons the adjudication recorded into words and sets them beside the report.
 * FailuresOfSeason keeps the text and reason of each order line the game marks as failed.
 * ReportWithReasons then walks the report line by line; on a line ending in the failure mark, it
 * appends the reason whose order equals the text before the mark. A heading of season and rules,
 * then a blank line, comes first.
 */
#include "game/order_failure.h"

#include <algorithm>

namespace envoy {
namespace {

constexpr std::string_view kNewLine = "\r\n";
// A failed order's line in the report ends with this; the text before it must equal an
// OrderFailure's order exactly for its reason to be shown.
constexpr std::string_view kFailedMark = "   NO";

std::string UnitAt(const GameState& game, const OrderReason& reason) {
    // A province outside 1..kProvinceCount gives no unit, and Blaming then words the reason
    // without anyone to blame.
    if (reason.by < 1 || reason.by > kProvinceCount) {
        return {};
    }
    return (reason.byType == kFleet ? "F " : "A ") + game.m_provinces[reason.by].abbrev;
}

// The words of a reason, and the unit to blame when one is known.
std::string Blaming(std::string words, std::string_view by, const std::string& unit) {
    return unit.empty() ? words : words + " " + std::string(by) + " " + unit;
}

}  // namespace

std::string ReasonText(const GameState& game, const OrderReason& reason) {
    const std::string unit = UnitAt(game, reason);
    switch (reason.why) {
        case FailReason::kNone:
            return {};
        case FailReason::kBounced:
            return Blaming("bounced", "with", unit);
        case FailReason::kStandoff:
            return "a standoff";
        case FailReason::kDislodged:
            return Blaming("dislodged", "by", unit);
        case FailReason::kSupportCut:
            return Blaming("support cut", "by", unit);
        case FailReason::kConvoyDisrupted:
            return Blaming("convoy disrupted", "by", unit);
        case FailReason::kNoConvoyRoute:
            return "no convoy route";
        case FailReason::kNoMatchingOrder:
            return "no such order to help";
        case FailReason::kCannotConvoy:
            return "illegal: only a fleet at sea convoys";
        case FailReason::kRemoteMove:
            return "illegal: a fleet moves only next door";
        case FailReason::kArmyIntoWater:
            return "illegal: an army stays on land";
        case FailReason::kInlandForFleet:
            return "illegal: a fleet keeps to coasts and sea";
        case FailReason::kRemoteSupport:
            return "illegal: support only where the unit could move";
        case FailReason::kRemoteCoast:
            return "illegal: the fleet cannot reach that coast";
        case FailReason::kCoastNotNamed:
            return "illegal: either coast could be meant";
        case FailReason::kForeignUnit:
            return "illegal: the unit is another power's";
    }
    return {};
}

SeasonFailures FailuresOfSeason(const GameState& game, std::span<const OrderRecord> orders,
                                std::string rules) {
    SeasonFailures failures{std::move(rules), {}};
    // Records are numbered from 1, so a span of n holds n - 1 orders. Taking the least of that,
    // the game's line count and kMaxOrders keeps k within all three; an empty span gives -1 and
    // nothing is listed.
    const int count =
        std::min({game.m_orderLineCount, kMaxOrders, static_cast<int>(orders.size()) - 1});
    for (int k = 1; k <= count; ++k) {
        const std::string why =
            ReasonText(game, orders[static_cast<std::size_t>(k)].outcome.reason);
        // A result of 0 marks the failure; a kNone reason has no words and adds nothing.
        if (game.m_orderResults[k] == 0 && !why.empty()) {
            failures.orders.push_back({game.m_orderLines[k].str(), why});
        }
    }
    return failures;
}

std::string ReportWithReasons(std::string_view report, std::string_view season,
                              const SeasonFailures& failures) {
    std::string shown(season);
    if (!failures.rules.empty()) {
        // Without a season the rules stand alone, "Classic rules"; with one, the heading is
        // "Spring 1901, Classic rules".
        shown += (season.empty() ? "" : ", ") + failures.rules + " rules";
    }
    shown += kNewLine;
    shown += kNewLine;
    while (!report.empty()) {
        const auto end = report.find(kNewLine);
        const std::string_view line = report.substr(0, end);
        shown += line;
        if (line.ends_with(kFailedMark)) {
            const auto order = line.substr(0, line.size() - kFailedMark.size());
            const auto failure =
                std::find_if(failures.orders.begin(), failures.orders.end(),
                             [order](const OrderFailure& f) { return f.order == order; });
            if (failure != failures.orders.end()) {
                shown += "   ";
                shown += failure->reason;
            }
        }
        // A last line with no break gives npos: substr took all of it, and the loop ends without
        // adding a break. A report ending in a break keeps that break.
        if (end == std::string_view::npos) {
            break;
        }
        shown += kNewLine;
        report.remove_prefix(end + kNewLine.size());
    }
    return shown;
}

}  // namespace envoy
