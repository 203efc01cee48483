/*
 * Answers the map questions the program asks of a GameState: finding a province by abbreviation,
 * adjacency, whether land touches water, and whether two provinces share a water neighbour. It
 * also holds the fixed mapping from a power's initial to its number and from its number to its
 * marker colour. Each lookup keeps province numbers to 1..kProvinceCount and neighbour lists to
 * kMaxNeighbours before indexing. A record with an out-of-range count or neighbour therefore
 * yields false rather than a read outside the arrays.
 */
#include "game/game_state.h"

#include <algorithm>

namespace envoy {

// A plain loop: a list holds three to six neighbours, and the standard search, unrolled by four,
// costs more around the loop than it saves in it (a third of the instructions, measured).
bool ProvinceRecord::HasNeighbour(int province) const {
    // Capped at the array's size; a negative adjCount leaves the loop unrun.
    const int count = std::min(adjCount, kMaxNeighbours);
    for (int i = 0; i < count; ++i) {
        if (adj[i] == province) {
            return true;
        }
    }
    return false;
}

// Slot 0 is never searched, so returning 0 can mean no match; the lowest matching number wins.
int GameState::FindProvince(std::string_view abbrev) const {
    for (int p = 1; p <= kProvinceCount; ++p) {
        if (m_provinces[p].abbrev == abbrev) {
            return p;
        }
    }
    return 0;
}

// `to` needs no range check, because HasNeighbour only compares it with stored entries.
bool GameState::IsAdjacent(int from, int to) const {
    if (from < 1 || from > kProvinceCount) {
        return false;
    }
    return m_provinces[from].HasNeighbour(to);
}

// A water province is never coastal, even when it borders other water.
bool GameState::IsCoastal(int province) const {
    if (province < 1 || province > kProvinceCount || m_provinces[province].IsWater()) {
        return false;
    }
    const auto& record = m_provinces[province];
    const auto count = std::clamp(record.adjCount, 0, kMaxNeighbours);
    return std::any_of(record.adj.begin(), record.adj.begin() + count, [this](int32 n) {
        return n >= 1 && n <= kProvinceCount && m_provinces[n].IsWater();
    });
}

// Goes through each water neighbour w of `from` and asks w's own list for `to`. A neighbour number
// outside 1..kProvinceCount is passed over rather than indexed.
bool GameState::ShareCoast(int from, int to) const {
    if (from < 1 || from > kProvinceCount) {
        return false;
    }
    const auto& record = m_provinces[from];
    const auto count = std::clamp(record.adjCount, 0, kMaxNeighbours);
    return std::any_of(record.adj.begin(), record.adj.begin() + count, [this, to](int32 w) {
        return w >= 1 && w <= kProvinceCount && m_provinces[w].IsWater() &&
               m_provinces[w].HasNeighbour(to);
    });
}

// Position in kPowerInitials plus one, so with "TRIGFEA" the letter 'G' gives 4. A letter that is
// not found, or NUL, gives 0.
int PowerOfInitial(char initial) {
    const auto pos = kPowerInitials.find(initial);
    return pos == std::string_view::npos || initial == '\0' ? 0 : static_cast<int>(pos) + 1;
}

Colour PowerColour(int power) {
    static constexpr std::array<Colour, kPowerCount + 1> kColours = {
        0,
        MakeColour(255, 255, 0),    // Turkey
        MakeColour(255, 255, 255),  // Russia
        MakeColour(0, 255, 0),      // Italy
        MakeColour(0, 0, 0),        // Germany
        MakeColour(0, 255, 255),    // France
        MakeColour(0, 0, 255),      // England
        MakeColour(255, 0, 0),      // Austria
    };
    // Slot 0 and any number outside 1..kPowerCount give colour 0.
    return power >= 1 && power <= kPowerCount ? kColours[power] : 0;
}

}  // namespace envoy
