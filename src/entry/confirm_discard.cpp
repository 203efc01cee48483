#include "game/envoy_view.h"

namespace envoy {

bool CEnvoyView::ConfirmDiscardEnteredOrders() {
    if (m_orderCount == 0) {
        return true;
    }
    return Ask("The orders entered for " + m_caption +
               " have not been adjudicated and will be lost.\r\nDiscard them?");
}

}  // namespace envoy
