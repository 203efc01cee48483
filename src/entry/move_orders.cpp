#include <algorithm>

#include "entry/entry_text.h"
#include "game/envoy_view.h"

namespace envoy {

void CEnvoyView::AddMoveOrder() {
    if (TakeMoveOrder()) {
        KeepEnteredOrders();
    }
}

bool CEnvoyView::TakeMoveOrder() {
    const int n = m_orderCount + 1;
    m_enterEnabled = false;

    // Read in place: the entry line stays as it is until the order is stored.
    const std::string_view line = m_entryText;
    const int u = FindProvince(entry_text::ThreeViewAt(line, 0));
    if (u == 0 || m_provinces[u].unitOwner == 0) {
        RejectMove("There is no unit in " + entry_text::ThreeAt(m_entryText, 0) + ".");
        return false;
    }
    const auto first = m_orders.begin() + 1;
    const auto last = first + std::clamp(m_orderCount, 0, kMaxOrders);
    if (const auto given =
            std::find_if(first, last, [u](const OrderRecord& o) { return o.unitProvince == u; });
        given != last) {
        MovesSelectLine(static_cast<int>(given - first));
        RejectMove("Unit in " + m_provinces[u].abbrev + " has already received an order.");
        return false;
    }
    // Every unit has at most one order, so a 35th order is refused above; this guards the table
    // against a board that holds more units than it should.
    if (n > kMaxOrders) {
        RejectMove("Unit in " + m_provinces[u].abbrev + " has already received an order.");
        return false;
    }

    auto& order = m_orders[n];
    order = OrderRecord{};
    order.unitProvince = u;
    order.unitType = m_provinces[u].unitType;
    order.unitOwner = m_provinces[u].unitOwner;
    order.kind = line.size() > 4 ? line[4] : 'H';
    order.strength = 1;
    switch (order.kind) {
        case 'S':
            order.subject = FindProvince(entry_text::ThreeViewAt(line, 6));
            order.target = entry_text::NamesHold(line)
                               ? order.subject
                               : FindProvince(entry_text::LastThreeView(line));
            break;
        case '-':
            order.target = FindProvince(entry_text::LastThreeView(line));
            break;
        case 'C':
            order.target = FindProvince(entry_text::LastThreeView(line));
            order.subject = FindProvince(entry_text::ThreeViewAt(line, 6));
            break;
        default:
            order.target = u;
            break;
    }
    m_orderLines[n] = line;
    m_orderCount = n;
    m_lastOutcome.clear();

    if (n == 1 && m_pMovesDlg == nullptr) {
        m_pMovesDlg = Ui().CreateMovesDialog();
    }
    MovesAppendOrder(n, m_orderLines[n]);
    DrawMoveNumber(n);
    m_entryText.clear();
    return true;
}

void CEnvoyView::KeepEnteredOrders() {
    m_document.KeepEnteredOrders(
        std::span(m_orderLines).subspan(1, static_cast<std::size_t>(m_orderCount)));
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
