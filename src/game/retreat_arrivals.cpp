/*
 * Stores the retreat arrivals as an extension section: a version, a count, then one province and
 * kind pair for each marked province. Decoding refuses anything that is not exactly such a section
 * or that FitsGame rejects. Writing drops the section when nothing is marked.
 */
#include "game/retreat_arrivals.h"

#include <utility>

#include "game/archive.h"
#include "game/extension_block.h"
#include "game/game_state.h"

namespace envoy {
namespace {

constexpr int32 kSectionVersion = 1;
constexpr int32 kArrived = 1;
constexpr int32 kClashed = 2;

}  // namespace

std::vector<std::uint8_t> EncodeRetreatArrivals(const RetreatArrivals& arrivals) {
    ArchiveWriter out;
    out.Int(kSectionVersion);
    out.Int(static_cast<int32>(arrivals.arrived.count() + arrivals.clashed.count()));
    for (int p = 1; p <= kProvinceCount; ++p) {
        if (arrivals.arrived[p] || arrivals.clashed[p]) {
            out.Int(p);
            out.Int(arrivals.arrived[p] ? kArrived : kClashed);
        }
    }
    return std::move(out).Bytes();
}

bool FitsGame(const RetreatArrivals& arrivals, const GameState& game) {
    if (arrivals.Empty()) {
        return true;
    }
    // Arrivals exist only while retreats are owed. Element 0 is never a province, and no province
    // may be both arrived and clashed.
    if (game.m_retreatCount < 1 || arrivals.arrived[0] || arrivals.clashed[0] ||
        (arrivals.arrived & arrivals.clashed).any()) {
        return false;
    }
    for (int p = 1; p <= kProvinceCount; ++p) {
        const bool occupied = !game.m_provinces[p].IsEmpty();
        // An arrival leaves its retreater standing there, and a clash disbands every unit
        // involved, so the province must be empty.
        if ((arrivals.arrived[p] && !occupied) || (arrivals.clashed[p] && occupied)) {
            return false;
        }
    }
    return true;
}

std::optional<RetreatArrivals> DecodeRetreatArrivals(std::span<const std::uint8_t> bytes,
                                                     const GameState& game) {
    ArchiveReader in(bytes);
    const int32 version = in.Int();
    const int32 count = in.Int();
    // A count of 0 is refused because an empty set is written as no section at all. More than 75
    // pairs cannot name distinct provinces.
    if (!in.Ok() || version != kSectionVersion || count < 1 || count > kProvinceCount) {
        return std::nullopt;
    }
    RetreatArrivals arrivals;
    for (int32 i = 0; i < count; ++i) {
        const int32 p = in.Int();
        const int32 kind = in.Int();
        // A province named twice is refused, so the count matches the number of marks.
        if (!in.Ok() || p < 1 || p > kProvinceCount || arrivals.arrived[p] || arrivals.clashed[p] ||
            (kind != kArrived && kind != kClashed)) {
            return std::nullopt;
        }
        (kind == kArrived ? arrivals.arrived : arrivals.clashed).set(p);
    }
    // Bytes left after the last pair make the section invalid.
    if (in.Position() != bytes.size() || !FitsGame(arrivals, game)) {
        return std::nullopt;
    }
    return arrivals;
}

void WriteRetreatArrivals(ExtensionBlock& block, const RetreatArrivals& arrivals) {
    block.SetOrRemove(kRetreatArrivalsTag, !arrivals.Empty(),
                      [&] { return EncodeRetreatArrivals(arrivals); });
}

}  // namespace envoy
