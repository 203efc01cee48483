// Enter, Reset, Supports, Convoys, Fast Entry and the enabled and checked state of every command
// the view decides.
#include "entry/entry_command_run.h"
#include "entry/entry_text.h"
#include "game/command_ids.h"
#include "play/envoy_view.h"

namespace envoy {

// Enters the order built so far in the way the current mode calls for, then turns Reset off; in
// any other mode only Reset changes.
void CEnvoyView::EnterMove() {
    if (m_mode == EntryMode::kGetMove) {
        // The coast is settled before the order is stored, because the move entered depends on it.
        AskCoastOfClickedMove();
        EnterOrReplaceMoveOrder();
    } else if (m_mode == EntryMode::kGetRetreat) {
        EnterRetreat();
    } else if (m_mode == EntryMode::kGetBuild) {
        EnterBuild();
    } else if (m_mode == EntryMode::kGetDisband) {
        EnterDisband();
    } else if (m_mode == EntryMode::kBuildGame) {
        PlaceOnBoard();
        return;  // the editor keeps Reset: its prompt stands ready for the next province
    }
    m_resetEnabled = false;
}

void CEnvoyView::ResetMove() {
    // Clears everything a partial entry gathered, including typed keys and a chosen build, so the
    // next click starts a new order.
    m_supportsEnabled = m_convoysEnabled = false;
    m_entryText.clear();
    m_entryDetails = {};
    m_typedKeys.clear();
    m_buildCommand = 0;
    m_resetEnabled = false;
    m_enterEnabled = false;
}

void CEnvoyView::OnSupports() {
    // Supports and Convoys are both turned off so a second S or C cannot be added to the same
    // order.
    m_entryText += " S ";
    m_supportsEnabled = m_convoysEnabled = false;
}

void CEnvoyView::OnConvoys() {
    m_entryText += " C ";
    m_supportsEnabled = m_convoysEnabled = false;
}

// A unit is being ordered only while the entry text is exactly one province abbreviation, that is,
// just the unit has been clicked; any longer text gives 0.
int CEnvoyView::UnitBeingOrdered() const {
    if ((m_mode != EntryMode::kGetMove && m_mode != EntryMode::kNewSeason) ||
        m_entryText.size() != entry_text::kAbbrevLength) {
        return 0;
    }
    const int province = FindProvince(m_entryText);
    return m_provinces[province].unitOwner != 0 ? province : 0;  // province 0 is never occupied
}

void CEnvoyView::OnHoldOrder() {
    m_mode = EntryMode::kGetMove;  // a right click in a new season has not switched it yet
    m_entryText += " H";
    m_supportsEnabled = m_convoysEnabled = false;
    m_enterEnabled = m_resetEnabled = true;
    // With fast entry the hold is entered at once instead of waiting for Enter.
    if (m_fastEntry) {
        EnterMove();
    }
}

void CEnvoyView::OnMoveOrder() {
    m_supportsEnabled = m_convoysEnabled = false;
    m_resetEnabled = true;
}

void CEnvoyView::OnDeleteOrder() {
    // The unit is read first because ResetMove clears the entry text it is found from.
    const int unit = UnitBeingOrdered();
    ResetMove();
    GamePlay(*this).DeleteOrder(unit);
}

void CEnvoyView::OnFastEntry() {
    m_fastEntry = !m_fastEntry;
}

CommandState CEnvoyView::UpdateCommand(int id) const {
    using namespace Command;
    if (IsBuildBarButton(id)) {
        return UpdateBuildBarButton(id);
    }
    switch (id) {
        case kSupports:
            return {m_supportsEnabled, false};
        case kConvoys:
            return {m_convoysEnabled, false};
        case kEnter:
            return {m_enterEnabled, false};
        case kReset:
            return {m_resetEnabled, false};
        case kFastEntry:
            return {true, m_fastEntry};
        case kHoldOrder:
        case kMoveOrder:
            // Hold and Move are offered only while a unit alone has been named.
            return {UnitBeingOrdered() != 0, false};
        case kDeleteOrder:
            // Delete needs that unit to already have a numbered order.
            return {OrderNumberOf(UnitBeingOrdered()) != 0, false};
        case kDisbandUnit:
            return {m_mode == EntryMode::kGetRetreat && m_retreatCount > 0, false};
        case kNoBuild:
            return {m_mode == EntryMode::kGetBuild && m_buildCount > 0, false};
        case kModify:
            return {m_mode == EntryMode::kGetMove || m_mode == EntryMode::kNewSeason, false};
        case kSave:
        case kSaveAs:
            return {Document().IsModified(), false};
        case kBack:
            // History is locked while the board is being edited, so Back and Forward stay off in
            // kBuildGame.
            return {Document().History().CanGoBack() && m_mode != EntryMode::kBuildGame, false};
        case kForward:
            return {Document().History().CanGoForward() && m_mode != EntryMode::kBuildGame, false};
        case kResults:
        case kGameRecord:
        case kBuild:
        case kHelp:
        case kRules:
            return {true, false};
        default:
            return {};  // not a command of the view
    }
}

bool RunEntryCommand(CEnvoyView& view, int id) {
    // Checks the same enabled state the menus show, so no path can run a command they would grey
    // out.
    if (!view.UpdateCommand(id).enabled) {
        return false;
    }
    switch (id) {
        case Command::kSupports:
            view.OnSupports();
            return true;
        case Command::kConvoys:
            view.OnConvoys();
            return true;
        case Command::kEnter:
            view.EnterMove();
            return true;
        case Command::kReset:
            view.ResetMove();
            return true;
        case Command::kHoldOrder:
            view.OnHoldOrder();
            return true;
        case Command::kMoveOrder:
            view.OnMoveOrder();
            return true;
        case Command::kDeleteOrder:
            view.OnDeleteOrder();
            return true;
        case Command::kDisbandUnit:
            GamePlay(view).DisbandRetreatingUnit();
            return true;
        case Command::kNoBuild:
            GamePlay(view).Waive();
            return true;
        // Commands the view enables but does not run here, such as Save or Fast Entry, return
        // false.
        default:
            return false;
    }
}

}  // namespace envoy
