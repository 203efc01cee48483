#include "adjudication/standard/standard_adjudication.h"

#include <algorithm>
#include <vector>

#include "adjudication/adjudicator.h"
#include "adjudication/standard/convoy_routes.h"
#include "adjudication/standard/order_coasts.h"
#include "adjudication/standard/standard_resolver.h"
#include "game/order_line.h"

namespace envoy::standard {
namespace {

OrderKind KindOf(char kind) {
    switch (kind) {
        case '-':
            return OrderKind::kMove;
        case 'S':
            return OrderKind::kSupport;
        case 'C':
            return OrderKind::kConvoy;
        default:
            return OrderKind::kHold;
    }
}

void MakeHold(StandardOrder& order) {
    order.kind = OrderKind::kHold;
    order.subject = 0;
    order.target = order.province;
    order.targetCoast = Coast::kNone;
    order.viaConvoy = false;
}

// The fleets at sea ordered to carry the army's move.
std::vector<int> ConvoyingFleets(const GameState& board, const std::vector<StandardOrder>& orders,
                                 const StandardOrder& move) {
    std::vector<int> fleets;
    for (const auto& convoy : orders) {
        if (convoy.kind == OrderKind::kConvoy && convoy.subject == move.province &&
            convoy.target == move.target && board.m_provinces[convoy.province].IsWater()) {
            fleets.push_back(convoy.province);
        }
    }
    return fleets;
}

// How each army's move goes, and which convoys carry it. A move that asks to go by convoy does;
// another to a province beside the army goes by convoy only when a fleet of its own power on a
// route offers it; one further away is a move as long as some chain of fleets could carry it,
// and illegal (a hold) otherwise. A convoy that carries no army's move is a fleet that holds.
void ReadConvoys(const GameState& board, std::vector<StandardOrder>& orders) {
    std::vector<int> carrying;
    for (auto& move : orders) {
        if (move.kind != OrderKind::kMove || move.unitType != kArmy) {
            continue;
        }
        const auto onRoute =
            FleetsOnRoutes(board, move.province, move.target, ConvoyingFleets(board, orders, move));
        if (board.IsAdjacent(move.province, move.target)) {
            move.viaConvoy =
                move.viaConvoy || std::any_of(onRoute.begin(), onRoute.end(), [&](int fleet) {
                    return board.m_provinces[fleet].unitOwner == move.owner;
                });
        } else if (CouldBeCarried(board, move.province, move.target)) {
            move.viaConvoy = true;
        } else {
            MakeHold(move);
            continue;
        }
        if (move.viaConvoy) {
            carrying.insert(carrying.end(), onRoute.begin(), onRoute.end());
        }
    }
    for (auto& convoy : orders) {
        if (convoy.kind == OrderKind::kConvoy &&
            std::find(carrying.begin(), carrying.end(), convoy.province) == carrying.end()) {
            MakeHold(convoy);
        }
    }
}

// What the order says beyond its line, as far as the rules heed it: the power giving it must own
// the unit; a fleet's move goes to a coast it can reach; a support names the coast of a fleet's
// move it helps. Why an order is illegal is noted in its record.
void ReadDetails(const GameState& board, OrderRecord& record, StandardOrder& order) {
    const auto& details = record.details;
    auto illegal = FailReason::kNone;
    if (details.power != 0 && details.power != order.owner) {
        illegal = FailReason::kForeignUnit;
    } else if (order.kind == OrderKind::kMove && order.unitType == kFleet) {
        const auto coast = CoastOfFleetMove(order.province, order.target, details.targetCoast);
        order.targetCoast = coast.coast;
        illegal = coast.illegal;
    } else if (order.kind == OrderKind::kSupport && order.subject != order.target &&
               board.m_provinces[order.subject].unitType == kFleet) {
        order.targetCoast = details.targetCoast;
    }
    // An army asks for a convoy; a fleet's asking is no part of its move.
    order.viaConvoy =
        order.kind == OrderKind::kMove && order.unitType == kArmy && details.viaConvoy;
    if (illegal != FailReason::kNone) {
        MakeHold(order);
        record.outcome.reason = {illegal};
    }
}

// The order table after the legality checks, as the resolver reads it. A move that cannot be
// carried out as given holds, a move to the unit's own province too; a support of such a move is
// no support at all (the supporter holds).
std::vector<StandardOrder> ReadOrders(const GameState& board, OrderTable& table) {
    std::vector<StandardOrder> orders;
    orders.reserve(static_cast<std::size_t>(table.m_orderCount));
    for (int k = 1; k <= table.m_orderCount; ++k) {
        auto& record = table.m_orders[k];
        StandardOrder order;
        order.province = record.unitProvince;
        order.owner = record.unitOwner;
        order.unitType = board.m_provinces[record.unitProvince].unitType;
        order.kind = KindOf(record.kind);
        order.subject = record.subject;
        order.target = record.target;
        const bool ofMoveInPlace =
            order.kind != OrderKind::kHold && order.kind != OrderKind::kMove &&
            order.subject == order.target && CutOrderLine(board.m_orderLines[k]).subjectMoves;
        const bool moveInPlace = order.kind == OrderKind::kMove && order.target == order.province;
        const bool fleetOutOfReach = order.kind == OrderKind::kMove && order.unitType != kArmy &&
                                     !board.IsAdjacent(order.province, order.target);
        if (order.kind == OrderKind::kHold || ofMoveInPlace || moveInPlace || fleetOutOfReach) {
            MakeHold(order);
        }
        ReadDetails(board, record, order);
        orders.push_back(order);
    }
    ReadConvoys(board, orders);
    return orders;
}

// Why an order the reading of the table turned into a hold failed: a move that no chain of
// fleets could carry, or a support or convoy of nothing it could help.
FailReason ReasonOfMadeHold(const OrderRecord& entered) {
    switch (entered.kind) {
        case '-':
            return entered.unitType == kArmy && entered.target != entered.unitProvince
                       ? FailReason::kNoConvoyRoute
                       : FailReason::kNone;
        case 'S':
        case 'C':
            return FailReason::kNoMatchingOrder;
        default:
            return FailReason::kNone;
    }
}

}  // namespace

void ResolveOrders(MovementSeason& season) {
    auto& board = season.board;
    auto& table = season.orders;
    board.m_orderLineCount = table.m_orderCount;
    for (auto& order : table.m_orders) {
        order.outcome = {};
    }
    Adjudicator shared(season);
    shared.AddDefaultHolds();
    // Entered holds keep their letter; anything else the checks turn into a hold failed.
    std::vector<bool> enteredAsHold(static_cast<std::size_t>(table.m_orderCount) + 1, false);
    for (int k = 1; k <= table.m_orderCount; ++k) {
        enteredAsHold[static_cast<std::size_t>(k)] = table.m_orders[k].kind == 'H';
    }
    shared.CheckOrderLegality();

    const auto orders = ReadOrders(board, table);
    const auto outcome = ResolveSeason(board, orders);

    for (int k = 1; k <= table.m_orderCount; ++k) {
        const auto i = static_cast<std::size_t>(k - 1);
        const bool held = orders[i].kind == OrderKind::kHold;
        const bool succeeded = outcome.succeeded[i] && (!held || enteredAsHold[i + 1]);
        board.m_orderResults[k] = succeeded ? 1 : 0;
        // The legality checks said why before; the resolver says it for what it decided.
        auto& reason = table.m_orders[k].outcome.reason;
        if (!succeeded && outcome.reasons[i].why != FailReason::kNone) {
            reason = outcome.reasons[i];
        } else if (!succeeded && reason.why == FailReason::kNone && held) {
            reason.why = ReasonOfMadeHold(table.m_orders[k]);
        }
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
        auto& source = board.m_provinces[from];
        if (outcome.moved[i]) {
            arrivals.push_back({orders[i].target, source.unitOwner, source.unitType});
        }
        if (outcome.moved[i] || outcome.dislodgedBy[i] >= 0) {
            source.unitOwner = 0;
            source.unitType = kNoUnit;
        }
    }
    for (const auto& arrival : arrivals) {
        board.m_provinces[arrival.province].unitOwner = arrival.owner;
        board.m_provinces[arrival.province].unitType = arrival.type;
    }
    for (const int p : outcome.standoffs) {
        board.m_provinces[p].standoff = 1;
    }
    for (int k = 1; k <= table.m_orderCount; ++k) {
        const auto i = static_cast<std::size_t>(k - 1);
        table.m_orders[k].kind = outcome.dislodgedBy[i] >= 0 ? 'R' : 'H';
        table.m_orders[k].outcome.convoyed = orders[i].viaConvoy && outcome.moved[i];
    }
}

}  // namespace envoy::standard
