// The one question asked before the orders being entered are thrown away. They are not part of
// the document until adjudicated, so no save question covers them on its own.
#include "play/envoy_view.h"

namespace envoy {

bool CEnvoyView::ConfirmDiscardEnteredOrders() {
    if (m_orderCount == 0) {
        return true;
    }
    return Ask(kDiscardEnteredOrders);
}

}  // namespace envoy
