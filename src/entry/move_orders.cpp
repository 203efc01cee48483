#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "game/order_line.h"
#include "play/envoy_view.h"

namespace envoy {
namespace {

constexpr const char* kLineTooLong = "The line is not an order and was left out.";

// The record the adjudicator reads: a hold's target is the unit's own province, and a support of
// a unit that holds has that unit's province as its target.
void FillFromOrder(OrderRecord& record, const Order& order) {
    record.kind = static_cast<char>(order.kind);
    switch (order.kind) {
        case OrderKind::kSupport:
            record.subject = order.subject;
            record.target = order.subjectMoves ? order.target : order.subject;
            break;
        case OrderKind::kConvoy:
            record.subject = order.subject;
            record.target = order.target;
            break;
        case OrderKind::kMove:
            record.target = order.target;
            break;
        case OrderKind::kHold:
            record.target = order.province;
            break;
    }
}

}  // namespace

void CEnvoyView::AddMoveOrder() {
    EnterLine(EarlierOrder::kRefuse);
}

void CEnvoyView::EnterOrReplaceMoveOrder() {
    EnterLine(EarlierOrder::kReplace);
}

void CEnvoyView::EnterLine(EarlierOrder earlier) {
    // The line says what it can; the rest (a coast asked at the click, what the text window
    // read) waits beside it.
    const Order entered =
        WithDetails(OrderOfLine(m_entryText, *this), std::exchange(m_entryDetails, {}));
    PlayResult result;
    if (FormatOrderLine(entered, *this) == m_entryText) {
        result = GamePlay(*this).EnterOrder(entered, earlier);
    } else {
        // Every line is taken as its parts say: entry checks only the unit, and the
        // adjudicator the rest.
        result = TakeOrder(entered, m_entryText, earlier);
        if (result.Accepted()) {
            KeepEnteredOrders();
        }
    }
    if (!result.Accepted()) {
        RejectMove(result.message);
    }
}

int CEnvoyView::OrderNumberOf(int province) const {
    const auto first = m_orders.begin() + 1;
    const auto last = first + std::clamp(m_orderCount, 0, kMaxOrders);
    const auto given = std::find_if(
        first, last, [province](const OrderRecord& o) { return o.unitProvince == province; });
    return given == last ? 0 : static_cast<int>(given - first) + 1;
}

PlayResult CEnvoyView::TakeOrder(const Order& entered, const std::string& line,
                                 EarlierOrder earlier) {
    m_enterEnabled = false;
    // The game keeps a line of at most this length; a longer one comes from no entry of
    // Envoy's, and is refused as the batch tool refuses what is no order.
    if (line.size() > kMaxOrderLineLength) {
        return PlayResult::Refuse(kLineTooLong);
    }
    const int u = entered.province;
    if (u == 0 || m_provinces[u].unitOwner == 0) {
        return PlayResult::Refuse("There is no unit in " + std::string(CutOrderLine(line).unit) +
                                  ".");
    }
    const int given = OrderNumberOf(u);
    if (given != 0 && earlier == EarlierOrder::kRefuse) {
        MovesSelectLine(given - 1);
        return PlayResult::Refuse("Unit in " + m_provinces[u].abbrev +
                                  " has already received an order.");
    }
    // Every unit has at most one order, so a 35th order is refused above; this guards the table
    // against a board that holds more units than it should.
    const int n = given != 0 ? given : m_orderCount + 1;
    if (n > kMaxOrders) {
        return PlayResult::Refuse("Unit in " + m_provinces[u].abbrev +
                                  " has already received an order.");
    }

    auto& order = m_orders[n];
    order = OrderRecord{};
    order.unitProvince = u;
    order.unitType = m_provinces[u].unitType;
    order.unitOwner = m_provinces[u].unitOwner;
    order.strength = 1;
    FillFromOrder(order, entered);
    order.details = DetailsOf(entered);
    m_orderLines[n] = line;
    m_lastOutcome.clear();
    m_entryText.clear();
    if (given != 0) {
        // The new order takes the old one's number and line; the later lines follow it again.
        MovesListFrom(n);
        MovesSelectLine(n - 1);
        DrawMoveNumber(n);
        return PlayResult::Accept();
    }
    m_orderCount = n;
    if (n == 1 && m_pMovesDlg == nullptr) {
        m_pMovesDlg = Ui().CreateMovesDialog();
    }
    MovesAppendOrder(n, m_orderLines[n]);
    DrawMoveNumber(n);
    return PlayResult::Accept();
}

void CEnvoyView::KeepEnteredOrders() {
    const auto count = static_cast<std::size_t>(std::clamp(m_orderCount, 0, kMaxOrders));
    std::vector<OrderDetails> details(count);
    std::ranges::transform(std::span(m_orders).subspan(1, count), details.begin(),
                           &OrderRecord::details);
    m_document.KeepEnteredOrders(std::span(m_orderLines).subspan(1, count), details);
}

void CEnvoyView::RejectMove(const std::string& message) {
    Tell(message);
    m_entryText.clear();
}

void CEnvoyView::DrawMoveNumber(int n) {
    const auto& province = m_provinces[m_orders[n].unitProvince];
    Ui().DrawMoveNumber(province.unitX + 1, province.unitY + 1, n);
}

}  // namespace envoy
