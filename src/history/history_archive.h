#pragma once
// The history as the bytes of its section in the game file, and back.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "game/extension_block.h"
#include "game/game_state.h"
#include "history/game_history.h"

namespace envoy {

inline constexpr const char* kHistoryTag = "HIST";
inline constexpr const char* kHistoryDamaged =
    "The game's history could not be read and was left out.";

// Every position is written as the history keeps it (see position.h), without the map: the map
// is that of `game`, the game the history belongs to, and the section carries a stamp of it.
std::vector<std::uint8_t> EncodeHistory(const GameHistory& history, const GameState& game);

// The same bytes in pieces, the steps kept as their file held them left where they lie: what
// a save writes into the file's block.
struct HistoryPieces {
    std::vector<std::uint8_t> head;      // up to the first step
    std::span<const std::uint8_t> kept;  // the kept steps that follow, one run of them
    std::vector<std::uint8_t> rest;      // the steps after those
    SectionPieces Section() const { return {kHistoryTag, {head, kept, rest}}; }
};
HistoryPieces EncodeHistoryPieces(const GameHistory& history, const GameState& game);

// Nothing when the bytes are not a whole history of this version or an earlier one, of the map
// of `game`, whose every position is one a game file could hold. The first version kept each
// position as a whole game file; the second kept no details of the orders beside their lines
// (this one writes the second's form when no order has any).
// The steps are checked here and kept as the bytes hold them, each read when it is first used
// and written back as it was unless it changed.
std::optional<GameHistory> DecodeHistory(std::span<const std::uint8_t> bytes,
                                         const GameState& game);
// The same, the history keeping `storage` itself, in which the bytes lie, instead of a copy.
std::optional<GameHistory> DecodeHistoryBytes(std::vector<std::uint8_t> storage,
                                              std::span<const std::uint8_t> bytes,
                                              const GameState& game);

// A step of a history DecodeHistory kept, as it lies in its bytes.
std::optional<HistoryStep> ReadKeptStep(std::span<const std::uint8_t> bytes, bool withDetails);

}  // namespace envoy
