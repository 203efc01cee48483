/*
 * Keeps, for each land province that is not a supply centre, the power whose unit last stood
 * there, and stores that table in the game's extension block. NoteLandHolders records the current
 * unit owners. TerritoryOwner reads ownership, taking a centre's owner or a standing unit before
 * the remembered holder. The section is written as a version, a count, then (province, power)
 * pairs. Decoding refuses a bad version or count, a repeated province, trailing bytes, or a holder
 * that FitsGame rejects for the current map.
 */
#include "game/land_holders.h"

#include <algorithm>
#include <utility>

#include "game/archive.h"
#include "game/extension_block.h"
#include "game/game_state.h"

namespace envoy {
namespace {

// Decoding refuses any other version number.
constexpr int32 kSectionVersion = 1;

}  // namespace

// Slot 0 is checked too, so a table with a stray value there is not empty.
bool LandHolders::Empty() const {
    return std::all_of(power.begin(), power.end(), [](std::uint8_t p) { return p == 0; });
}

// Only land that is not a supply centre can have a remembered holder; a centre's owner is its
// scOwner.
bool HoldsLand(const GameState& game, int province) {
    if (province < 1 || province > kProvinceCount) {
        return false;
    }
    const auto& r = game.m_provinces[province];
    return !r.IsWater() && !r.IsSupplyCentre();
}

int TerritoryOwner(const GameState& game, int province) {
    if (province < 1 || province > kProvinceCount || game.m_provinces[province].IsWater()) {
        return 0;
    }
    const auto& r = game.m_provinces[province];
    if (r.IsSupplyCentre()) {
        return r.scOwner;
    }
    // A unit standing there holds it now, though the game has not been stored since it came:
    // a file of an older Envoy, a unit the editor has just placed.
    return r.unitOwner >= 1 && r.unitOwner <= kPowerCount ? r.unitOwner
                                                          : game.m_landHolders.power[province];
}

// Only adds or overwrites: a province a unit has left keeps its last holder, and provinces without
// a unit are never cleared.
void NoteLandHolders(GameState& game) {
    for (int p = 1; p <= kProvinceCount; ++p) {
        const int owner = game.m_provinces[p].unitOwner;
        if (owner >= 1 && owner <= kPowerCount && HoldsLand(game, p)) {
            game.m_landHolders.power[p] = static_cast<std::uint8_t>(owner);
        }
    }
}

// Slot 0 must be zero. Each non-zero entry must be a power 1..kPowerCount on a province HoldsLand
// accepts. Entries of 0 pass anywhere.
bool FitsGame(const LandHolders& holders, const GameState& game) {
    if (holders.power[0] != 0) {
        return false;
    }
    for (int p = 1; p <= kProvinceCount; ++p) {
        const int power = holders.power[p];
        if (power != 0 && (power > kPowerCount || !HoldsLand(game, p))) {
            return false;
        }
    }
    return true;
}

// Holders at provinces 3 and 9 are written as the version, 2, then 3 with its power, then 9 with
// its power. Slot 0 is left out of both the count and the pairs.
std::vector<std::uint8_t> EncodeLandHolders(const LandHolders& holders) {
    ArchiveWriter out;
    out.Int(kSectionVersion);
    const auto held = std::count_if(holders.power.begin() + 1, holders.power.end(),
                                    [](std::uint8_t p) { return p != 0; });
    out.Int(static_cast<int32>(held));
    for (int p = 1; p <= kProvinceCount; ++p) {
        if (holders.power[p] != 0) {
            out.Int(p);
            out.Int(holders.power[p]);
        }
    }
    return std::move(out).Bytes();
}

// A count below 1 is refused, so only a table with at least one holder decodes.
std::optional<LandHolders> DecodeLandHolders(std::span<const std::uint8_t> bytes,
                                             const GameState& game) {
    ArchiveReader in(bytes);
    const int32 version = in.Int();
    const int32 count = in.Int();
    if (!in.Ok() || version != kSectionVersion || count < 1 || count > kProvinceCount) {
        return std::nullopt;
    }
    LandHolders holders;
    for (int32 i = 0; i < count; ++i) {
        const int32 p = in.Int();
        const int32 power = in.Int();
        // A province named twice is caught because its slot is already set.
        if (!in.Ok() || p < 1 || p > kProvinceCount || holders.power[p] != 0 || power < 1 ||
            power > kPowerCount) {
            return std::nullopt;
        }
        holders.power[p] = static_cast<std::uint8_t>(power);
    }
    // Bytes left after the last pair, or a holder the current map does not allow, reject the whole
    // section.
    if (in.Position() != bytes.size() || !FitsGame(holders, game)) {
        return std::nullopt;
    }
    return holders;
}

// The section under kLandHoldersTag is set or removed according to whether the table is empty.
void WriteLandHolders(ExtensionBlock& block, const LandHolders& holders) {
    block.SetOrRemove(kLandHoldersTag, !holders.Empty(),
                      [&] { return EncodeLandHolders(holders); });
}

}  // namespace envoy
