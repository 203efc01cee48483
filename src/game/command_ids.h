#pragma once
// Command identifiers shared by the menus, the tool bars and the view.

namespace envoy::Command {

inline constexpr int kReset = 1002;
inline constexpr int kSupports = 1003;
inline constexpr int kConvoys = 1004;
inline constexpr int kEnter = 1009;
inline constexpr int kFastEntry = 1026;
// The unit's pop-up menu on the map, and the answers the prompt banner offers.
inline constexpr int kHoldOrder = 1040;
inline constexpr int kMoveOrder = 1041;
inline constexpr int kDeleteOrder = 1042;
inline constexpr int kDisbandUnit = 1043;
inline constexpr int kNoBuild = 1044;
inline constexpr int kHelp = 32772;
inline constexpr int kSelectAll = 32773;
inline constexpr int kBuild = 32775;
inline constexpr int kRules = 32777;
inline constexpr int kResults = 32785;
inline constexpr int kBack = 32791;
inline constexpr int kForward = 32792;
inline constexpr int kModify = 32793;
inline constexpr int kFirstArmyButton = 32796;
inline constexpr int kFirstFleetButton = 32803;
inline constexpr int kFirstCentreButton = 32810;
inline constexpr int kLastBuildBarButton = 32816;
inline constexpr int kBuildBar = 32825;
inline constexpr int kGameRecord = 32841;
inline constexpr int kNew = 57600;
inline constexpr int kOpen = 57601;
inline constexpr int kSave = 57603;
inline constexpr int kSaveAs = 57604;
inline constexpr int kPrint = 57607;
inline constexpr int kPrintPreview = 57609;
inline constexpr int kCopy = 57634;
inline constexpr int kAbout = 57664;
inline constexpr int kExit = 57665;

// The power 1..7 of a Build Bar button.
constexpr int PowerOfButton(int id) {
    return (id - kFirstArmyButton) % 7 + 1;
}
constexpr bool IsFleetButton(int id) {
    return id >= kFirstFleetButton && id < kFirstCentreButton;
}
constexpr bool IsBuildBarButton(int id) {
    return id >= kFirstArmyButton && id <= kLastBuildBarButton;
}

}  // namespace envoy::Command
