#pragma once
// The fixed numbers of the board and the capacities of the game state.
// Every list in the game state is indexed from 1; element 0 exists and is never used.

#include <array>
#include <cstdint>
#include <string_view>

namespace envoy {

using int32 = std::int32_t;

inline constexpr int kProvinceCount = 75;      // provinces 1..75, 0 = none
inline constexpr int kLandProvinceCount = 56;  // land 1..56, water 57..75
inline constexpr int kPowerCount = 7;          // powers 1..7, 0 = none
inline constexpr int kSupplyCentreCount = 34;
inline constexpr int kMaxNeighbours = 11;
inline constexpr int kMaxUnits = 34;
inline constexpr int kMaxOrders = 34;
inline constexpr int kMaxOrderLines = 34;
// The original lists of 9 retreats, builders and disbanders and 8 retreat options can overflow
// in reachable positions; these are the worst cases the board allows.
inline constexpr int kMaxRetreats = 34;
inline constexpr int kMaxBuildEntries = 34;
inline constexpr int kMaxDisbandEntries = 34;
inline constexpr int kMaxRetreatOptions = 11;
inline constexpr int kMaxAbbrevLength = 3;
inline constexpr int kMaxPowerNameLength = 7;
// Envoy's own lines have at most fifteen characters; entry takes any line as its parts say, and
// a game file writes every text shorter than 255 characters with a one-byte length.
inline constexpr int kMaxOrderLineLength = 254;

// Provinces with two coasts. A fleet's coast rewrites their neighbour lists; play changes no
// other list.
inline constexpr int kSaintPetersburg = 11;
inline constexpr int kBulgaria = 43;
inline constexpr int kSpain = 53;
inline constexpr std::array<int, 3> kTwoCoastProvinces = {kSaintPetersburg, kBulgaria, kSpain};
constexpr bool IsTwoCoastProvince(int province) {
    return province == kSaintPetersburg || province == kBulgaria || province == kSpain;
}

inline constexpr std::string_view kPowerInitials = "TRIGFEA";

enum UnitType : int32 { kNoUnit = 0, kArmy = 1, kFleet = 2 };
// A fleet's coast in a province with two.
enum class Coast : std::uint8_t { kNone, kNorth, kEast, kSouth };
enum Season : int32 { kSpring = 0, kFall = 1 };
enum Terrain : int32 { kWater = 0, kLand = 1 };

inline constexpr int kFirstYear = 1901;
inline constexpr int kLastListedYear = 1926;
// The years a game can be in: four digits at most, and far from any overflow.
inline constexpr int kEarliestYear = 1;
inline constexpr int kLatestYear = 9999;

// Map picture and unit icon sizes, in map pixels.
inline constexpr int kMapWidth = 667;
inline constexpr int kMapHeight = 613;
inline constexpr int kIconWidth = 30;
inline constexpr int kIconHeight = 20;
inline constexpr int kCentreMarkerSize = 7;

// A colour as red in the low byte, then green, then blue.
using Colour = std::uint32_t;
constexpr Colour MakeColour(int red, int green, int blue) {
    return static_cast<Colour>(red) | (static_cast<Colour>(green) << 8) |
           (static_cast<Colour>(blue) << 16);
}
constexpr int RedOf(Colour c) {
    return static_cast<int>(c & 0xFF);
}
constexpr int GreenOf(Colour c) {
    return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int BlueOf(Colour c) {
    return static_cast<int>((c >> 16) & 0xFF);
}

// A rectangle in map pixels; right and bottom are exclusive.
struct MapRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const MapRect&) const = default;
};

}  // namespace envoy
