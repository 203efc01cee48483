// Placeholder geometry: only the fixed rows are known here; the full tables come with the map.
#include "map/map_tables.h"

#include <vector>

namespace envoy {

// Built once on first call. Every province not set here keeps the point {0, 0}.
const std::array<MapPoint, kProvinceCount + 1>& UnitPoints() {
    static const auto kPoints = [] {
        std::array<MapPoint, kProvinceCount + 1> points{};
        points[1] = {612, 584};
        points[11] = {536, 109};
        points[43] = {454, 465};
        points[53] = {74, 495};
        points[57] = {515, 6};
        points[75] = {504, 449};
        return points;
    }();
    return kPoints;
}

// Rows run in ascending province order. Rows not filled in hold the corner {0, 0}.
const std::array<CentreSquare, kSupplyCentreCount>& CentreSquares() {
    static const std::array<CentreSquare, kSupplyCentreCount> kSquares = {{
        {3, {567, 532}}, {4, {0, 0}},  {5, {0, 0}},  {6, {0, 0}},  {8, {0, 0}},
        {9, {0, 0}},     {11, {527, 173}}, {12, {0, 0}}, {14, {0, 0}}, {16, {0, 0}},
        {18, {0, 0}},    {21, {0, 0}}, {23, {0, 0}}, {24, {0, 0}}, {27, {0, 0}},
        {28, {0, 0}},    {30, {0, 0}}, {33, {0, 0}}, {34, {0, 0}}, {36, {0, 0}},
        {38, {0, 0}},    {39, {0, 0}}, {42, {0, 0}}, {43, {0, 0}}, {44, {0, 0}},
        {46, {0, 0}},    {48, {0, 0}}, {49, {0, 0}}, {50, {0, 0}}, {51, {0, 0}},
        {52, {0, 0}},    {53, {95, 455}}, {54, {24, 452}}, {56, {250, 556}},
    }};
    return kSquares;
}

// The table is static, so the returned span stays valid after return. A province without an
// outline yields an empty span. The index is not checked, so it must lie in 0..kProvinceCount.
std::span<const MapPoint> ProvinceOutline(int province) {
    static const std::array<std::vector<MapPoint>, kProvinceCount + 1> kOutlines = [] {
        std::array<std::vector<MapPoint>, kProvinceCount + 1> o{};
        o[1] = {{604, 563}, {602, 609}, {663, 609}, {663, 542}};
        o[11] = {{471, 35},  {489, 142}, {478, 251}, {521, 239}, {534, 202}, {625, 139},
                 {665, 152}, {665, 1},   {623, 1},   {521, 130}, {480, 65},  {537, 59}};
        o[53] = {{54, 385}, {47, 405}, {76, 421}, {41, 490}, {95, 519}, {176, 453}};
        o[57] = {{434, 2}, {554, 59}, {614, 2}};
        return o;
    }();
    return kOutlines[province];
}

}  // namespace envoy
