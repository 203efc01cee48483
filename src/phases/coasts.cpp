#include <algorithm>
#include <array>
#include <initializer_list>

#include "game/fleet_coasts.h"
#include "game/order_line.h"
#include "map/coast_of.h"
#include "play/envoy_view.h"
#include "rules/rules.h"

namespace envoy {
namespace {

// One two-coast province: the neighbour lists written for an army and for a fleet on each
// coast, the sources that decide each coast, and the icon point of each coast.
struct CoastTable {
    int province;
    int dialogKind;
    int firstEntry;  // the first list position written (Spain keeps its two shared neighbours)
    std::initializer_list<int> armyList;
    std::initializer_list<int> coastList[2];
    std::initializer_list<int> askingSources;
    int answerSource[2];  // the source a question answer stands for: first coast, second coast
    std::initializer_list<int> coastSources[2];
    MapPoint icon[2];
};

const std::array<CoastTable, 3>& CoastTables() {
    static const std::array<CoastTable, 3> kTables = {{
        {kSaintPetersburg,
         1,
         0,
         {10, 57, 47, 59, 9, 49},
         {{57, 49}, {10, 47, 59}},
         {99},
         {57, 10},
         {{57, 49}, {10, 47, 59}},
         {{536, 109}, {491, 184}}},
        {kBulgaria,
         0,
         0,
         {46, 44, 42, 74, 5, 75},
         {{5, 46, 75}, {5, 74, 42}},
         {5},
         {75, 42},
         {{75, 46}, {42, 74}},
         {{454, 465}, {441, 486}}},
        {kSpain,
         2,
         2,
         {68, 69, 24, 25},
         {{25}, {24, 68, 69}},
         {54, 67},
         {25, 68},
         {{25}, {68, 69, 24}},
         {{83, 418}, {74, 495}}},
    }};
    return kTables;
}

const CoastTable* FindTable(int province) {
    const auto& tables = CoastTables();
    const auto it = std::find_if(tables.begin(), tables.end(), [province](const CoastTable& t) {
        return t.province == province;
    });
    return it == tables.end() ? nullptr : &*it;
}

bool Contains(std::initializer_list<int> list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

void WriteList(ProvinceRecord& record, int firstEntry, std::initializer_list<int> list) {
    std::copy(list.begin(), list.end(), record.adj.begin() + firstEntry);
    record.adjCount = firstEntry + static_cast<int>(list.size());
}

// The coast whose list the province holds; none while it holds the army's.
Coast StandingCoast(const CoastTable& table, const ProvinceRecord& record) {
    for (int coast : {0, 1}) {
        const auto& list = table.coastList[coast];
        if (record.adjCount == table.firstEntry + static_cast<int>(list.size()) &&
            std::equal(list.begin(), list.end(), record.adj.begin() + table.firstEntry)) {
            return CoastOfAnswer(table.province, coast == 0 ? 1 : 0);
        }
    }
    return Coast::kNone;
}

struct Arrival {
    int line;      // the order line that moved it
    int province;  // where it stands now
    int from;
};

// The units standing where a successful move of the season's order lines took them, in a
// province with two coasts.
std::vector<Arrival> ArrivalsOnTwoCoasts(const GameState& game) {
    std::vector<Arrival> arrivals;
    for (int line = 1; line <= std::min(game.m_orderLineCount, kMaxOrderLines); ++line) {
        if (game.m_orderResults[line] != 1) {
            continue;
        }
        // Only a move's destination is looked up: most lines are no move into such a province.
        const OrderLineParts move = CutOrderLine(game.m_orderLines[line]);
        if (!move.wellFormed || move.kind != OrderKind::kMove) {
            continue;
        }
        const int destination = game.FindProvince(move.target);
        if (FindTable(destination) != nullptr && game.m_provinces[destination].unitOwner != 0) {
            arrivals.push_back({line, destination, game.FindProvince(move.unit)});
        }
    }
    return arrivals;
}

}  // namespace

std::optional<int> CEnvoyView::CoastQuestion(int province, int source, int unitType) const {
    const auto* table = FindTable(province);
    if (table == nullptr || unitType != kFleet || !Contains(table->askingSources, source)) {
        return std::nullopt;
    }
    return table->dialogKind;
}

void CEnvoyView::SelectCoast(int province, int source, Coast answer) {
    const auto* table = FindTable(province);
    if (table == nullptr) {
        return;
    }
    auto& record = m_provinces[province];
    if (record.unitType == kArmy) {
        WriteList(record, table->firstEntry, table->armyList);
        return;
    }
    if (Contains(table->askingSources, source)) {
        const bool second = answer != Coast::kNone ? answer == Coast::kSouth
                                                   : Ui().AskCoast(table->dialogKind) == 0;
        source = table->answerSource[second ? 1 : 0];
    }
    for (int coast : {0, 1}) {
        if (Contains(table->coastSources[coast], source)) {
            WriteList(record, table->firstEntry, table->coastList[coast]);
            record.unitX = table->icon[coast].x;
            record.unitY = table->icon[coast].y;
            return;
        }
    }
}

void CEnvoyView::PutOnCoast(int province, Coast coast) {
    const auto* table = FindTable(province);
    if (table != nullptr) {
        SelectCoast(province, table->answerSource[coast == CoastOfAnswer(province, 1) ? 0 : 1]);
    }
}

void CEnvoyView::SettleArrivedCoasts() {
    const bool withMove = PlayedRules().NamesCoastWithOrder();
    for (const auto& arrival : ArrivalsOnTwoCoasts(*this)) {
        const int p = arrival.province;
        const auto reachable = CoastsReachableFrom(p, arrival.from);
        const auto reaches = [&reachable](Coast coast) {
            return std::find(reachable.begin(), reachable.end(), coast) != reachable.end();
        };
        // The coast the move named, while its order is at hand and when the fleet could reach it.
        const auto& record = m_orders[std::min(arrival.line, kMaxOrders)];
        Coast coast = record.unitProvince == arrival.from && reaches(record.details.targetCoast)
                          ? record.details.targetCoast
                          : Coast::kNone;
        if (!withMove || m_provinces[p].unitType != kFleet) {
            // A coast typed with the move answers the question its source would ask.
            SelectCoast(p, arrival.from, coast);
            continue;
        }
        // Else the one the fleet stands on already, when it could have come to it; else the only
        // one it could reach. Asked only in a game saved between its phases by an Envoy that
        // did not yet put fleets on their coasts at the adjudication.
        if (coast == Coast::kNone) {
            const Coast standing = StandingCoast(*FindTable(p), m_provinces[p]);
            coast = reaches(standing)       ? standing
                    : reachable.size() == 1 ? reachable.front()
                                            : Coast::kNone;
        }
        if (coast != Coast::kNone) {
            PutOnCoast(p, coast);
        } else {
            SelectCoast(p, arrival.from);
        }
    }
}

void CEnvoyView::CoastIconPosition(int province) {
    const auto* table = FindTable(province);
    if (table == nullptr) {
        return;
    }
    auto& record = m_provinces[province];
    const bool south = IsOnSecondCoast(province, record);
    record.unitX = table->icon[south ? 1 : 0].x;
    record.unitY = table->icon[south ? 1 : 0].y;
}

}  // namespace envoy
