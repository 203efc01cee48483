/*
 * Keeps a six-row table, two rows for each of three provinces, where each row names one coast and
 * the provinces a fleet on it borders. Every lookup scans this table. CoastsOf collects a
 * province's coasts in table order, and CoastBorders tests one coast against one neighbour.
 * CoastsReachableFrom combines the two, dropping coasts that do not border `from`. CoastOfAnswer
 * maps the coast question's answer onto the same order.
 */
#include "game/fleet_coasts.h"

#include <algorithm>
#include <initializer_list>

namespace envoy {
namespace {

struct CoastNeighbours {
    int province;
    Coast coast;
    std::initializer_list<int> neighbours;
};

// Province numbers of the fixed map.
constexpr int kCon = 5;
constexpr int kLvn = 10;
constexpr int kMar = 24;
constexpr int kGas = 25;
constexpr int kGre = 42;
constexpr int kRum = 46;
constexpr int kFin = 47;
constexpr int kNwy = 49;
constexpr int kPor = 54;
constexpr int kBar = 57;
constexpr int kBot = 59;
constexpr int kMAt = 67;
constexpr int kWes = 68;
constexpr int kGoL = 69;
constexpr int kAeg = 74;
constexpr int kBla = 75;

// Built on the first call and kept for the program's life. Row order sets the coast order that
// CoastsOf returns and that CoastOfAnswer relies on.
const std::array<CoastNeighbours, 6>& Table() {
    static const std::array<CoastNeighbours, 6> kTable = {{
        {kSaintPetersburg, Coast::kNorth, {kBar, kNwy}},
        {kSaintPetersburg, Coast::kSouth, {kLvn, kFin, kBot}},
        {kBulgaria, Coast::kEast, {kCon, kRum, kBla}},
        {kBulgaria, Coast::kSouth, {kCon, kAeg, kGre}},
        {kSpain, Coast::kNorth, {kPor, kMAt, kGas}},
        {kSpain, Coast::kSouth, {kPor, kMAt, kMar, kWes, kGoL}},
    }};
    return kTable;
}

}  // namespace

// For Spain the rows give {kNorth, kSouth}, in that order; a province that is not in the table
// gets an empty vector.
std::vector<Coast> CoastsOf(int province) {
    std::vector<Coast> coasts;
    for (const auto& row : Table()) {
        if (row.province == province) {
            coasts.push_back(row.coast);
        }
    }
    return coasts;
}

// False for a province without coasts or a coast it does not have, since no row then matches.
bool CoastBorders(int province, Coast coast, int neighbour) {
    return std::ranges::any_of(Table(), [&](const CoastNeighbours& row) {
        return row.province == province && row.coast == coast &&
               std::ranges::find(row.neighbours, neighbour) != row.neighbours.end();
    });
}

// Spain from kGas: only the north row lists kGas, so the result is {kNorth}. From kPor, both rows
// list it and both coasts stay, north first.
std::vector<Coast> CoastsReachableFrom(int province, int from) {
    auto coasts = CoastsOf(province);
    std::erase_if(coasts, [&](Coast coast) { return !CoastBorders(province, coast, from); });
    return coasts;
}

// Any province other than Bulgaria and Saint Petersburg gets 2, including provinces with no
// coasts.
int CoastQuestionKind(int province) {
    switch (province) {
        case kBulgaria:
            return 0;
        case kSaintPetersburg:
            return 1;
        default:
            return 2;
    }
}

// Answer 0 takes the last coast and any other answer the first: for Bulgaria, 0 gives kSouth and 1
// gives kEast.
Coast CoastOfAnswer(int province, int answer) {
    const auto coasts = CoastsOf(province);
    if (coasts.empty()) {
        return Coast::kNone;
    }
    return answer == 0 ? coasts.back() : coasts.front();
}

}  // namespace envoy
