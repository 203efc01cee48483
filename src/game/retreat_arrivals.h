#pragma once
// Where the retreats answered so far in a retreat phase of the standard rules went. They are
// answered one at a time but happen at once: a later retreat to the same province disbands both
// units, and centres change hands only when the last one is answered. The plain game file has no
// place for this; the extension block keeps it while the phase lasts, and each of the history's
// positions keeps its own.

#include <bitset>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "game/types.h"

namespace envoy {

struct GameState;
class ExtensionBlock;

struct RetreatArrivals {
    std::bitset<kProvinceCount + 1> arrived;  // one unit retreated there and stands there now
    std::bitset<kProvinceCount + 1> clashed;  // more than one did: all of them were disbanded

    bool Empty() const { return arrived.none() && clashed.none(); }
    void Clear() { *this = {}; }
    bool operator==(const RetreatArrivals&) const = default;
};

inline constexpr std::string_view kRetreatArrivalsTag = "RETR";

// Arrivals that can belong to the game: none at all, or some while retreats are owed, with a
// unit where one arrived and an empty province where retreats clashed, never both in one.
bool FitsGame(const RetreatArrivals& arrivals, const GameState& game);

// The arrivals as a section's bytes, and back. Nothing when the bytes are not a whole section of
// this version, or when they do not fit the game.
std::vector<std::uint8_t> EncodeRetreatArrivals(const RetreatArrivals& arrivals);
std::optional<RetreatArrivals> DecodeRetreatArrivals(std::span<const std::uint8_t> bytes,
                                                     const GameState& game);

// The section of the block: removed when there are no arrivals, so that every other game is
// written as before.
void WriteRetreatArrivals(ExtensionBlock& block, const RetreatArrivals& arrivals);

}  // namespace envoy
