/*
 * Rewrites each report line that ends in a verdict and reads as an order against the position
 * before adjudication. Its order part is put in the players' notation, and the verdict and line
 * breaks stay. Any other line is copied unchanged.
 */
#include "game/report_notation.h"

#include <algorithm>
#include <array>

#include "game/order_line.h"
#include "game/players_notation.h"

namespace envoy {

std::string ReportInPlayersNotation(std::string_view report, const GameState& before,
                                    std::span<const KeptOrder> entered) {
    static constexpr std::array<std::string_view, 2> kVerdicts = {"   YES", "   NO"};
    std::string text;
    // Room for lines that grow by about an eighth when rewritten: an 800-byte report reserves 900.
    text.reserve(report.size() + report.size() / 8);
    while (!report.empty()) {
        const auto end = report.find('\n');
        // The line with its newline. A last line without one is taken whole, since substr with
        // npos runs to the end.
        const auto full = report.substr(0, end == std::string_view::npos ? end : end + 1);
        report.remove_prefix(full.size());
        const auto body = full.substr(0, full.find_first_of("\r\n"));
        const auto breaks = full.substr(body.size());
        std::string_view verdict;
        for (const auto candidate : kVerdicts) {
            if (body.ends_with(candidate)) {
                verdict = candidate;
            }
        }
        const auto line = body.substr(0, body.size() - verdict.size());
        const auto reading = ReadOrderLine(line, before);
        if (verdict.empty() || !reading.Accepted()) {
            text += full;
            continue;
        }
        // The entered order whose text is this line supplies the coast and convoy details. When
        // none matches, empty details are used.
        const auto kept = std::ranges::find(entered, line, &KeptOrder::line);
        const auto details = kept == entered.end() ? std::nullopt : DetailsOfFields(kept->fields);
        text += FormatPlayersOrder(WithDetails(reading.order, details.value_or(OrderDetails{})),
                                   before);
        text += verdict;
        text += breaks;
    }
    return text;
}

}  // namespace envoy
