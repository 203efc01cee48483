// The coast of a fleet's move given by clicks, asked when the move is entered.
#include "game/fleet_coasts.h"
#include "game/order_line.h"
#include "play/envoy_view.h"
#include "rules/rules.h"

namespace envoy {

void CEnvoyView::AskCoastOfClickedMove() {
    if (!PlayedRules().NamesCoastWithOrder()) {
        return;
    }
    const Order order = OrderOfLine(m_entryText, *this);
    if (order.kind != OrderKind::kMove || !IsWholeOrderLine(m_entryText) ||
        m_provinces[order.province].unitType != kFleet ||
        CoastsReachableFrom(order.target, order.province).size() < 2) {
        return;
    }
    m_entryDetails.targetCoast =
        CoastOfAnswer(order.target, Ui().AskCoast(CoastQuestionKind(order.target)));
}

}  // namespace envoy
