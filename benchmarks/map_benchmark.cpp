#include <benchmark/benchmark.h>

#include "bench_view.h"

namespace envoy::bench {
namespace {

// Hit testing at every 8th pixel of the map, as the pointer tracking does on each move.
void BM_ProvinceAtPoint(benchmark::State& state) {
    BenchView bench;
    std::size_t hits = 0;
    for (auto _ : state) {
        for (int y = 0; y < kMapHeight; y += 8) {
            for (int x = 0; x < kMapWidth; x += 8) {
                hits += bench.view.ProvinceAtPoint(x, y).empty() ? 0 : 1;
            }
        }
    }
    benchmark::DoNotOptimize(hits);
    state.SetItemsProcessed(state.iterations() * ((kMapHeight + 7) / 8) * ((kMapWidth + 7) / 8));
}
BENCHMARK(BM_ProvinceAtPoint);

}  // namespace
}  // namespace envoy::bench
