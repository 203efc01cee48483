#include "adjudication/adjudicator.h"
#include "adjudication/standard/standard_adjudication.h"
#include "game/envoy_view.h"
#include "game/rule_set.h"

namespace envoy {

void CEnvoyView::Adjudicate() {
    if (GameRules(Document()) == RuleSet::kStandard) {
        standard::ResolveOrders(*this);
    } else {
        Adjudicator(*this).ResolveOrders();
    }
    CloseMovesDialog();
    m_mode = EntryMode::kNone;
    m_orderCount = 0;
    Ui().InvalidateAll();
    BuildResultsReport();
    StoreToDocument();
    NextPhasePrompt();
}

}  // namespace envoy
