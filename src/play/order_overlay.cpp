/*
 * BuildOrderOverlay derives its shapes from the view's state in a fixed order. Prompt highlights
 * come first, then unordered-unit outlines (move and new-season modes only) and dislodged units.
 * Next come the entered orders, or the last outcome's lines when none are entered, then opposed
 * straight arrows pushed apart, and last the prompt banner. Orders from both sources are reduced
 * to a DrawnOrder and turned into shapes by AddOrderShapes, which drops any order whose unit or
 * needed province lies outside 1..kProvinceCount. OutcomeOfSeason pairs each adjudicated line with
 * its result and owner, reading the owner off the board when the order table gives none.
 */
#include "play/order_overlay.h"

#include <algorithm>
#include <cmath>

#include "game/command_ids.h"
#include "game/order_line.h"
#include "game/rule_set.h"
#include "play/envoy_view.h"
#include "play/prompts.h"
#include "rules/rules.h"

namespace envoy {
namespace {

// Two moves against each other run this far apart, each to the right of its way.
constexpr double kHeadToHeadOffset = 4.0;

bool IsProvince(int p) {
    return p >= 1 && p <= kProvinceCount;
}

// Half an icon right and down from the stored top-left; the province is used as an index
// unchecked, so callers test it with IsProvince first.
OverlayPoint IconCentre(const GameState& game, int province) {
    const auto& r = game.m_provinces[province];
    return {r.unitX + kIconWidth / 2.0, r.unitY + kIconHeight / 2.0};
}

void SetPath(OverlayItem& item, const ArrowPath& path) {
    item.from = path.from;
    item.to = path.to;
    item.control = path.control;
    item.curved = path.curved;
}

// One order as the overlay needs it: what the entry line says, whatever the adjudicator later
// did to the order table.
struct DrawnOrder {
    int unit = 0;
    char kind = 'H';
    int subject = 0;
    int target = 0;
};

// A support or convoy of a unit that holds gets its subject as target, so AddOrderShapes finds
// target == subject and ends the line at the unit: support of a hold by province 5 yields subject
// 5, target 5.
DrawnOrder ReadDrawnOrder(const GameState& game, const std::string& line) {
    const Order order = OrderOfLine(line, game);
    const bool ofHold = !order.subjectMoves &&
                        (order.kind == OrderKind::kSupport || order.kind == OrderKind::kConvoy);
    // The kind is cast to char and compared against '-', 'S', 'C' and 'H' in this file.
    return {order.province, static_cast<char>(order.kind), order.subject,
            ofHold ? order.subject : order.target};
}

void AddOrderShapes(const GameState& game, const DrawnOrder& order, int power, OverlayState state,
                    std::vector<OverlayItem>& items) {
    // An order whose unit names no province draws nothing.
    if (!IsProvince(order.unit)) {
        return;
    }
    const OverlayPoint unit = IconCentre(game, order.unit);
    OverlayItem item;
    item.state = state;
    item.power = power;
    item.province = order.unit;
    switch (order.kind) {
        case '-': {
            if (!IsProvince(order.target)) {
                return;
            }
            item.shape = OverlayShape::Arrow;
            item.target = order.target;
            SetPath(item, MovePath(unit, IconCentre(game, order.target)));
            break;
        }
        case 'S':
        case 'C': {
            if (!IsProvince(order.subject)) {
                return;
            }
            const OverlayPoint subject = IconCentre(game, order.subject);
            // A real move needs a target that is a province other than the subject.
            const bool ofMove = IsProvince(order.target) && order.target != order.subject;
            // The line meets a supported move halfway along the move as drawn.
            const OverlayPoint end =
                ofMove ? PathMiddle(MovePath(subject, IconCentre(game, order.target))) : subject;
            item.shape = order.kind == 'S' ? OverlayShape::SupportLine : OverlayShape::ConvoyLine;
            item.target = order.target;
            // Starts at the ordering unit's icon edge facing the end; for a move it stops on the
            // arrow's middle, otherwise at the subject icon's edge facing back, so neither end
            // sits inside an icon.
            item.from = IconEdgeToward(unit, end);
            item.to = ofMove ? end : IconEdgeToward(end, unit);
            break;
        }
        // Every other kind, 'H' included, is drawn as a ring on the unit itself.
        default:
            item.shape = OverlayShape::HoldRing;
            item.from = item.to = unit;
            break;
    }
    items.push_back(std::move(item));
}

void AddEnteredOrders(const CEnvoyView& view, std::vector<OverlayItem>& items) {
    // The table is read from index 1 through m_orderCount inclusive.
    for (int n = 1; n <= view.m_orderCount; ++n) {
        const auto& order = view.m_orders[n];
        const DrawnOrder drawn{order.unitProvince, order.kind, order.subject, order.target};
        AddOrderShapes(view, drawn, order.unitOwner, OverlayState::Entered, items);
    }
}

void AddUnorderedUnits(const CEnvoyView& view, std::vector<OverlayItem>& items) {
    const auto first = view.m_orders.begin() + 1;
    // Clamped so a negative count searches nothing and a count beyond kMaxOrders stays inside the
    // table.
    const auto last = first + std::clamp(view.m_orderCount, 0, kMaxOrders);
    for (int p = 1; p <= kProvinceCount; ++p) {
        const auto& province = view.m_provinces[p];
        // Empty provinces and units with an entered order are skipped: with 3 units and orders for
        // 2, one Unordered outline is added.
        if (province.unitOwner == 0 ||
            std::any_of(first, last, [p](const OrderRecord& o) { return o.unitProvince == p; })) {
            continue;
        }
        OverlayItem item;
        item.shape = OverlayShape::Unordered;
        item.power = province.unitOwner;
        item.province = p;
        // The icon's top-left, not its centre, as Unordered expects.
        item.from = {static_cast<double>(province.unitX), static_cast<double>(province.unitY)};
        items.push_back(std::move(item));
    }
}

// Every unit of the season stands in the outcome; the holds that the adjudicator added for
// units without orders would only cover the board with rings, so holds are left out.
void AddOutcome(const CEnvoyView& view, std::vector<OverlayItem>& items) {
    for (const auto& line : view.m_lastOutcome) {
        const DrawnOrder order = ReadDrawnOrder(view, line.text);
        if (order.kind == 'H') {
            continue;
        }
        AddOrderShapes(view, order, line.owner,
                       line.succeeded ? OverlayState::Succeeded : OverlayState::Failed, items);
    }
}

bool IsPrompt(std::string_view mode) {
    return mode == EntryMode::kGetRetreat || mode == EntryMode::kGetBuild ||
           mode == EntryMode::kGetDisband;
}

void AddDislodgedUnits(const CEnvoyView& view, std::vector<OverlayItem>& items) {
    // Clamped to the table, so a corrupt count cannot index past kMaxRetreats.
    const int count = std::clamp(view.m_retreatCount, 0, kMaxRetreats);
    for (int r = 1; r <= count; ++r) {
        const auto& retreat = view.m_retreats[r];
        if (retreat.optionCount <= 0 || !IsProvince(retreat.province)) {
            continue;  // already off the board
        }
        const auto& province = view.m_provinces[retreat.province];
        OverlayItem item;
        item.shape = OverlayShape::FadedUnit;
        // Only the last record, the one the retreat prompt is asking about, is Pending: with a
        // count of 3, record 3 is Pending and records 1 and 2 are Failed.
        item.state = view.m_mode == EntryMode::kGetRetreat && r == count ? OverlayState::Pending
                                                                         : OverlayState::Failed;
        item.power = retreat.owner;
        item.unitType = retreat.unitType;
        item.province = retreat.province;
        // Beside the unit that took its place, half an icon down and to the right.
        item.from = {province.unitX + kIconWidth / 2.0, province.unitY + kIconHeight / 2.0};
        items.push_back(std::move(item));
    }
}

void AddHighlight(const CEnvoyView& view, int province, int power,
                  std::vector<OverlayItem>& items) {
    OverlayItem item;
    item.shape = OverlayShape::Highlight;
    item.state = OverlayState::Pending;
    item.power = power;
    item.province = province;
    item.outline = view.m_regions.Polygon(province);
    items.push_back(std::move(item));
}

// The provinces that the pending prompt's answer may name, in the colour of the power asked:
// exactly the answers the game's rules accept.
void AddPromptChoices(const CEnvoyView& view, std::vector<OverlayItem>& items) {
    const Rules& rules = view.PlayedRules();
    // The count is range-checked before indexing; a count outside it highlights nothing.
    if (view.m_mode == EntryMode::kGetRetreat && view.m_retreatCount >= 1 &&
        view.m_retreatCount <= kMaxRetreats) {
        const auto& retreat = view.m_retreats[view.m_retreatCount];
        for (const int p : rules.RetreatOptions(view, retreat)) {
            AddHighlight(view, p, retreat.owner, items);
        }
    } else if (view.m_mode == EntryMode::kGetBuild && view.m_buildCount >= 1 &&
               view.m_buildCount <= kMaxBuildEntries) {
        const int power = view.m_buildList[view.m_buildCount];
        // Army or Fleet follows the build command last chosen, so the sites shown match the unit
        // that would be built.
        const int unit = Command::IsFleetButton(view.m_buildCommand) ? kFleet : kArmy;
        for (const int p : rules.BuildSites(view, power, unit)) {
            AddHighlight(view, p, power, items);
        }
    } else if (view.m_mode == EntryMode::kGetDisband && view.m_disbandCount >= 1 &&
               view.m_disbandCount <= kMaxDisbandEntries) {
        const int power = view.m_disbandList[view.m_disbandCount];
        // For a disband, every province holding a unit of the power asked is offered.
        for (int p = 1; p <= kProvinceCount; ++p) {
            if (view.m_provinces[p].unitOwner == power) {
                AddHighlight(view, p, power, items);
            }
        }
    }
}

int PromptPower(const CEnvoyView& view) {
    if (view.m_mode == EntryMode::kGetRetreat && view.m_retreatCount >= 1) {
        // Only the upper end is clamped here; a count below 1 never reaches the index and the
        // result is 0.
        return view.m_retreats[std::min(view.m_retreatCount, kMaxRetreats)].owner;
    }
    if (view.m_mode == EntryMode::kGetBuild && view.m_buildCount >= 1) {
        return view.m_buildList[std::min(view.m_buildCount, kMaxBuildEntries)];
    }
    if (view.m_mode == EntryMode::kGetDisband && view.m_disbandCount >= 1) {
        return view.m_disbandList[std::min(view.m_disbandCount, kMaxDisbandEntries)];
    }
    return 0;
}

std::string Trimmed(std::string text) {
    // Only trailing spaces are removed; leading ones stay.
    while (!text.empty() && text.back() == ' ') {
        text.pop_back();
    }
    return text;
}

std::string BannerText(const CEnvoyView& view) {
    // Once the answer is named (Fast Entry off) the line shows it, as the status bar does.
    if (view.m_mode == EntryMode::kGetRetreat && view.m_retreatCount >= 1) {
        const auto& retreat = view.m_retreats[std::min(view.m_retreatCount, kMaxRetreats)];
        // The banner form is used only while the entry line still equals the bare retreat prompt;
        // any other text is shown trimmed.
        if (view.m_entryText == prompts::Retreat(view, retreat)) {
            return prompts::RetreatBanner(view, retreat);
        }
    }
    return Trimmed(view.m_entryText);
}

int OwnerFromBoard(const GameState& game, const std::string& line, bool succeeded) {
    const DrawnOrder order = ReadDrawnOrder(game, line);
    if (!IsProvince(order.unit)) {
        return 0;
    }
    // A successful move has put the unit on its target, so the owner is read there.
    if (succeeded && order.kind == '-' && IsProvince(order.target)) {
        return game.m_provinces[order.target].unitOwner;
    }
    const auto first = game.m_retreats.begin() + 1;
    const auto last = first + std::clamp(game.m_retreatCount, 0, kMaxRetreats);
    const auto dislodged =
        std::find_if(first, last, [&](const RetreatRecord& r) { return r.province == order.unit; });
    // Otherwise a dislodged unit's owner comes from its retreat record, since another unit may now
    // stand in the province; failing that, the province's own unit gives the owner.
    return dislodged != last ? dislodged->owner : game.m_provinces[order.unit].unitOwner;
}

}  // namespace

AdjudicationOutcome OutcomeOfSeason(const GameState& game, const OrderRecord* orders) {
    AdjudicationOutcome outcome;
    // Clamped so a negative count yields an empty outcome and the table is never read past
    // kMaxOrderLines.
    const int count = std::clamp(game.m_orderLineCount, 0, kMaxOrderLines);
    outcome.reserve(static_cast<std::size_t>(count));
    for (int k = 1; k <= count; ++k) {
        // Filled in place, the text made where it stays: a short line moved into the list is
        // copied once more, and one assigned over an empty string costs a replacement.
        auto& line = outcome.emplace_back(game.m_orderLines[k]);
        line.succeeded = game.m_orderResults[k] != 0;
        // Only lines with an index within kMaxOrders take owner and details from the table; later
        // ones start with owner 0.
        line.owner = orders != nullptr && k <= kMaxOrders ? orders[k].unitOwner : 0;
        if (orders != nullptr && k <= kMaxOrders) {
            line.details = orders[k].details;
        }
        // Owner 0, whether unknown to the table or past its end, is resolved from the board.
        if (line.owner == 0) {
            line.owner = OwnerFromBoard(game, line.text, line.succeeded);
        }
    }
    return outcome;
}

// Two straight moves against each other would be drawn on one line, one hiding the other: each
// moves aside to the right of its own way. Bent ones already bend to opposite sides.
void SetHeadToHeadApart(std::vector<OverlayItem>& items) {
    for (auto& item : items) {
        // Curved arrows are left alone, since they already bend to opposite sides.
        if (item.shape != OverlayShape::Arrow || item.curved) {
            continue;
        }
        // Opposed when another arrow runs from this one's target back to this one's province, as
        // with 3→7 and 7→3; SetPath leaves province and target unchanged, so shifting the first
        // arrow does not stop the second from finding it.
        const bool opposed = std::any_of(items.begin(), items.end(), [&item](const OverlayItem& o) {
            return o.shape == OverlayShape::Arrow && o.province == item.target &&
                   o.target == item.province;
        });
        if (opposed) {
            SetPath(item,
                    ShiftedRight({item.from, item.to, item.control, false}, kHeadToHeadOffset));
        }
    }
}

std::vector<OverlayItem> BuildOrderOverlay(const CEnvoyView& view) {
    std::vector<OverlayItem> items;
    AddPromptChoices(view, items);
    // Unordered outlines appear only while orders are being entered or a new season begins.
    if (view.m_mode == EntryMode::kGetMove || view.m_mode == EntryMode::kNewSeason) {
        AddUnorderedUnits(view, items);
    }
    AddDislodgedUnits(view, items);
    // Once any order is entered the last outcome is no longer drawn; with none entered, the
    // outcome shows instead.
    if (view.m_orderCount > 0) {
        AddEnteredOrders(view, items);
    } else {
        AddOutcome(view, items);
    }
    // Run after every arrow is in, so arrows of both sources can be paired.
    SetHeadToHeadApart(items);
    // Added last so it is drawn over everything, and only for a prompt with text to show.
    if (IsPrompt(view.m_mode) && !view.m_entryText.empty()) {
        OverlayItem banner;
        banner.shape = OverlayShape::Banner;
        banner.state = OverlayState::Pending;
        banner.power = PromptPower(view);
        banner.text = BannerText(view);
        items.push_back(std::move(banner));
    }
    return items;
}

std::string OverlayStatusLine(const CEnvoyView& view) {
    if (IsPrompt(view.m_mode)) {
        return Trimmed(view.m_entryText);
    }
    // Other modes have nothing to say and give an empty string.
    if (view.m_mode != EntryMode::kGetMove && view.m_mode != EntryMode::kNewSeason) {
        return {};
    }
    // Index 0 is skipped; every province with an owner counts as one unit.
    const auto units = std::count_if(view.m_provinces.begin() + 1, view.m_provinces.end(),
                                     [](const ProvinceRecord& r) { return r.unitOwner != 0; });
    // For 17 entered orders and 22 units this gives "17 of 22 units ordered".
    return std::to_string(view.m_orderCount) + " of " + std::to_string(units) + " units ordered";
}

}  // namespace envoy
