#pragma once
// The state of one game at one moment: what a game file stores, and what a retreat phase of the
// standard rules and the holders of the land remember beside it. The document holds the saved copy
// and the view a working copy under the same member names.

#include <array>
#include <string_view>
#include <type_traits>

#include "game/land_holders.h"
#include "game/records.h"
#include "game/retreat_arrivals.h"

namespace envoy {

struct GameState {
    int32 m_season = kSpring;
    int32 m_retreatCount = 0;
    int32 m_buildCount = 0;
    int32 m_disbandCount = 0;
    int32 m_orderLineCount = 0;
    int32 m_year = kFirstYear;
    std::array<ProvinceRecord, kProvinceCount + 1> m_provinces{};
    std::array<PowerRecord, kPowerCount + 1> m_powers{};
    std::array<int32, kMaxBuildEntries + 1> m_buildList{};
    std::array<RetreatRecord, kMaxRetreats + 1> m_retreats{};
    std::array<int32, kMaxDisbandEntries + 1> m_disbandList{};
    std::array<int32, kMaxOrderLines + 1> m_orderResults{};
    std::array<OrderLineText, kMaxOrderLines + 1> m_orderLines{};
    // Not in the game file: the extension block keeps it (see retreat_arrivals.h).
    RetreatArrivals m_retreatArrivals;
    // Not in the game file either: see land_holders.h.
    LandHolders m_landHolders;

    // The first province 1..75 whose abbreviation equals the text exactly, or 0.
    int FindProvince(std::string_view abbrev) const;
    // True while a retreat, build or disband is still to be entered.
    bool IsBetweenPhases() const {
        return m_retreatCount != 0 || m_buildCount != 0 || m_disbandCount != 0;
    }
    // A province's neighbour test over its first adjCount entries.
    bool IsAdjacent(int from, int to) const;
    // Land with a water neighbour.
    bool IsCoastal(int province) const;
    // Two land provinces lie on a common stretch of coast: some water neighbour of `from`
    // has `to` among its own neighbours.
    bool ShareCoast(int from, int to) const;
    bool operator==(const GameState&) const = default;
};

static_assert(std::is_trivially_copyable_v<GameState>);

// The power whose initial in "TRIGFEA" is the letter (1..7), or 0.
int PowerOfInitial(char initial);

// The fixed marker colour of a power 1..7.
Colour PowerColour(int power);

}  // namespace envoy
