#include <benchmark/benchmark.h>

#include "bench_view.h"
#include "full_season.h"

namespace envoy::bench {
namespace {

void BM_AdjudicateFullSeason(benchmark::State& state) {
    BenchView bench;
    auto& view = bench.view;
    for (auto _ : state) {
        SetUpPosition(view);
        for (const char* order : kOrders) {
            view.m_entryText = order;
            view.AddMoveOrder();
        }
        view.Adjudicate();
        benchmark::DoNotOptimize(view.m_orderResults);
    }
    if (view.m_orderLineCount != kMaxUnits || bench.platform.messages != 0) {
        state.SkipWithError("an order was refused or illegal");
    }
}
BENCHMARK(BM_AdjudicateFullSeason);

}  // namespace
}  // namespace envoy::bench
