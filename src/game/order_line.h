#pragma once
// One order of a movement season as a value, and Envoy's own line format for it: "Vie H",
// "Vie - Bud", "Tri S Vie H", "Tri S Vie - Bud", "Nth C Lon - Bel", "Nth C Lon H". Every
// province name of the format is exactly three characters, so the parts of a line stand at
// fixed places and a line is read by where they stand. This file is the only reader and writer
// of that format; another notation of orders reads into and writes from the same value.

#include <cstddef>
#include <string>
#include <string_view>

#include "game/game_state.h"
#include "game/types.h"

namespace envoy {

// The character of each kind is the one Envoy's format and the order table use.
enum class OrderKind : char { kHold = 'H', kMove = '-', kSupport = 'S', kConvoy = 'C' };

// What one order says, with no board behind it. Envoy's format names neither the unit type, nor
// a coast, nor the power, nor a convoy route: a line it reads leaves them unknown.
struct Order {
    int power = 0;           // the power giving it; 0 when not said
    int unitType = kNoUnit;  // of the ordered unit; kNoUnit when not said
    int province = 0;        // where the ordered unit stands; 0 for a name of no province
    Coast coast = Coast::kNone;
    OrderKind kind = OrderKind::kHold;
    // A move: its destination. A support or convoy: the other unit's destination when it moves
    // (subjectMoves), else 0.
    int target = 0;
    Coast targetCoast = Coast::kNone;
    // A support or convoy: the unit supported or convoyed, and whether it moves or holds.
    int subjectType = kNoUnit;
    int subject = 0;
    bool subjectMoves = false;
    bool viaConvoy = false;  // a move that says it goes by convoy
    bool operator==(const Order&) const = default;
};

// What Envoy's format leaves out of an order, kept beside its line.
inline OrderDetails DetailsOf(const Order& order) {
    return {order.power, order.coast, order.targetCoast, order.viaConvoy};
}
inline Order WithDetails(Order order, const OrderDetails& details) {
    order.power = details.power;
    order.coast = details.coast;
    order.targetCoast = details.targetCoast;
    order.viaConvoy = details.viaConvoy;
    return order;
}

// Where the parts of a line stand. Cutting a line is defined here, in place: every order
// entered is cut, and the movement passes cut the same lines again and again.
namespace order_line_format {
inline constexpr std::size_t kNameLength = 3;
inline constexpr std::size_t kKindAt = 4;
inline constexpr std::size_t kSubjectAt = 6;
inline constexpr std::size_t kSubjectsOrderAt = 10;  // 'H' when the other unit holds
inline constexpr std::size_t kHoldLength = 5;        // "Vie H"
inline constexpr std::size_t kMoveLength = 9;        // "Vie - Bud"
inline constexpr std::size_t kOfHoldLength = 11;     // "Tri S Vie H"
inline constexpr std::size_t kOfMoveLength = 15;     // "Tri S Vie - Bud"

inline std::string_view LastName(std::string_view line) {
    return line.size() >= kNameLength ? line.substr(line.size() - kNameLength) : line;
}
inline std::string_view NameAt(std::string_view line, std::size_t first) {
    return first < line.size() ? line.substr(first, kNameLength) : std::string_view();
}
// Whether the three characters from `at` are a blank, `middle` and a blank.
inline bool HasSeparator(std::string_view line, std::size_t at, char middle) {
    return line[at] == ' ' && line[at + 1] == middle && line[at + 2] == ' ';
}
// Whether the line has the exact shape of one of the six forms (the names not looked at).
inline bool HasTheShapeOfAnOrder(std::string_view line) {
    const auto size = line.size();
    if (size == kHoldLength) {
        return line[kNameLength] == ' ' && line[kKindAt] == 'H';
    }
    if (size == kMoveLength) {
        return HasSeparator(line, kNameLength, '-');
    }
    if (size != kOfHoldLength && size != kOfMoveLength) {
        return false;
    }
    const char kind = line[kKindAt];
    const std::size_t after = kSubjectAt + kNameLength;
    return (kind == 'S' || kind == 'C') && HasSeparator(line, kNameLength, kind) &&
           (size == kOfHoldLength ? line[after] == ' ' && line[after + 1] == 'H'
                                  : HasSeparator(line, after, '-'));
}
}  // namespace order_line_format

// The kind alone: the character at 4, a hold when it is none of the four or the line is too
// short to have one.
inline OrderKind KindOfOrderLine(std::string_view line) {
    using namespace order_line_format;
    const char c = line.size() > kKindAt ? line[kKindAt] : 'H';
    return c == '-' || c == 'S' || c == 'C' ? static_cast<OrderKind>(c) : OrderKind::kHold;
}

// A line cut into its parts at the places the format gives them, the names as written. A line
// of another shape is still cut the same way; `wellFormed` then is false.
struct OrderLineParts {
    std::string_view unit;  // characters 0..2
    OrderKind kind = OrderKind::kHold;
    std::string_view subject;  // a support or convoy: characters 6..8
    bool subjectMoves = false;
    std::string_view target;  // a move, or a support or convoy of a move: the last three
    bool wellFormed = false;  // the line has the shape of one of the six forms
};
inline OrderLineParts CutOrderLine(std::string_view line) {
    using namespace order_line_format;
    OrderLineParts parts;
    parts.unit = line.substr(0, kNameLength);
    parts.kind = KindOfOrderLine(line);
    if (parts.kind == OrderKind::kMove) {
        parts.target = LastName(line);
    } else if (parts.kind != OrderKind::kHold) {
        parts.subject = NameAt(line, kSubjectAt);
        parts.subjectMoves = !(line.size() > kSubjectsOrderAt && line[kSubjectsOrderAt] == 'H');
        if (parts.subjectMoves) {
            parts.target = LastName(line);
        }
    }
    parts.wellFormed = HasTheShapeOfAnOrder(line);
    return parts;
}

// An order read from a line, and why the line is refused; `refusal` is empty for a line of the
// format whose every name is a province. A refused line is still read as its parts say.
struct OrderLineReading {
    Order order;
    std::string refusal;
    bool Accepted() const { return refusal.empty(); }
};

// Why a line cut into `parts`, whose names were looked up as `unit`, `subject` and `target`, is
// refused; empty when it is not.
std::string RefusalOf(const OrderLineParts& parts, int unit, int subject, int target);

// The order a line says, with the names looked up in `names`, any object with the game's
// `int FindProvince(std::string_view) const` (the game state, or the view with its index). A line
// of another shape is read as its parts say, a name of no province giving province 0: the entry
// of orders takes every line it is given so.
template <typename Names>
Order OrderOfLine(const OrderLineParts& parts, const Names& names) {
    const auto find = [&names](std::string_view name) {
        return name.empty() ? 0 : names.FindProvince(name);
    };
    Order order;
    order.province = find(parts.unit);
    order.kind = parts.kind;
    order.subject = find(parts.subject);
    order.subjectMoves = parts.subjectMoves;
    order.target = find(parts.target);
    return order;
}
template <typename Names>
Order OrderOfLine(std::string_view line, const Names& names) {
    return OrderOfLine(CutOrderLine(line), names);
}

// The order with the reason the line is refused, if it is.
template <typename Names>
OrderLineReading ReadOrderLine(std::string_view line, const Names& names) {
    const OrderLineParts parts = CutOrderLine(line);
    OrderLineReading reading{OrderOfLine(parts, names), {}};
    const auto& order = reading.order;
    if (!parts.wellFormed || order.province == 0 ||
        (!parts.subject.empty() && order.subject == 0) ||
        (!parts.target.empty() && order.target == 0)) {
        reading.refusal = RefusalOf(parts, order.province, order.subject, order.target);
    }
    return reading;
}

// The order as a line of the format, with the game's names of its provinces. What the format
// cannot say (unit types, coasts, the power, a convoy route) is left out.
std::string FormatOrderLine(const Order& order, const GameState& names);

// Whether a line being put together by clicks is whole, so that Enter may take it: a hold
// (5 characters), a move (9, with '-' at 4), a support or convoy of a unit that holds (11) or
// moves (15).
bool IsWholeOrderLine(std::string_view line);

}  // namespace envoy
