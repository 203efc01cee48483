#pragma once
// Who last held each land province that is no supply centre: the power whose unit stood there
// when the game was last stored. A centre has its owner in the game file; the rest of the land
// has none, so the map could not colour it. The plain game file has no place for this; the
// extension block keeps it, and each of the history's positions keeps its own.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "game/types.h"

namespace envoy {

struct GameState;
class ExtensionBlock;

struct LandHolders {
    std::array<std::uint8_t, kProvinceCount + 1> power{};  // 0 where nobody has held it yet

    bool Empty() const;
    bool operator==(const LandHolders&) const = default;
};

inline constexpr std::string_view kLandHoldersTag = "HOLD";

// Whether a land province has a holder of its own rather than a centre's owner.
bool HoldsLand(const GameState& game, int province);

// The power whose territory a province is: the owner of its centre or, on land without one, the
// power of the unit standing there, else its last holder; 0 for water and for land nobody owns.
int TerritoryOwner(const GameState& game, int province);

// Every land province without a centre where a unit stands is now held by its power; where
// none stands, the last holder keeps it.
void NoteLandHolders(GameState& game);

// Holders that can belong to the game: powers 1..7, on land that is no centre only.
bool FitsGame(const LandHolders& holders, const GameState& game);

// The holders as a section's bytes, and back. Nothing when the bytes are not a whole section of
// this version, or when they do not fit the game.
std::vector<std::uint8_t> EncodeLandHolders(const LandHolders& holders);
std::optional<LandHolders> DecodeLandHolders(std::span<const std::uint8_t> bytes,
                                             const GameState& game);

// The section of the block: removed when nobody holds anything, so that a game that has not
// moved yet is written as before.
void WriteLandHolders(ExtensionBlock& block, const LandHolders& holders);

}  // namespace envoy
