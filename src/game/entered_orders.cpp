/*
 * Stores the orders entered for the current turn as an extension-block section and reads them
 * back. Each order is a line of text plus tagged fields. Four tags carry the order's details
 * (power, unit coast, target coast, convoy route); any other tag belongs to another program and
 * stays with its line. Encoding writes a version, the season and year, the count and then each
 * order. Decoding accepts the bytes only when the version and turn match, the bytes end exactly
 * where the orders do, and every order could have been entered on this board.
 */
#include "game/entered_orders.h"

#include <algorithm>
#include <bitset>
#include <iterator>
#include <utility>

#include "game/archive.h"
#include "game/extension_block.h"
#include "game/fleet_coasts.h"
#include "game/game_state.h"
#include "game/kept_orders_update.h"
#include "game/order_line.h"

namespace envoy {
namespace {

constexpr int32 kSectionVersion = 1;
constexpr std::size_t kTagLength = 4;
// A field holds a coast or a mark: anything longer is not one.
constexpr int32 kLongestField = 256;
// Caps a field count read from a file, so a damaged count cannot start a long loop.
constexpr int32 kMostFields = 16;

constexpr std::string_view kPowerTag = "POWR";
constexpr std::string_view kCoastTag = "UCST";
constexpr std::string_view kTargetCoastTag = "TCST";
constexpr std::string_view kViaConvoyTag = "CNVY";

bool IsDetailTag(std::string_view tag) {
    return tag == kPowerTag || tag == kCoastTag || tag == kTargetCoastTag || tag == kViaConvoyTag;
}

// The value is cut to one byte; DetailsOfFields reads these tags back only as single bytes.
OrderField ByteField(std::string_view tag, int value) {
    return {std::string(tag), {static_cast<std::uint8_t>(value)}};
}

}  // namespace

std::vector<OrderField> FieldsOfDetails(const OrderDetails& details) {
    std::vector<OrderField> fields;
    // A detail left at its default adds no field, so an order without details has an empty field
    // list.
    if (details.power != 0) {
        fields.push_back(ByteField(kPowerTag, details.power));
    }
    if (details.coast != Coast::kNone) {
        fields.push_back(ByteField(kCoastTag, static_cast<int>(details.coast)));
    }
    if (details.targetCoast != Coast::kNone) {
        fields.push_back(ByteField(kTargetCoastTag, static_cast<int>(details.targetCoast)));
    }
    if (details.viaConvoy) {
        fields.push_back({std::string(kViaConvoyTag), {}});
    }
    return fields;
}

namespace {

std::optional<Coast> CoastOfField(const OrderField& field) {
    if (field.bytes.size() != 1 || field.bytes[0] < static_cast<int>(Coast::kNorth) ||
        field.bytes[0] > static_cast<int>(Coast::kSouth)) {
        return std::nullopt;
    }
    return static_cast<Coast>(field.bytes[0]);
}

bool NamesItsCoast(int province, Coast coast) {
    const auto coasts = CoastsOf(province);
    // kNone always fits; any other coast must be one that the province has.
    return coast == Coast::kNone || std::ranges::find(coasts, coast) != coasts.end();
}

std::span<const std::uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

bool IsTag(std::string_view tag) {
    // A tag is exactly four printable ASCII characters, with no space or control byte.
    return tag.size() == kTagLength &&
           std::ranges::all_of(tag, [](char c) { return c > ' ' && c < 127; });
}

std::optional<OrderField> ReadField(ArchiveReader& in) {
    const auto tag = in.Raw(kTagLength);
    // The tag and the length are both read before any check; because a read failure stays set, one
    // Ok() test covers both.
    const int32 length = in.Int();
    // The bound stops a field from claiming more than a coast or a mark needs before any bytes are
    // taken.
    if (!tag || !in.Ok() || length < 0 || length > kLongestField) {
        return std::nullopt;
    }
    const auto bytes = in.Raw(static_cast<std::size_t>(length));
    OrderField field{{tag->begin(), tag->end()}, {}};
    if (!bytes || !IsTag(field.tag)) {
        return std::nullopt;
    }
    field.bytes.assign(bytes->begin(), bytes->end());
    return field;
}

std::optional<KeptOrder> ReadOrder(ArchiveReader& in) {
    // If the line cannot be read, the reader has failed, so ReadOrderFields fails on its count and
    // the order is rejected.
    KeptOrder order{in.String(), {}};
    auto fields = ReadOrderFields(in);
    if (!fields) {
        return std::nullopt;
    }
    order.fields = std::move(*fields);
    return order;
}

// Orders that clicks on this game could have entered: each a complete line for a unit that
// stands on the board, one order a unit.
bool FitsGame(std::span<const KeptOrder> orders, const GameState& game) {
    // No order can be entered between phases, so only an empty list fits.
    if (game.IsBetweenPhases()) {
        return orders.empty();
    }
    std::bitset<kProvinceCount + 1> ordered;
    for (const auto& order : orders) {
        const auto reading = ReadOrderLine(order.line, game);
        if (!reading.Accepted()) {
            return false;
        }
        const int unit = reading.order.province;
        const auto details = DetailsOfFields(order.fields);
        // Rejects an order on an empty province, a second order for the same unit, details that do
        // not parse, and a coast that the unit's or the target's province lacks.
        if (game.m_provinces[unit].IsEmpty() || ordered[unit] || !details ||
            !NamesItsCoast(unit, details->coast) ||
            !NamesItsCoast(reading.order.target, details->targetCoast)) {
            return false;
        }
        ordered.set(unit);
    }
    return true;
}

}  // namespace

std::vector<std::uint8_t> EncodeEnteredOrders(std::span<const KeptOrder> orders,
                                              const GameState& game) {
    ArchiveWriter out;
    out.Int(kSectionVersion);
    // The season and year tie the section to one turn; decoding rejects it for any other.
    out.Int(game.m_season);
    out.Int(game.m_year);
    out.Int(static_cast<int32>(orders.size()));
    for (const auto& order : orders) {
        out.String(order.line);
        WriteOrderFields(out, order.fields);
    }
    return std::move(out).Bytes();
}

std::optional<std::vector<KeptOrder>> DecodeEnteredOrders(std::span<const std::uint8_t> bytes,
                                                          const GameState& game) {
    ArchiveReader in(bytes);
    const int32 version = in.Int();
    const int32 season = in.Int();
    const int32 year = in.Int();
    const int32 count = in.Int();
    if (!in.Ok() || version != kSectionVersion || season != game.m_season || year != game.m_year ||
        count < 0 || count > kMaxOrders) {
        return std::nullopt;
    }
    std::vector<KeptOrder> orders;
    for (int32 i = 0; i < count; ++i) {
        auto order = ReadOrder(in);
        if (!order) {
            return std::nullopt;
        }
        orders.push_back(std::move(*order));
    }
    // Bytes left after the last order mean the section is not one this encoder wrote, so the whole
    // section is rejected.
    if (in.Position() != bytes.size() || !FitsGame(orders, game)) {
        return std::nullopt;
    }
    return orders;
}

void WriteOrderFields(ArchiveWriter& out, std::span<const OrderField> fields) {
    out.Int(static_cast<int32>(fields.size()));
    for (const auto& field : fields) {
        out.Raw(AsBytes(field.tag));
        out.Int(static_cast<int32>(field.bytes.size()));
        out.Raw(field.bytes);
    }
}

std::optional<std::vector<OrderField>> ReadOrderFields(ArchiveReader& in) {
    const int32 fieldCount = in.Int();
    if (!in.Ok() || fieldCount < 0 || fieldCount > kMostFields) {
        return std::nullopt;
    }
    std::vector<OrderField> fields;
    for (int32 i = 0; i < fieldCount; ++i) {
        auto field = ReadField(in);
        if (!field) {
            return std::nullopt;
        }
        fields.push_back(std::move(*field));
    }
    return fields;
}

void WriteEnteredOrders(ExtensionBlock& block, std::span<const KeptOrder> orders,
                        const GameState& game) {
    // The flag is false exactly when there are no orders, and the encoding is handed over as a
    // callable rather than as bytes.
    block.SetOrRemove(kEnteredOrdersTag, !orders.empty(),
                      [&] { return EncodeEnteredOrders(orders, game); });
}

namespace {

// Whether an order holds fields that only another program knows, which go with their line.
bool HoldsFieldsOfOthers(std::span<const KeptOrder> orders) {
    return std::ranges::any_of(orders, [](const KeptOrder& order) {
        return std::ranges::any_of(order.fields,
                                   [](const OrderField& f) { return !IsDetailTag(f.tag); });
    });
}

template <class Line>
std::vector<KeptOrder> KeptOrdersOfLines(std::span<const Line> lines,
                                         std::span<const KeptOrder> before,
                                         std::span<const OrderDetails> details) {
    std::vector<KeptOrder> orders;
    orders.reserve(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        KeptOrder& order = orders.emplace_back(KeptOrder{std::string(line), {}});
        // Details are matched to lines by index; a line past the end of details gets no detail
        // fields.
        if (i < details.size()) {
            order.fields = FieldsOfDetails(details[i]);
        }
        // Foreign fields follow the first earlier order with the same text, so a line entered
        // again at a new index keeps the other program's fields. The old order's detail fields are
        // dropped in favour of the new details.
        const auto same = std::ranges::find(before, line, &KeptOrder::line);
        if (same != before.end()) {
            std::ranges::copy_if(same->fields, std::back_inserter(order.fields),
                                 [](const OrderField& f) { return !IsDetailTag(f.tag); });
        }
    }
    return orders;
}

}  // namespace

std::vector<KeptOrder> KeptOrdersOf(std::span<const std::string> lines,
                                    std::span<const KeptOrder> before,
                                    std::span<const OrderDetails> details) {
    return KeptOrdersOfLines(lines, before, details);
}

std::vector<KeptOrder> KeptOrdersOf(std::span<const OrderLineText> lines,
                                    std::span<const KeptOrder> before,
                                    std::span<const OrderDetails> details) {
    return KeptOrdersOfLines(lines, before, details);
}

bool UpdateKeptOrders(std::vector<KeptOrder>& kept, std::span<const OrderLineText> lines,
                      std::span<const OrderDetails> details) {
    // When foreign fields are present, the list is rebuilt so that they follow their lines; kept
    // is replaced only when the result differs.
    if (HoldsFieldsOfOthers(kept)) {
        auto orders = KeptOrdersOf(lines, kept, details);
        if (orders == kept) {
            return false;
        }
        kept = std::move(orders);
        return true;
    }
    // Without them an order is its line and the fields of its details alone.
    bool changed = kept.size() != lines.size();
    // Reuses kept's entries in place; changed records any difference in count, line or fields.
    kept.resize(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        KeptOrder& order = kept[i];
        const std::string_view line = lines[i];
        if (order.line != line) {
            order.line.assign(line);
            changed = true;
        }
        auto fields = i < details.size() ? FieldsOfDetails(details[i]) : std::vector<OrderField>{};
        if (order.fields != fields) {
            order.fields = std::move(fields);
            changed = true;
        }
    }
    return changed;
}

std::optional<OrderDetails> DetailsOfFields(std::span<const OrderField> fields) {
    OrderDetails details;
    // Unknown tags are skipped, and a repeated tag overrides the earlier one.
    for (const auto& field : fields) {
        if (field.tag == kPowerTag) {
            if (field.bytes.size() != 1 || field.bytes[0] < 1 || field.bytes[0] > kPowerCount) {
                return std::nullopt;
            }
            details.power = field.bytes[0];
        } else if (field.tag == kCoastTag || field.tag == kTargetCoastTag) {
            const auto coast = CoastOfField(field);
            if (!coast) {
                return std::nullopt;
            }
            (field.tag == kCoastTag ? details.coast : details.targetCoast) = *coast;
        } else if (field.tag == kViaConvoyTag) {
            // The convoy mark is a bare tag; any bytes make the fields invalid.
            if (!field.bytes.empty()) {
                return std::nullopt;
            }
            details.viaConvoy = true;
        }
    }
    return details;
}

}  // namespace envoy
