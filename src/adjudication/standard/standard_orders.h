#pragma once
// The orders of one season as the standard rules read them: every unit's order after the
// legality checks, with each army's move marked as going by land or by convoy.

#include <vector>

#include "game/records.h"

namespace envoy::standard {

enum class OrderKind { kHold, kMove, kSupport, kConvoy };

struct StandardOrder {
    int province = 0;
    int owner = 0;
    int unitType = 0;
    OrderKind kind = OrderKind::kHold;
    int subject = 0;  // support and convoy: the province of the unit supported or convoyed
    int target = 0;   // move, support to move and convoy: the destination; support to hold: subject
    // A fleet's move: the coast it goes to. A support of a fleet's move: the coast it names, if
    // any.
    Coast targetCoast = Coast::kNone;
    bool viaConvoy = false;
    bool operator==(const StandardOrder&) const = default;
};

// What the season did to each order, in the order of the input.
struct StandardOutcome {
    std::vector<bool> succeeded;       // moves that moved, supports given, convoys that carried
    std::vector<int> dislodgedBy;      // the index of the move that dislodged the unit, or -1
    std::vector<bool> moved;           // the unit left its province
    std::vector<int> standoffs;        // provinces left empty where moves bounced
    std::vector<OrderReason> reasons;  // why each order that failed did
};

}  // namespace envoy::standard
