#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "bench_view.h"

namespace envoy::bench {
namespace {

// Hit testing at every 8th pixel of the map, as the pointer tracking does on each move.
void BM_ProvinceAtPoint(benchmark::State& state) {
    BenchView bench;
    bench.view.m_regions.FillPixelTable();  // as the window does after its first paint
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

// One hit test per iteration at uniformly random points of the picture, drawn before timing.
void BM_ProvinceAtRandomPoint(benchmark::State& state) {
    BenchView bench;
    bench.view.m_regions.FillPixelTable();
    constexpr std::size_t kPointCount = 4096;  // a power of two, to cycle with a mask
    std::mt19937 random(14);
    std::uniform_int_distribution<int> randomX(0, kMapWidth - 1);
    std::uniform_int_distribution<int> randomY(0, kMapHeight - 1);
    std::vector<MapPoint> points(kPointCount);
    for (auto& point : points) {
        point = {randomX(random), randomY(random)};
    }
    std::size_t next = 0;
    std::size_t hits = 0;
    for (auto _ : state) {
        const auto& point = points[next++ & (kPointCount - 1)];
        hits += bench.view.ProvinceAtPoint(point.x, point.y).empty() ? 0 : 1;
    }
    benchmark::DoNotOptimize(hits);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ProvinceAtRandomPoint);

}  // namespace
}  // namespace envoy::bench
