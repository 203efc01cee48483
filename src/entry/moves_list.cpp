#include <algorithm>
#include <array>
#include <charconv>
#include <string>
#include <string_view>

#include "play/envoy_view.h"

namespace envoy {

void CEnvoyView::MovesAppendOrder(int number, std::string_view line) {
    if (m_pMovesDlg == nullptr) {
        return;
    }
    // Put together on the stack, when it fits (an order's line does): a string made for each
    // order entered was a heap allocation per order.
    std::array<char, 64> text;
    char* end = std::to_chars(text.data(), text.data() + 12, number).ptr;
    *end++ = '.';
    *end++ = ' ';
    if (line.size() <= static_cast<std::size_t>(text.data() + text.size() - end)) {
        end = std::copy(line.begin(), line.end(), end);
        m_pMovesDlg->AddLine(
            std::string_view(text.data(), static_cast<std::size_t>(end - text.data())));
    } else {
        m_pMovesDlg->AddLine(std::string(text.data(), end) += line);
    }
    MovesSelectLine(m_pMovesDlg->LineCount() - 1);
}

void CEnvoyView::MovesListFrom(int number) {
    if (m_pMovesDlg == nullptr) {
        return;
    }
    while (m_pMovesDlg->LineCount() >= number) {
        m_pMovesDlg->DeleteLine(number - 1);
    }
    for (int i = number; i <= m_orderCount; ++i) {
        MovesAppendOrder(i, m_orderLines[i]);
    }
}

void CEnvoyView::DeleteOrderOf(int province) {
    const int number = OrderNumberOf(province);
    if (number == 0) {
        return;
    }
    if (m_pMovesDlg != nullptr && m_pMovesDlg->LineCount() >= number) {
        MovesSelectLine(number - 1);
        DeleteSelectedMove();  // the list's own Delete Move, with its renumbering and selection
    } else {
        DeleteMoveOrder(number - 1);
    }
}

void CEnvoyView::MovesSelectLine(int line) {
    if (m_pMovesDlg != nullptr && !m_pMovesDlg->SetSelection(line)) {
        Tell("No Sel");
    }
}

bool CEnvoyView::MovesCommandsEnabled() const {
    // The orders wait while the editor is open: adjudicating or clearing them there would play
    // a season on a board that is being changed, or empty the board being built.
    return m_mode != EntryMode::kBuildGame;
}

void CEnvoyView::OnDeleteMove() {
    if (m_pMovesDlg == nullptr || !MovesCommandsEnabled()) {
        return;
    }
    const int k = m_pMovesDlg->Selection();
    if (k >= 0 && k < m_orderCount) {
        GamePlay(*this).DeleteOrder(m_orders[k + 1].unitProvince);
    } else {
        DeleteSelectedMove();
    }
}

void CEnvoyView::DeleteSelectedMove() {
    const int k = m_pMovesDlg->Selection();
    if (k < 0) {
        Tell("Select a move first.");
        return;
    }
    if (m_pMovesDlg->LineCount() == 1) {
        ClearMoves();  // closes the dialog whose button was pressed
        return;
    }
    while (m_pMovesDlg->LineCount() > k) {
        m_pMovesDlg->DeleteLine(k);
    }
    DeleteMoveOrder(k);
    // After the last line there is nothing to select, and that is no error.
    if (k < m_pMovesDlg->LineCount()) {
        MovesSelectLine(k);
    } else {
        m_pMovesDlg->SetSelection(-1);
    }
}

void CEnvoyView::DeleteMoveOrder(int line) {
    const int d = line + 1;
    if (d < 1 || d > m_orderCount) {
        return;
    }
    for (int i = d; i <= m_orderCount - 1; ++i) {
        RedrawUnit(m_orders[i].unitProvince);
        m_orderLines[i] = m_orderLines[i + 1];
        m_orders[i] = m_orders[i + 1];
        DrawMoveNumber(i);
        MovesAppendOrder(i, m_orderLines[i]);
    }
    RedrawUnit(m_orders[m_orderCount].unitProvince);
    --m_orderCount;
    KeepEnteredOrders();
}

void CEnvoyView::ClearMoves() {
    if (!MovesCommandsEnabled()) {
        return;
    }
    CloseMovesDialog();
    for (int i = 1; i <= m_orderCount; ++i) {
        RedrawUnit(m_orders[i].unitProvince);
    }
    m_orderCount = 0;
    m_entryText.clear();
    KeepEnteredOrders();
}

}  // namespace envoy
