#pragma once
// The orders entered in a season and not yet adjudicated, kept with the game in its extension
// block: Save keeps them and Open shows them again, numbered as they were. The plain game file
// has no place for them, so a reader that skips the block sees the game without them.
//
// The section holds the season and year they were entered in, then each order in its number's
// place: its line as the Moves list shows it, and a run of tagged fields for what a line does
// not say: the power giving it, the coasts named for its unit and destination, a convoy asked
// for. Fields of other tags, which a later Envoy may write, are kept with their order's line, so
// that they survive a save by this one for every order that was not changed.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/records.h"

namespace envoy {

struct GameState;
class ExtensionBlock;
class ArchiveReader;
class ArchiveWriter;

struct OrderField {
    std::string tag;  // exactly four ASCII characters
    std::vector<std::uint8_t> bytes;
    bool operator==(const OrderField&) const = default;
};

struct KeptOrder {
    std::string line;  // "Par - Bur", as entered
    std::vector<OrderField> fields;
    bool operator==(const KeptOrder&) const = default;
};

inline constexpr std::string_view kEnteredOrdersTag = "ORDS";

// The orders as the section's bytes, for the game's season, and back. Nothing when the bytes are
// not a whole section of this version, or when the orders cannot have been entered in the game:
// another season, a game between phases, a line that clicks could not have made, a province
// without a unit, two orders for one unit, more orders than units.
std::vector<std::uint8_t> EncodeEnteredOrders(std::span<const KeptOrder> orders,
                                              const GameState& game);
std::optional<std::vector<KeptOrder>> DecodeEnteredOrders(std::span<const std::uint8_t> bytes,
                                                          const GameState& game);

// The section of the block: removed when no order is entered, so that every other game is
// written as before.
void WriteEnteredOrders(ExtensionBlock& block, std::span<const KeptOrder> orders,
                        const GameState& game);

// The orders of these lines with the fields of their details (none where `details` is shorter),
// each also with the fields of other tags it had in `before` when its line is the same.
std::vector<KeptOrder> KeptOrdersOf(std::span<const std::string> lines,
                                    std::span<const KeptOrder> before,
                                    std::span<const OrderDetails> details = {});
// The same from the lines as the game keeps them.
std::vector<KeptOrder> KeptOrdersOf(std::span<const OrderLineText> lines,
                                    std::span<const KeptOrder> before,
                                    std::span<const OrderDetails> details = {});

// The details a kept order's fields give; nothing when one of them is malformed.
std::optional<OrderDetails> DetailsOfFields(std::span<const OrderField> fields);
// The fields that keep the details: none for an order whose line says everything.
std::vector<OrderField> FieldsOfDetails(const OrderDetails& details);

// An order's run of fields, as the section writes it after the order's line; other sections
// that keep orders keep their details the same way. Nothing when the run is malformed.
void WriteOrderFields(ArchiveWriter& out, std::span<const OrderField> fields);
std::optional<std::vector<OrderField>> ReadOrderFields(ArchiveReader& in);

}  // namespace envoy
