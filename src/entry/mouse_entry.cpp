// What a click on the map adds to the entry line, in each entry mode.
#include "entry/entry_command_run.h"
#include "entry/entry_text.h"
#include "play/envoy_view.h"

namespace envoy {

void CEnvoyView::OnMouseMove(int x, int y) {
    m_hoverProvince = ProvinceAtPoint(x, y);
}

void CEnvoyView::OnLButtonDown() {
    m_typedKeys.clear();  // a click takes over from letters typed toward another name
    if (m_mode == EntryMode::kBuildGame) {
        BuildClick();
        return;
    }
    if (m_hoverProvince.empty()) {
        return;
    }
    if (m_mode == EntryMode::kNewSeason) {
        m_mode = EntryMode::kGetMove;  // this same click starts the season's first order
    }
    if (m_mode == EntryMode::kGetMove) {
        m_resetEnabled = true;
    }
    if (m_enterEnabled) {
        return;  // a complete line waits for Enter or Reset
    }

    if (entry_text::LastThree(m_entryText) == m_hoverProvince) {
        m_entryText += " H";
    } else {
        if (!m_entryText.empty() && m_entryText.back() != ' ' && m_mode == EntryMode::kGetMove) {
            m_entryText += " - ";
        }
        m_entryText += m_hoverProvince;
    }

    // Supports and Convoys only make sense right after the unit was named, so they follow the
    // length the click produced, not what Enter leaves behind.
    const bool unitJustNamed = m_entryText.size() == entry_text::kAbbrevLength;
    if (entry_text::IsComplete(m_mode, m_entryText)) {
        m_enterEnabled = true;
        if (m_fastEntry) {
            EnterMove();
        }
    } else {
        m_enterEnabled = false;
    }
    m_supportsEnabled = m_convoysEnabled = unitJustNamed;
}

void CEnvoyView::BuildClick() {
    const std::string tail = entry_text::LastThree(m_entryText);
    if (m_hoverProvince.empty()) {
        return;
    }
    // Unit prompts end in " in: ", centre prompts in " owns "; anything else means no Build Bar
    // button has set a prompt yet, or a province is already waiting for Enter.
    const bool unitPrompt = tail == "n: ";
    const bool centrePrompt = m_buildGroup == BuildGroup::kCentres && tail == "ns ";
    if (!unitPrompt && !centrePrompt) {
        return;
    }
    m_entryText += m_hoverProvince;
    m_enterEnabled = true;
    if (m_fastEntry) {
        EnterMove();
    }
}

void CEnvoyView::OnLButtonDblClk() {
    if (m_hoverProvince.empty() || m_enterEnabled ||
        entry_text::LastThree(m_entryText) != m_hoverProvince) {
        return;
    }
    m_entryText += " H";
    m_supportsEnabled = m_convoysEnabled = false;
    m_enterEnabled = true;
    if (m_fastEntry) {
        EnterMove();
    }
}

void CEnvoyView::OnRButtonDown() {
    m_typedKeys.clear();
    if (m_mode == EntryMode::kBuildGame) {
        RemoveFromBoard();
        return;
    }
    if (m_hoverProvince.size() != entry_text::kAbbrevLength || !m_entryText.empty()) {
        return;
    }
    const int province = FindProvince(m_hoverProvince);
    if (province == 0 || m_provinces[province].unitOwner == 0) {
        return;
    }
    m_entryText = m_hoverProvince;
    m_enterEnabled = false;
    m_supportsEnabled = m_convoysEnabled = m_resetEnabled = true;
}

void CEnvoyView::OnContextMenu() {
    if (m_mode == EntryMode::kBuildGame || m_hoverProvince.size() != entry_text::kAbbrevLength ||
        m_entryText.size() != entry_text::kAbbrevLength) {
        return;
    }
    const int province = FindProvince(m_hoverProvince);
    if (province == 0 || m_provinces[province].unitOwner == 0) {
        return;
    }
    RunEntryCommand(*this, Ui().TrackContextMenu(OrderNumberOf(FindProvince(m_entryText)) != 0));
}

}  // namespace envoy
