#pragma once
// The tags that decide how a pick on the map is read. They are compared as whole strings.

#include <string_view>

namespace envoy::EntryMode {

inline constexpr std::string_view kGetMove = "GETMOVE";
inline constexpr std::string_view kGetRetreat = "GETRETR";
inline constexpr std::string_view kGetDisband = "GETDISB";
inline constexpr std::string_view kGetBuild = "GTBUILD";
inline constexpr std::string_view kBuildGame = "BUILDGM";
inline constexpr std::string_view kNewSeason = "ENENVOY";
inline constexpr std::string_view kNone = "";

}  // namespace envoy::EntryMode

namespace envoy::BuildGroup {
inline constexpr std::string_view kUnits = "UNITS";
inline constexpr std::string_view kCentres = "SCS";
}  // namespace envoy::BuildGroup
