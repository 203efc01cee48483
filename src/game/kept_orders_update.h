#pragma once
// Entry hands the document its whole list of orders after every order it takes: the kept list
// is brought up to date where it differs, not built again, so that a season's entry does not
// grow with the square of its orders.

#include <span>
#include <vector>

#include "game/entered_orders.h"

namespace envoy {

// `kept` becomes KeptOrdersOf(lines, kept, details); whether it changed.
bool UpdateKeptOrders(std::vector<KeptOrder>& kept, std::span<const OrderLineText> lines,
                      std::span<const OrderDetails> details);

}  // namespace envoy
