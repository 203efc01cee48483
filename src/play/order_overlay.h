#pragma once
// What is drawn over the position on screen: the orders being entered, the outcome of the last
// adjudication, the dislodged units and the pending prompt, as plain shapes in map
// coordinates. Everything is derived from the view's state, so a position the view takes over
// (loaded, or taken back) draws the same as one played to.

#include <string>
#include <vector>

#include "game/season_outcome.h"
#include "game/types.h"
#include "map/arrow_geometry.h"
#include "map/province_regions.h"

namespace envoy {

class CEnvoyView;
struct GameState;
struct OrderRecord;

enum class OverlayShape {
    Arrow,        // a move: from the unit to its destination, the head at `to`, bent through
                  // `control` when `curved`
    SupportLine,  // dashed, from the supporter to the supported arrow's middle or unit
    ConvoyLine,   // from the fleet to the convoyed army's arrow
    HoldRing,     // a ring around the unit at `from`
    Unordered,    // an outline around the icon whose top-left is `from`
    FadedUnit,    // a dislodged unit's icon, top-left at `from`, drawn faded with a mark
    Highlight,    // a province the pending answer may name; its outline in `outline`
    Banner,       // the pending prompt in `text`, across the top of the map
};

enum class OverlayState {
    Entered,    // an order of the season being entered
    Succeeded,  // outcome of the last adjudication
    Failed,
    Pending,  // the unit or province the pending prompt is about
};

struct OverlayItem {
    OverlayShape shape = OverlayShape::Arrow;
    OverlayState state = OverlayState::Entered;
    int power = 0;  // whose colour; 0 for none
    int unitType = kNoUnit;
    int province = 0;
    int target = 0;  // a move's destination
    OverlayPoint from;
    OverlayPoint to;
    OverlayPoint control;
    bool curved = false;
    std::vector<MapPoint> outline;
    std::string text;
    bool operator==(const OverlayItem&) const = default;
};

// The adjudicated lines of the game's season. `orders` is the view's order table (index 1 on);
// an owner it no longer knows is read off the board and the dislodged units.
AdjudicationOutcome OutcomeOfSeason(const GameState& game, const OrderRecord* orders);

// The shapes to draw over the view's position, in drawing order.
std::vector<OverlayItem> BuildOrderOverlay(const CEnvoyView& view);

// The first status-bar pane: the pending prompt, "17 of 22 units ordered" while orders are
// entered, or empty when there is nothing to say.
std::string OverlayStatusLine(const CEnvoyView& view);

}  // namespace envoy
