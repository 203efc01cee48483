#pragma once
// The orders of the season being entered and adjudicated: one record a unit, numbered from 1 as
// they were entered, the holds the adjudication adds for units without orders after them.

#include <array>

#include "game/records.h"

namespace envoy {

struct OrderTable {
    std::array<OrderRecord, kMaxOrders + 1> m_orders{};
    int32 m_orderCount = 0;
};

}  // namespace envoy
