// Drawing the map as the window paints it, at actual size, into an image of the window's pixel
// format: the position alone, then with 34 orders and their arrows over it, then as well in the
// owners' colours with what the Powers panel lists worked out again.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdlib>

#include "bench_view.h"
#include "full_season.h"
#include "map_qt/map_painter.h"
#include "map_qt/overlay_painter.h"
#include "map_qt/territory_colours.h"
#include "play/power_summary.h"

namespace envoy::bench {
namespace {

enum class Extras { None, Orders, OrdersColoursAndPanel };

void DrawBoard(benchmark::State& state, Extras extras) {
    BenchView bench;
    EnterFullSeason(bench.view);
    if (bench.view.m_orderCount != kMaxOrders || bench.platform.messages != 0) {
        state.SkipWithError("an order was refused");
        return;
    }
    QImage image(kMapWidth, kMapHeight, QImage::Format_ARGB32_Premultiplied);
    // Kept between paints as the map view keeps it: made again only when an owner changes.
    qt::OwnerColouredMap coloured;
    const bool colours = extras == Extras::OrdersColoursAndPanel;
    for (auto _ : state) {
        QPainter painter(&image);
        qt::PaintMap(painter, bench.view, qt::PaintTarget::Screen,
                     colours ? &coloured.Picture(bench.view) : nullptr);
        if (extras != Extras::None) {
            qt::PaintOrderOverlay(painter, bench.view, qt::PaintTarget::Screen);
        }
        painter.end();
        if (colours) {
            auto summary = SummarizePowers(bench.view);
            benchmark::DoNotOptimize(summary);
        }
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_DrawFullBoard(benchmark::State& state) {
    DrawBoard(state, Extras::None);
}
BENCHMARK(BM_DrawFullBoard)->Unit(benchmark::kMicrosecond);

void BM_DrawFullBoardWith34Orders(benchmark::State& state) {
    DrawBoard(state, Extras::Orders);
}
BENCHMARK(BM_DrawFullBoardWith34Orders)->Unit(benchmark::kMicrosecond);

void BM_DrawFullBoardWith34OrdersColoursAndPanel(benchmark::State& state) {
    DrawBoard(state, Extras::OrdersColoursAndPanel);
}
BENCHMARK(BM_DrawFullBoardWith34OrdersColoursAndPanel)->Unit(benchmark::kMicrosecond);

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
