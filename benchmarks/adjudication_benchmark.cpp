#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "bench_view.h"
#include "full_season.h"
#include "game/order_line.h"
#include "game/rule_set.h"
#include "recovery/recovery_keeper.h"

namespace envoy::bench {
namespace {

struct PlacedUnit {
    int province = 0;
    int owner = 0;
    int type = kNoUnit;
};

// A season of the first `unitCount` orders and their units, looked up once so that the timed
// loop only puts the units back and enters the orders.
struct Season {
    std::vector<PlacedUnit> units;
    std::vector<std::string> orders;
};

Season PrepareSeason(const GameState& board, int unitCount) {
    Season season;
    for (int i = 0; i < unitCount; ++i) {
        const std::string_view order = kOrders[i];
        const std::string_view province = CutOrderLine(order).unit;
        const std::string_view unit =
            *std::find_if(std::begin(kUnits), std::end(kUnits),
                          [province](std::string_view u) { return u.substr(4) == province; });
        season.units.push_back({board.FindProvince(province), PowerOfInitial(unit[0]),
                                unit[2] == 'F' ? kFleet : kArmy});
        season.orders.emplace_back(order);
    }
    return season;
}

// The spring board before the season, in the year after the last season played: document and
// working copy agree on the season, so each season is one adjudication step of the game's
// history, and the history, full at its 200 seasons, drops its oldest at every step, as in a
// long game.
void ResetBoard(BenchView& bench, const Season& season,
                const std::array<PowerRecord, kPowerCount + 1>& powers) {
    auto& view = bench.view;
    for (int p = 1; p <= kProvinceCount; ++p) {
        view.m_provinces[p].unitOwner = 0;
        view.m_provinces[p].unitType = kNoUnit;
        view.m_provinces[p].standoff = 0;
    }
    for (const auto& unit : season.units) {
        view.m_provinces[unit.province].unitOwner = unit.owner;
        view.m_provinces[unit.province].unitType = unit.type;
    }
    for (int p = 1; p <= kPowerCount; ++p) {
        view.m_powers[p].scCount = powers[p].scCount;
        view.m_powers[p].unitCount = powers[p].unitCount;
    }
    const int year = view.m_year < kLatestYear ? view.m_year + 1 : kFirstYear;
    view.m_season = bench.doc.m_season = kSpring;
    view.m_year = bench.doc.m_year = year;
    view.m_retreatCount = view.m_buildCount = view.m_disbandCount = 0;
    view.m_orderResults.fill(0);
    view.m_mode = EntryMode::kGetMove;
}

// Enters the season's orders as the mouse would; true when every one of them was taken.
bool EnterOrders(CEnvoyView& view, const Season& season) {
    for (const auto& order : season.orders) {
        view.m_entryText = order;
        view.AddMoveOrder();
    }
    return view.m_orderCount == static_cast<int>(season.orders.size());
}

// One movement season of range(0) units by the rules given: entry of their orders,
// adjudication, the results report and storing the game back into the document.
void AdjudicateSeason(benchmark::State& state, RuleSet rules) {
    BenchView bench;
    SetGameRules(bench.doc, rules);
    auto& view = bench.view;
    const auto season = PrepareSeason(view, static_cast<int>(state.range(0)));
    const auto powers = view.m_powers;
    ResetBoard(bench, season, powers);
    if (!EnterOrders(view, season) || bench.platform.messages != 0) {
        state.SkipWithError("an order was refused");
        return;
    }
    view.Adjudicate();
    if (bench.platform.messages != 0) {
        state.SkipWithError("an order was illegal");
        return;
    }
    for (auto _ : state) {
        ResetBoard(bench, season, powers);
        EnterOrders(view, season);
        view.Adjudicate();
        benchmark::DoNotOptimize(view.m_orderResults);
    }
}
void BM_AdjudicateSeason(benchmark::State& state) {
    AdjudicateSeason(state, RuleSet::kClassic);
}
BENCHMARK(BM_AdjudicateSeason)->Arg(2)->Arg(8)->Arg(17)->Arg(34);

// The heaviest season by the standard rules' resolver.
void BM_AdjudicateSeasonStandard(benchmark::State& state) {
    AdjudicateSeason(state, RuleSet::kStandard);
}
BENCHMARK(BM_AdjudicateSeasonStandard)->Arg(34);

// One copy of the whole game state after the heaviest season: the unit the season's cost is
// compared with, and what every snapshot of the game costs.
void BM_CopyGameState(benchmark::State& state) {
    BenchView bench;
    auto& view = bench.view;
    const auto season = PrepareSeason(view, kMaxUnits);
    ResetBoard(bench, season, view.m_powers);
    EnterOrders(view, season);
    view.Adjudicate();
    const GameState& game = view;
    for (auto _ : state) {
        GameState copy = game;
        benchmark::DoNotOptimize(copy);
    }
}
BENCHMARK(BM_CopyGameState);

// The recovery copy written after a command of a long game: 200 seasons of history and a
// season's orders entered, written whole and synced to the disk.
void BM_WriteRecoveryCopy(benchmark::State& state) {
    BenchView bench;
    auto& view = bench.view;
    const auto season = PrepareSeason(view, kMaxUnits);
    const auto powers = view.m_powers;
    for (int played = 0; played < 200; ++played) {
        ResetBoard(bench, season, powers);
        EnterOrders(view, season);
        view.Adjudicate();
    }
    ResetBoard(bench, season, powers);
    EnterOrders(view, season);
    const auto folder = std::filesystem::temp_directory_path() / "envoy-bench-recovery";
    RecoveryKeeper keeper(folder, "bench");
    for (auto _ : state) {
        bench.doc.SetModifiedFlag(true);  // a command changed the game
        if (keeper.AfterCommand(bench.doc)) {
            state.SkipWithError("the copy could not be written");
            break;
        }
    }
    state.counters["history_steps"] = bench.doc.History().StepCount();
    state.counters["copy_bytes"] =
        static_cast<double>(std::filesystem::file_size(keeper.CurrentCopy()));
    keeper.Forget();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_WriteRecoveryCopy)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace envoy::bench
