/*
 * Holds the parts of the line format that are not inline: the refusal of a cut line, an order
 * written back as a line, and whether a line built by clicks is whole.
 */
#include "game/order_line.h"

#include <utility>

namespace envoy {
namespace {

std::string_view NameOf(const GameState& names, int province) {
    // A province outside 1..kProvinceCount, such as 0 for a name not found, is written as an empty
    // name.
    return province >= 1 && province <= kProvinceCount ? names.m_provinces[province].abbrev.view()
                                                       : std::string_view();
}

}  // namespace

std::string RefusalOf(const OrderLineParts& parts, int unit, int subject, int target) {
    // The shape is judged before any name, so a misshapen line is refused for that alone.
    // Otherwise the refusal names the first written name, taken in the order unit, subject,
    // target, that found no province.
    if (!parts.wellFormed) {
        return "is no hold, move, support or convoy";
    }
    for (const auto& [name, province] :
         {std::pair{parts.unit, unit}, std::pair{parts.subject, subject},
          std::pair{parts.target, target}}) {
        if (!name.empty() && province == 0) {
            return "names no province: " + std::string(name);
        }
    }
    return {};
}

std::string FormatOrderLine(const Order& order, const GameState& names) {
    std::string line(NameOf(names, order.province));
    switch (order.kind) {
        case OrderKind::kHold:
            line += " H";
            break;
        case OrderKind::kMove:
            line += " - ";
            line += NameOf(names, order.target);
            break;
        case OrderKind::kSupport:
        case OrderKind::kConvoy:
            line += order.kind == OrderKind::kSupport ? " S " : " C ";
            line += NameOf(names, order.subject);
            if (order.subjectMoves) {
                line += " - ";
                line += NameOf(names, order.target);
            } else {
                line += " H";
            }
            break;
    }
    return line;
}

bool IsWholeOrderLine(std::string_view line) {
    using namespace order_line_format;
    // Only the length is looked at, plus the dash at 4 for a 9-character line;
    // HasTheShapeOfAnOrder checks every separator.
    switch (line.size()) {
        case kHoldLength:
        case kOfHoldLength:
        case kOfMoveLength:
            return true;
        case kMoveLength:
            return line[kKindAt] == '-';
        default:
            return false;
    }
}

}  // namespace envoy
