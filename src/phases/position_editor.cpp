// The position editor: an empty or the current board edited by hand with the Build Bar, then
// committed as the game of a chosen season and year.
#include <algorithm>
#include <numeric>
#include <utility>

#include "entry/entry_text.h"
#include "game/command_ids.h"
#include "phases/editor_session.h"
#include "play/envoy_view.h"
#include "play/play_check.h"
#include "play/prompts.h"

namespace envoy {
namespace {

constexpr Colour kNoOwnerGrey = MakeColour(192, 192, 192);

bool IsArmyButton(int id) {
    return id >= Command::kFirstArmyButton && id < Command::kFirstFleetButton;
}

// The coast source that makes SelectCoast always ask a fleet for its coast, and give an army
// the full neighbour list.
int CoastSourceForPlacing(int province) {
    switch (province) {
        case kSaintPetersburg:
            return 99;
        case kBulgaria:
            return 5;
        case kSpain:
            return 67;
        default:
            return 0;
    }
}

}  // namespace

void CEnvoyView::BuildGame() {
    // Build chosen again inside the editor starts over, but Cancel still gives back the game
    // shown before the editor first opened.
    if (!m_editorSession) {
        m_editorSession = CaptureEntryState(*this);
    }
    m_editorSession->buildsNewGame = true;
    CloseMovesDialog();
    CloseBuildGameDialog();
    m_typedKeys.clear();

    m_supportsEnabled = m_convoysEnabled = m_enterEnabled = m_resetEnabled = false;
    m_buildCommand = 0;
    m_orderLineCount = m_orderCount = 0;
    m_lastOutcome.clear();
    m_retreatCount = m_buildCount = m_disbandCount = 0;

    for (int i = 1; i <= kMaxOrders; ++i) {
        m_orders[i].kind = 'H';
        m_orders[i].strength = 0;
        m_orders[i].outcome = {};
        m_orders[i].unitOwner = 0;
    }
    m_entryText.clear();
    std::fill(m_orderResults.begin() + 1, m_orderResults.end(), 0);

    Document().SetTitle(kUntitled);
    m_caption.clear();
    m_mode = EntryMode::kBuildGame;

    for (int p = 1; p <= kProvinceCount; ++p) {
        auto& province = m_provinces[p];
        province.scOwner = province.standoff = province.unitType = province.unitOwner = 0;
    }
    m_retreatArrivals.Clear();
    m_landHolders = {};
    for (int p = 1; p <= kPowerCount; ++p) {
        m_powers[p].scCount = m_powers[p].unitCount = 0;
    }
    m_unitTotal = 0;

    Ui().InvalidateAll();
    ShowBuildBar(true);
    m_pBuildGameDlg = Ui().CreateBuildGameDialog(1, 0);  // Spring 1901
}

void CEnvoyView::ModifyGame() {
    // Modify is enabled only while orders are entered, when no Building Game dialog is open;
    // closing one anyway keeps a second window from being orphaned.
    CloseBuildGameDialog();
    // The document is left as it is: a season not yet saved must still be asked about, and
    // Cancel takes the game back from it.
    m_editorSession = CaptureEntryState(*this);
    m_mode = EntryMode::kBuildGame;
    m_lastOutcome.clear();
    ShowBuildBar(true);
    m_unitTotal =
        std::accumulate(m_powers.begin() + 1, m_powers.end(), 0,
                        [](int total, const PowerRecord& p) { return total + p.unitCount; });
    // A year past the last listed one is handed over as it is: the dialog lists it as well, so
    // that OK keeps the game's year unless the user picks another.
    m_pBuildGameDlg = Ui().CreateBuildGameDialog(m_season == kSpring ? 1 : 0, m_year - kFirstYear);
}

void CEnvoyView::SelectBuildUnit(int id) {
    if (!Command::IsBuildBarButton(id) || id >= Command::kFirstCentreButton) {
        return;
    }
    m_buildCommand = id;
    m_buildGroup = BuildGroup::kUnits;
    if (m_mode == EntryMode::kBuildGame) {
        m_resetEnabled = true;
    }
    m_entryText = prompts::Build(*this, Command::PowerOfButton(id),
                                 Command::IsFleetButton(id) ? kFleet : kArmy);
}

void CEnvoyView::SelectBuildCentre(int id) {
    if (id < Command::kFirstCentreButton || id > Command::kLastBuildBarButton) {
        return;
    }
    m_buildCommand = id;
    m_buildGroup = BuildGroup::kCentres;
    m_resetEnabled = true;
    m_entryText = m_powers[Command::PowerOfButton(id)].name + " owns ";
}

CommandState CEnvoyView::UpdateBuildBarButton(int id) const {
    const bool selected = id == m_buildCommand;
    if (m_mode == EntryMode::kBuildGame) {
        return {true, selected};
    }
    if (m_mode == EntryMode::kGetBuild) {
        // The builder may switch between its own army and fleet, nothing else.
        const bool ownUnit = id < Command::kFirstCentreButton &&
                             Command::IsBuildBarButton(m_buildCommand) &&
                             Command::PowerOfButton(id) == Command::PowerOfButton(m_buildCommand);
        return {ownUnit, selected};
    }
    return {};
}

void CEnvoyView::PlaceOnBoard() {
    // A line that no Build Bar button made (a movement order completed before Modify) names no
    // power: it is ignored and left as it is. Testing the whole name, not the initial alone,
    // keeps an order such as "Rom - Apu" from placing a Russian army.
    const int power = m_entryText.empty() ? 0 : PowerOfInitial(m_entryText.front());
    if (power == 0 || !m_entryText.starts_with(m_powers[power].name + " ")) {
        m_enterEnabled = false;
        return;
    }
    if (m_buildGroup == BuildGroup::kCentres) {
        SetCentreOwner(power);
        return;
    }
    if (m_unitTotal >= kMaxUnits) {
        Tell("You can't build more than 34 units !");
        m_entryText.clear();
        return;
    }

    const int type = m_entryText.find("Fleet") != std::string::npos ? kFleet : kArmy;
    const int p = FindProvince(entry_text::LastThree(m_entryText));
    if (p == 0) {
        // A bare prompt: a button was pressed again while a province waited for Enter.
        m_enterEnabled = false;
        return;
    }
    auto& province = m_provinces[p];
    auto refuse = [this] {
        m_enterEnabled = false;
        entry_text::DropLastThree(m_entryText);
    };

    const int replacedOwner = province.unitOwner;
    if (replacedOwner != 0) {
        const std::string occupant = province.unitType == kArmy ? "an army of " : "a fleet of ";
        if (!Ask(province.abbrev + " is occupied by " + occupant + m_powers[replacedOwner].name +
                 "\r\nWould you like to replace it?")) {
            refuse();
            return;
        }
    }
    if (Command::IsFleetButton(m_buildCommand) && province.terrain == kLand && !IsCoastal(p)) {
        Tell("Fleets can be built only in water bodies or coastal regions.");
        refuse();
        return;
    }
    if (IsArmyButton(m_buildCommand) && province.IsWater()) {
        Tell("Armies cannot be built in water bodies.");
        refuse();
        return;
    }

    const MapRect formerIcon = UnitRect(p);
    if (replacedOwner != 0) {
        --m_powers[replacedOwner].unitCount;
        --m_unitTotal;
    }
    province.unitOwner = power;
    province.unitType = type;
    ++m_powers[power].unitCount;
    if (const int source = CoastSourceForPlacing(p); source != 0) {
        SelectCoast(p, source);
    }
    m_enterEnabled = false;
    ++m_unitTotal;
    // A fleet given the other coast is drawn elsewhere: clear the icon it replaced as well.
    if (replacedOwner != 0 && formerIcon != UnitRect(p)) {
        Ui().InvalidateMapRect(formerIcon);
    }
    RedrawUnit(p);
    entry_text::DropLastThree(m_entryText);
}

void CEnvoyView::SetCentreOwner(int power) {
    const int p = FindProvince(entry_text::LastThree(m_entryText));
    if (p == 0) {
        m_enterEnabled = false;  // a bare prompt names no province
        return;
    }
    auto& province = m_provinces[p];
    // Whatever the outcome, the prompt stands ready for the next centre.
    auto readyForNext = [this] {
        entry_text::DropLastThree(m_entryText);
        m_enterEnabled = false;
    };
    if (!province.IsSupplyCentre()) {
        Tell(province.abbrev + " is not a Supply Center.");
        readyForNext();
        return;
    }
    if (const int owner = province.scOwner; owner != 0) {
        if (!Ask(province.abbrev + " belongs to " + m_powers[owner].name +
                 ".\r\nAre you sure you want to continue?")) {
            readyForNext();
            return;
        }
        --m_powers[owner].scCount;
    }
    province.scOwner = power;
    ++m_powers[power].scCount;
    Ui().PaintCentreMarker(province.scRect, m_powers[power].colour);
    readyForNext();
}

void CEnvoyView::RemoveFromBoard() {
    if (m_pBuildGameDlg == nullptr) {
        return;
    }
    const int p = FindProvince(m_hoverProvince);
    if (p == 0) {
        return;
    }
    auto& province = m_provinces[p];
    if (m_buildGroup == BuildGroup::kUnits && province.unitOwner != 0) {
        --m_powers[province.unitOwner].unitCount;
        --m_unitTotal;
        province.unitOwner = province.unitType = 0;
        RedrawUnit(p);
    } else if (m_buildGroup == BuildGroup::kCentres && province.scOwner != 0) {
        --m_powers[province.scOwner].scCount;
        province.scOwner = 0;
        Ui().PaintCentreMarker(province.scRect, kNoOwnerGrey);
    }
}

void CEnvoyView::CommitBuiltGame() {
    auto* dialog = m_pBuildGameDlg;
    if (dialog == nullptr) {
        return;
    }
    const PlayCheck check(*this);
    m_entryText.clear();
    const int seasonIndex = dialog->SeasonIndex();
    // A list without a selection must not invent a year: keep the game's own.
    const int yearIndex = dialog->YearIndex() >= 0 ? dialog->YearIndex() : m_year - kFirstYear;
    FinishBuilding(seasonIndex, yearIndex);
    if (m_editorSession) {
        if (m_editorSession->buildsNewGame) {
            Document().DetachFromFile();
            // The step FinishBuilding recorded would lead from the old game into this one.
            Document().StartNewHistory();
        } else {
            ShowEnteredOrders(*this, OrdersStillStanding(*this, m_editorSession->orders));
        }
        m_editorSession.reset();
    }
    Ui().DestroyBuildGameDialog(dialog);
    check.After(*this, "Committing a built position");
}

void CEnvoyView::CancelBuilding() {
    CloseBuildGameDialog();
    if (!m_editorSession) {
        return;
    }
    const EditorSession session = std::move(*m_editorSession);
    m_editorSession.reset();
    if (session.buildsNewGame) {
        Document().SetTitle(Document().FileTitle());
    }
    RestoreEntryState(*this, session);
}

}  // namespace envoy
