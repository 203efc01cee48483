#pragma once
// Plain value records of the game state.

#include <array>
#include <cstdint>
#include <type_traits>

#include "game/fixed_text.h"
#include "game/types.h"

namespace envoy {

// The names of the records are as wide as the character arrays the game file was made from:
// a name of a full array, without room for its terminator, is one the game file reader refuses.
using ProvinceNameText = FixedText<kMaxAbbrevLength + 1>;
using PowerNameText = FixedText<kMaxPowerNameLength + 1>;
using OrderLineText = FixedText<kMaxOrderLineLength>;

struct ProvinceRecord {
    // Three letters; the province's name everywhere in the program.
    ProvinceNameText abbrev;
    int32 standoff = 0;
    int32 terrain = kWater;
    int32 unitOwner = 0;
    int32 scOwner = 0;
    int32 adjCount = 0;
    int32 scInfo = 0;  // bit 0: supply centre; the rest: home power
    int32 unitType = kNoUnit;
    std::array<int32, kMaxNeighbours> adj{};
    // Not stored: filled by the view from the built-in tables.
    int32 unitX = 0;
    int32 unitY = 0;
    MapRect scRect;

    bool IsWater() const { return terrain == kWater; }
    bool IsSupplyCentre() const { return (scInfo & 1) != 0; }
    int HomePower() const { return scInfo >> 1; }
    bool IsEmpty() const { return unitOwner == 0; }
    bool HasNeighbour(int province) const;
    bool operator==(const ProvinceRecord&) const = default;
};

struct PowerRecord {
    PowerNameText name;  // at most seven characters
    int32 scCount = 0;
    int32 unitCount = 0;
    Colour colour = 0;  // not stored
    bool operator==(const PowerRecord&) const = default;
};

// Why an order failed, as the adjudication decided it. `by` is the province the unit to blame
// stood in when it was decided, `byType` that unit's type; both 0 where no unit is to blame.
enum class FailReason : std::uint8_t {
    kNone,
    kBounced,          // by the unit that held the province or won it
    kStandoff,         // moves of equal strength into the province
    kDislodged,        // by the unit that moved in
    kSupportCut,       // by the unit that attacked the supporter
    kConvoyDisrupted,  // the fleet dislodged by the unit, or the route broken
    kNoConvoyRoute,    // no chain of convoying fleets from the army to its destination
    kNoMatchingOrder,  // the unit supported or convoyed did not do what the order names
    kCannotConvoy,     // illegal: the convoying unit is not at sea
    kRemoteMove,       // illegal: the destination is not beside the fleet
    kArmyIntoWater,    // illegal: an army moves or supports into water
    kInlandForFleet,   // illegal: a fleet moves or supports along no coast it has
    kRemoteSupport,    // illegal: the supporter could not move there itself
    kRemoteCoast,      // illegal: the fleet's move names a coast it cannot reach
    kCoastNotNamed,    // illegal: the fleet could reach either coast and the move names neither
    kForeignUnit,      // illegal: the order was given for another power's unit
};

struct OrderReason {
    FailReason why = FailReason::kNone;
    int32 by = 0;
    int32 byType = kNoUnit;
    bool operator==(const OrderReason&) const = default;
};

// Scratch marks of one order during adjudication, and why it failed.
struct OrderOutcome {
    bool attackedFromTarget = false;
    bool convoyed = false;
    int32 convoyedArmy = 0;
    bool visited = false;
    OrderReason reason;
    bool operator==(const OrderOutcome&) const = default;
};

// What an order says beyond its line in Envoy's format: the power giving it (0 when not said),
// the coast named for the unit and for the destination, and a move's wish to go by convoy.
struct OrderDetails {
    int32 power = 0;
    Coast coast = Coast::kNone;
    Coast targetCoast = Coast::kNone;
    bool viaConvoy = false;
    bool operator==(const OrderDetails&) const = default;
};

struct OrderRecord {
    int32 unitProvince = 0;
    char kind = 'H';  // 'H' hold, '-' move, 'S' support, 'C' convoy, 'R' dislodged
    int32 subject = 0;
    int32 target = 0;
    int32 unitType = kNoUnit;
    int32 strength = 0;
    OrderOutcome outcome;
    int32 unitOwner = 0;
    OrderDetails details;
    bool operator==(const OrderRecord&) const = default;
};

struct RetreatRecord {
    int32 owner = 0;
    int32 unitType = kNoUnit;
    int32 province = 0;
    int32 attackerFrom = 0;
    int32 optionCount = 0;
    std::array<int32, kMaxRetreatOptions> options{};
    bool operator==(const RetreatRecord&) const = default;
};

// A game state copies as the bytes it is.
static_assert(std::is_trivially_copyable_v<ProvinceRecord>);
static_assert(std::is_trivially_copyable_v<PowerRecord>);
static_assert(std::is_trivially_copyable_v<OrderRecord>);
static_assert(std::is_trivially_copyable_v<RetreatRecord>);

}  // namespace envoy
