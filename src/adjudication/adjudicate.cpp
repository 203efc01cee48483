/*
 * Adjudicates the view's season when moves commands are enabled. It copies the entered order lines
 * and resolves them by the document's rule set. It then records outcome and failures, resets order
 * entry and stores the record for the next phase.
 */
#include <utility>

#include "adjudication/adjudicator.h"
#include "adjudication/standard/standard_adjudication.h"
#include "game/envoy_view.h"
#include "game/order_failure.h"
#include "game/rule_set.h"

namespace envoy {

void CEnvoyView::Adjudicate() {
    if (!MovesCommandsEnabled()) {
        return;
    }
    AdjudicationRecord record;
    // Order lines start at index 1, so entry 0 is skipped.
    record.orders.assign(m_orderLines.begin() + 1, m_orderLines.begin() + 1 + m_orderCount);
    if (GameRules(Document()) == RuleSet::kStandard) {
        standard::ResolveOrders(*this);
    } else {
        Adjudicator(*this).ResolveOrders();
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
    StoreAndPromptNextPhase(std::move(record));
}

}  // namespace envoy
