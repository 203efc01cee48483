#include <algorithm>
#include <array>
#include <initializer_list>

#include "game/envoy_view.h"
#include "game/fleet_coasts.h"
#include "phases/coast_of.h"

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
