// Drawing the map as the window paints it, at actual size, into an image of the window's pixel
// format: the position alone, then with 34 orders and their arrows over it.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdlib>

#include "bench_view.h"
#include "full_season.h"
#include "map/qt/map_painter.h"
#include "map/qt/overlay_painter.h"

namespace envoy::bench {
namespace {

void DrawBoard(benchmark::State& state, bool withOrders) {
    BenchView bench;
    EnterFullSeason(bench.view);
    if (bench.view.m_orderCount != kMaxOrders || bench.platform.messages != 0) {
        state.SkipWithError("an order was refused");
        return;
    }
    QImage image(kMapWidth, kMapHeight, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&image);
        qt::PaintMap(painter, bench.view, qt::PaintTarget::Screen);
        if (withOrders) {
            qt::PaintOrderOverlay(painter, bench.view, qt::PaintTarget::Screen);
        }
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_DrawFullBoard(benchmark::State& state) {
    DrawBoard(state, false);
}
BENCHMARK(BM_DrawFullBoard)->Unit(benchmark::kMicrosecond);

void BM_DrawFullBoardWith34Orders(benchmark::State& state) {
    DrawBoard(state, true);
}
BENCHMARK(BM_DrawFullBoardWith34Orders)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace envoy::bench

// Fonts need a running application; the offscreen platform needs no display.
int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
