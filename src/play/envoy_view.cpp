#include "play/envoy_view.h"

#include <algorithm>
#include <span>

#include "game/command_ids.h"
#include "game/order_line.h"
#include "play/order_overlay.h"

namespace envoy {
namespace {

// A province's values but its name and its neighbour list. The map geometry (icon point, marker
// square) belongs to the copy that draws it.
void CopyProvinceState(const ProvinceRecord& from, ProvinceRecord& to) {
    to.standoff = from.standoff;
    to.terrain = from.terrain;
    to.unitOwner = from.unitOwner;
    to.scOwner = from.scOwner;
    to.scInfo = from.scInfo;
    to.unitType = from.unitType;
}

void CopyNeighbours(const ProvinceRecord& from, ProvinceRecord& to) {
    to.adjCount = from.adjCount;
    // The whole list, unused entries too: a fixed-size copy, where one of adjCount entries
    // was a call to memmove for each province.
    to.adj = from.adj;
}

void CopyProvince(const ProvinceRecord& from, ProvinceRecord& to) {
    to.abbrev = from.abbrev;
    CopyProvinceState(from, to);
    CopyNeighbours(from, to);
}

// The lines' texts, each of its own length, where a copy of the records would copy their whole
// width.
void CopyOrderLines(std::span<const OrderLineText> from, std::span<OrderLineText> to) {
    std::ranges::transform(from, to.begin(), &OrderLineText::view);
}

std::string CaptionOf(int season, int year, const char* separator) {
    return std::string(season != kSpring ? "Fall" : "Spring") + separator + std::to_string(year);
}

}  // namespace

CEnvoyView::CEnvoyView(CEnvoyDoc& document, Platform& platform)
    : m_document(document), m_platform(platform) {}

void CEnvoyView::Tell(const std::string& text) {
    m_platform.MessageBox(text, kMessageCaption, MessageIcon::Exclamation, MessageButtons::Ok);
}

bool CEnvoyView::Ask(const std::string& text) {
    return m_platform.MessageBox(text, kMessageCaption, MessageIcon::Exclamation,
                                 MessageButtons::YesNo) == MessageAnswer::Yes;
}

void CEnvoyView::CloseMovesDialog() {
    if (m_pMovesDlg != nullptr) {
        auto* dialog = m_pMovesDlg;
        m_pMovesDlg = nullptr;
        m_platform.DestroyMovesDialog(dialog);
    }
}

void CEnvoyView::CloseBuildGameDialog() {
    if (m_pBuildGameDlg != nullptr) {
        auto* dialog = m_pBuildGameDlg;
        m_pBuildGameDlg = nullptr;
        m_platform.DestroyBuildGameDialog(dialog);
    }
}

void CEnvoyView::ShowBuildBar(bool show) {
    if (m_platform.IsBuildBarVisible() != show) {
        m_platform.PlaceAndShowBuildBar(show);
    }
}

MapRect CEnvoyView::UnitRect(int province) const {
    const auto& p = m_provinces[province];
    return {p.unitX, p.unitY, p.unitX + kIconWidth, p.unitY + kIconHeight};
}

void CEnvoyView::RedrawUnit(int province) {
    if (province >= 1 && province <= kProvinceCount) {
        m_platform.InvalidateMapRect(UnitRect(province));
    }
}

void CEnvoyView::OnInitialUpdate() {
    CloseMovesDialog();
    CloseBuildGameDialog();
    m_editorSession.reset();
    m_typedKeys.clear();  // letters typed toward a name belong to the game that was shown
    m_buildCommand = 0;
    m_supportsEnabled = m_convoysEnabled = m_enterEnabled = m_resetEnabled = false;

    CopyFromDocument();

    for (int i = 1; i <= kMaxOrders; ++i) {
        m_orders[i].kind = 'H';
        m_orders[i].strength = 0;
        m_orders[i].outcome = {};
        m_orders[i].unitOwner = 0;
        m_orders[i].details = {};
    }
    m_orderCount = 0;
    m_entryText.clear();

    if (!IsBetweenPhases()) {
        ShowBuildBar(false);
        m_mode = EntryMode::kGetMove;
        EnterKeptOrders();
    } else {
        NextPhasePrompt();
    }
    m_lastOutcome = IsBetweenPhases() ? OutcomeOfSeason(*this, nullptr) : AdjudicationOutcome{};
    m_platform.InvalidateAll();
}

void CEnvoyView::EnterKeptOrders() {
    // Entered one by one without handing each back: the document keeps them all already.
    for (const auto& kept : m_document.EnteredOrders()) {
        const Order order = WithDetails(OrderOfLine(kept.line, *this),
                                        DetailsOfFields(kept.fields).value_or(OrderDetails{}));
        const auto taken = TakeOrder(order, kept.line, EarlierOrder::kRefuse);
        if (!taken.Accepted()) {
            RejectMove(taken.message);
        }
    }
    m_entryText.clear();
}

void CEnvoyView::CopyFromDocument() {
    m_unitTotal = 0;
    for (int p = 1; p <= kProvinceCount; ++p) {
        CopyProvince(m_document.m_provinces[p], m_provinces[p]);
    }
    m_provinceIndex.Build(*this);
    for (int p = 1; p <= kPowerCount; ++p) {
        m_powers[p] = m_document.m_powers[p];
        m_unitTotal += m_powers[p].unitCount;
    }
    SetUpMapGeometry();

    m_season = m_document.m_season;
    m_year = m_document.m_year;
    m_caption = CaptionOf(m_season, m_year, " ");

    m_retreatCount = m_document.m_retreatCount;
    m_buildCount = m_document.m_buildCount;
    m_disbandCount = m_document.m_disbandCount;
    m_orderLineCount = m_document.m_orderLineCount;
    std::copy_n(m_document.m_buildList.begin() + 1, m_buildCount, m_buildList.begin() + 1);
    std::copy_n(m_document.m_disbandList.begin() + 1, m_disbandCount, m_disbandList.begin() + 1);
    std::copy_n(m_document.m_retreats.begin() + 1, m_retreatCount, m_retreats.begin() + 1);
    m_retreatArrivals = m_document.m_retreatArrivals;
    m_landHolders = m_document.m_landHolders;

    if (!IsBetweenPhases()) {
        std::fill(m_orderResults.begin() + 1, m_orderResults.end(), 0);
    } else {
        CopyOrderLines(std::span(m_document.m_orderLines)
                           .subspan(1, static_cast<std::size_t>(m_orderLineCount)),
                       std::span(m_orderLines).subspan(1));
        std::copy_n(m_document.m_orderResults.begin() + 1, m_orderLineCount,
                    m_orderResults.begin() + 1);
    }
}

void CEnvoyView::StoreToDocument(AdjudicationRecord adjudication) {
    auto historyStep = DescribeHistoryStep(std::move(adjudication));
    m_document.SetModifiedFlag(true);
    // The map is left out: the document's names and neighbour lists are the working copy's
    // already, taken over with the game in OnInitialUpdate. Play never renames a province or a
    // power, and rewrites no neighbour list but those of the provinces with two coasts.
    for (int p = 1; p <= kProvinceCount; ++p) {
        CopyProvinceState(m_provinces[p], m_document.m_provinces[p]);
    }
    for (const int p : kTwoCoastProvinces) {
        CopyNeighbours(m_provinces[p], m_document.m_provinces[p]);
    }
    for (int p = 1; p <= kPowerCount; ++p) {
        auto& power = m_document.m_powers[p];
        power.scCount = m_powers[p].scCount;
        power.unitCount = m_powers[p].unitCount;
        power.colour = m_powers[p].colour;
    }
    m_document.m_season = m_season;
    m_document.m_year = m_year;
    m_document.m_retreatCount = m_retreatCount;
    m_document.m_buildCount = m_buildCount;
    m_document.m_disbandCount = m_disbandCount;
    m_document.m_orderLineCount = m_orderLineCount;
    std::copy_n(m_retreats.begin() + 1, m_retreatCount, m_document.m_retreats.begin() + 1);
    m_document.m_retreatArrivals = m_retreatArrivals;
    // Every store point follows a change of the board: where units now stand, they hold.
    NoteLandHolders(*this);
    m_document.m_landHolders = m_landHolders;
    std::copy_n(m_buildList.begin() + 1, m_buildCount, m_document.m_buildList.begin() + 1);
    std::copy_n(m_disbandList.begin() + 1, m_disbandCount, m_document.m_disbandList.begin() + 1);
    if (IsBetweenPhases()) {
        CopyOrderLines(
            std::span(m_orderLines).subspan(1, static_cast<std::size_t>(m_orderLineCount)),
            std::span(m_document.m_orderLines).subspan(1));
        std::copy_n(m_orderResults.begin() + 1, m_orderLineCount,
                    m_document.m_orderResults.begin() + 1);
    }
    if (historyStep) {
        RecordHistoryStep(std::move(*historyStep));
    }
    KeepEnteredOrders();
}

void CEnvoyView::FinishBuilding(int seasonRadioIndex, int yearIndex) {
    m_year = kFirstYear + yearIndex;
    m_season = seasonRadioIndex == 0 ? kFall : kSpring;
    m_caption = CaptionOf(m_season, m_year, " ");
    m_retreatArrivals.Clear();  // a built position owes no retreats
    StoreToDocument();
    m_mode = EntryMode::kGetMove;
    m_pBuildGameDlg = nullptr;  // the dialog destroys its own window after this returns
    m_enterEnabled = m_resetEnabled = false;
    m_buildCommand = 0;
    ShowBuildBar(false);
}

}  // namespace envoy
