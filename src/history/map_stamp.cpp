/*
 * Passes to Fnv1a a serialisation of each province's abbreviation and clamped neighbour list,
 * skipping two-coast provinces' lists, then each power's name.
 */
#include "history/map_stamp.h"

#include <algorithm>
#include <span>

#include "game/archive.h"

namespace envoy {

std::uint32_t MapStamp(const GameState& game) {
    ArchiveWriter out(std::size_t{4} << 10);  // the map at its longest takes less
    for (int p = 1; p <= kProvinceCount; ++p) {
        const auto& r = game.m_provinces[p];
        out.String(r.abbrev);
        if (!IsTwoCoastProvince(p)) {
            const auto count = std::clamp(r.adjCount, 0, kMaxNeighbours);
            out.Int(count);
            out.Ints(std::span(r.adj).first(static_cast<std::size_t>(count)));
        }
    }
    for (int p = 1; p <= kPowerCount; ++p) {
        out.String(game.m_powers[p].name);
    }
    return Fnv1a(out.View());
}

}  // namespace envoy
