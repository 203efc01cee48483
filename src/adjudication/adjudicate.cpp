#include "adjudication/adjudicator.h"
#include "game/envoy_view.h"

namespace envoy {

void CEnvoyView::Adjudicate() {
    if (!MovesCommandsEnabled()) {
        return;
    }
    Adjudicator(*this).ResolveOrders();
    m_lastOutcome = OutcomeOfSeason(*this, m_orders.data());
    CloseMovesDialog();
    m_mode = EntryMode::kNone;
    m_orderCount = 0;
    Ui().InvalidateAll();
    BuildResultsReport();
    StoreToDocument();
    NextPhasePrompt();
}

}  // namespace envoy
