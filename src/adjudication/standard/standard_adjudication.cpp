#include "adjudication/standard/standard_adjudication.h"

#include <algorithm>
#include <vector>

#include "adjudication/adjudicator.h"
#include "adjudication/standard/standard_resolver.h"

namespace envoy::standard {
namespace {

bool ConvoyOrderedFor(const CEnvoyView& view, const OrderRecord& move, bool ownPowerOnly) {
    const auto first = view.m_orders.begin() + 1;
    return std::any_of(first, first + view.m_orderCount, [&](const OrderRecord& convoy) {
        return convoy.kind == 'C' && convoy.subject == move.unitProvince &&
               convoy.target == move.target && (!ownPowerOnly || convoy.unitOwner == move.unitOwner);
    });
}

// The order table after the legality checks, as the resolver reads it. A move that cannot be
// carried out as given holds; an army's move goes by convoy when it cannot go by land, or when
// its own power offers the convoy.
std::vector<StandardOrder> ReadOrders(const CEnvoyView& view) {
    std::vector<StandardOrder> orders;
    orders.reserve(static_cast<std::size_t>(view.m_orderCount));
    for (int k = 1; k <= view.m_orderCount; ++k) {
        const auto& record = view.m_orders[k];
        StandardOrder order;
        order.province = record.unitProvince;
        order.owner = record.unitOwner;
        order.unitType = view.m_provinces[record.unitProvince].unitType;
        order.subject = record.subject;
        order.target = record.target;
        switch (record.kind) {
            case '-':
                order.kind = OrderKind::kMove;
                break;
            case 'S':
                order.kind = OrderKind::kSupport;
                break;
            case 'C':
                order.kind = OrderKind::kConvoy;
                break;
            default:
                order.kind = OrderKind::kHold;
                order.target = order.province;
                break;
        }
        if (order.kind == OrderKind::kMove) {
            const bool adjacent = view.IsAdjacent(order.province, order.target);
            if (order.unitType == kArmy) {
                order.viaConvoy = adjacent ? ConvoyOrderedFor(view, record, true)
                                           : ConvoyOrderedFor(view, record, false);
            }
            if (order.target == order.province || (!adjacent && !order.viaConvoy)) {
                order.kind = OrderKind::kHold;
                order.target = order.province;
                order.viaConvoy = false;
            }
        }
        orders.push_back(order);
    }
    return orders;
}

}  // namespace

void ResolveOrders(CEnvoyView& view) {
    view.m_enterEnabled = false;
    view.m_resetEnabled = false;
    view.m_orderLineCount = view.m_orderCount;
    for (auto& order : view.m_orders) {
        order.outcome = {};
    }
    Adjudicator shared(view);
    shared.AddDefaultHolds();
    // Entered holds keep their letter; anything else the checks turn into a hold failed.
    std::vector<bool> enteredAsHold(static_cast<std::size_t>(view.m_orderCount) + 1, false);
    for (int k = 1; k <= view.m_orderCount; ++k) {
        enteredAsHold[static_cast<std::size_t>(k)] = view.m_orders[k].kind == 'H';
    }
    shared.CheckOrderLegality();

    const auto orders = ReadOrders(view);
    const auto outcome = ResolveSeason(view, orders);

    for (int k = 1; k <= view.m_orderCount; ++k) {
        const auto i = static_cast<std::size_t>(k - 1);
        const bool held = orders[i].kind == OrderKind::kHold;
        const bool succeeded = outcome.succeeded[i] && (!held || enteredAsHold[i + 1]);
        view.m_orderResults[k] = succeeded ? 1 : 0;
    }
    for (std::size_t i = 0; i < orders.size(); ++i) {
        const int by = outcome.dislodgedBy[i];
        if (by >= 0) {
            const auto& attacker = orders[static_cast<std::size_t>(by)];
            // A convoyed attacker leaves its own province open to the retreat.
            shared.RecordDislodgement(orders[i].province,
                                      attacker.viaConvoy ? 0 : attacker.province);
        }
    }

    struct Arrival {
        int province;
        int owner;
        int type;
    };
    std::vector<Arrival> arrivals;
    for (std::size_t i = 0; i < orders.size(); ++i) {
        const int from = orders[i].province;
        auto& source = view.m_provinces[from];
        if (outcome.moved[i]) {
            arrivals.push_back({orders[i].target, source.unitOwner, source.unitType});
        }
        if (outcome.moved[i] || outcome.dislodgedBy[i] >= 0) {
            source.unitOwner = 0;
            source.unitType = kNoUnit;
        }
    }
    for (const auto& arrival : arrivals) {
        view.m_provinces[arrival.province].unitOwner = arrival.owner;
        view.m_provinces[arrival.province].unitType = arrival.type;
    }
    for (const int p : outcome.standoffs) {
        view.m_provinces[p].standoff = 1;
    }
    for (int k = 1; k <= view.m_orderCount; ++k) {
        const auto i = static_cast<std::size_t>(k - 1);
        view.m_orders[k].kind = outcome.dislodgedBy[i] >= 0 ? 'R' : 'H';
        view.m_orders[k].outcome.convoyed = orders[i].viaConvoy && outcome.moved[i];
    }
}

}  // namespace envoy::standard
