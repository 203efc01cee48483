#include <algorithm>
#include <iterator>
#include <span>
#include <utility>

#include "game/order_failure.h"
#include "game/rule_set.h"
#include "play/envoy_view.h"
#include "play/order_overlay.h"
#include "rules/rules.h"

namespace envoy {

const Rules& CEnvoyView::PlayedRules() const {
    return RulesFor(GameRules(Document()));
}

void CEnvoyView::Adjudicate() {
    GamePlay(*this).Adjudicate();
}

void CEnvoyView::AdjudicateSeason() {
    AdjudicationRecord record;
    record.orders.assign(m_orderLines.begin() + 1, m_orderLines.begin() + 1 + m_orderCount);
    const auto entered = std::span(m_orders).subspan(1, record.orders.size());
    if (std::ranges::any_of(entered,
                            [](const OrderRecord& o) { return o.details != OrderDetails{}; })) {
        std::ranges::transform(entered, std::back_inserter(record.details), &OrderRecord::details);
    }
    m_enterEnabled = false;
    m_resetEnabled = false;
    MovementSeason season{.board = *this, .orders = *this, .names = m_provinceIndex};
    PlayedRules().Adjudicate(season);
    for (const auto& message : season.messages) {
        Tell(message);
    }
    m_lastOutcome = OutcomeOfSeason(*this, m_orders.data());
    record.failures = FailuresOfSeason(
        *this, m_orders, GameRules(Document()) == RuleSet::kStandard ? "Standard" : "Classic");
    m_results = {m_caption, {}, record.failures};
    CloseMovesDialog();
    m_mode = EntryMode::kNone;
    m_orderCount = 0;
    Ui().InvalidateAll();
    record.report = BuildResultsReport();
    // Rules that take a fleet's coast with its move put the fleet there now that the report has
    // found the dislodged units' ways out: the position keeps it from here on (in the file, in
    // the history), where the order that named it is not kept past the season.
    if (PlayedRules().NamesCoastWithOrder()) {
        SettleArrivedCoasts();
    }
    StoreAndPromptNextPhase(std::move(record));
}

}  // namespace envoy
