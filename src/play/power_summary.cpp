#include "play/power_summary.h"

#include <algorithm>

#include "game/command_ids.h"
#include "game/order_line.h"
#include "game/players_notation.h"
#include "play/envoy_view.h"

namespace envoy {
namespace {

bool IsProvince(int p) {
    return p >= 1 && p <= kProvinceCount;
}

bool EntersOrders(const CEnvoyView& view) {
    return view.m_mode == EntryMode::kGetMove || view.m_mode == EntryMode::kNewSeason;
}

// The kind of the unit a support or convoy names: the one the season's first `count` orders
// found there (it may have moved since), else the one standing there.
int SubjectType(const CEnvoyView& view, int subject, std::size_t count) {
    const auto first = view.m_orders.begin() + 1;
    const auto last = first + std::clamp(static_cast<int>(count), 0, kMaxOrders);
    const auto found = std::find_if(first, last, [subject](const OrderRecord& o) {
        return o.unitProvince == subject && o.unitOwner != 0;
    });
    if (found != last) {
        return found->unitType;
    }
    return IsProvince(subject) ? view.m_provinces[subject].unitType : kNoUnit;
}

// The unit's kind and the line as entered; an order that says more than its line (a coast, a
// convoy asked for) in the players' notation, which says it: "F MAt - Spa/nc". `count` orders
// of the season are at hand.
std::string WithUnit(const CEnvoyView& view, int unitType, std::string_view line,
                     const OrderDetails& details, std::size_t count) {
    if (details.coast != Coast::kNone || details.targetCoast != Coast::kNone || details.viaConvoy) {
        Order order = WithDetails(OrderOfLine(line, view), details);
        order.unitType = unitType;
        order.subjectType = SubjectType(view, order.subject, count);
        return FormatPlayersOrder(order, view);
    }
    const char* kind = unitType == kFleet ? "F " : unitType == kArmy ? "A " : "";
    return kind + std::string(line);
}

// The kind of the unit that an adjudicated line ordered: where it went, where it stayed, or
// among the dislodged.
int UnitTypeOfOutcome(const CEnvoyView& view, const OutcomeLine& line) {
    const Order order = OrderOfLine(line.text, view);
    const int unit = order.province;
    if (order.kind == OrderKind::kMove && line.succeeded) {
        return IsProvince(order.target) ? view.m_provinces[order.target].unitType : kNoUnit;
    }
    const auto first = view.m_retreats.begin() + 1;
    const auto last = first + std::clamp(view.m_retreatCount, 0, kMaxRetreats);
    const auto dislodged =
        std::find_if(first, last, [unit](const RetreatRecord& r) { return r.province == unit; });
    if (dislodged != last) {
        return dislodged->unitType;
    }
    return IsProvince(unit) ? view.m_provinces[unit].unitType : kNoUnit;
}

void AddOrders(const CEnvoyView& view, std::vector<PowerSummary>& powers) {
    const auto at = [&powers](int power) -> PowerSummary* {
        return power >= 1 && power <= kPowerCount ? &powers[static_cast<std::size_t>(power - 1)]
                                                  : nullptr;
    };
    if (view.m_orderCount > 0) {
        for (int n = 1; n <= std::min(view.m_orderCount, kMaxOrders); ++n) {
            const auto& order = view.m_orders[n];
            if (auto* summary = at(order.unitOwner)) {
                summary->orders.push_back(
                    {WithUnit(view, order.unitType, view.m_orderLines[n], order.details,
                              static_cast<std::size_t>(view.m_orderCount)),
                     SummaryOrder::Result::Entered});
            }
        }
        return;
    }
    for (const auto& line : view.m_lastOutcome) {
        if (auto* summary = at(line.owner)) {
            summary->orders.push_back(
                {WithUnit(view, UnitTypeOfOutcome(view, line), line.text, line.details,
                          view.m_lastOutcome.size()),
                 line.succeeded ? SummaryOrder::Result::Succeeded : SummaryOrder::Result::Failed});
        }
    }
}

}  // namespace

std::vector<int> UnorderedUnits(const CEnvoyView& view, int power) {
    std::vector<int> units;
    if (!EntersOrders(view)) {
        return units;
    }
    const auto first = view.m_orders.begin() + 1;
    const auto last = first + std::clamp(view.m_orderCount, 0, kMaxOrders);
    for (int p = 1; p <= kProvinceCount; ++p) {
        if (view.m_provinces[p].unitOwner == power &&
            std::none_of(first, last, [p](const OrderRecord& o) { return o.unitProvince == p; })) {
            units.push_back(p);
        }
    }
    return units;
}

std::vector<PowerSummary> SummarizePowers(const CEnvoyView& view) {
    std::vector<PowerSummary> powers;
    for (int p = 1; p <= kPowerCount; ++p) {
        const auto& record = view.m_powers[p];
        PowerSummary summary;
        summary.power = p;
        summary.name = record.name;
        summary.centres = record.scCount;
        summary.units = record.unitCount;
        summary.change = record.scCount - record.unitCount;
        if (EntersOrders(view)) {
            summary.unordered = static_cast<int>(UnorderedUnits(view, p).size());
        }
        powers.push_back(std::move(summary));
    }
    AddOrders(view, powers);
    return powers;
}

}  // namespace envoy
