#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench_view.h"
#include "game/game_file.h"
#include "game/position.h"
#include "history/history_archive.h"

namespace envoy::bench {
namespace {

std::vector<std::uint8_t> StartPositionBytes() {
    return *ReadFileBytes(std::filesystem::path(ENVOY_BUILD_DATA_DIR) / kStartPositionFile);
}

void BM_ReadGameFile(benchmark::State& state) {
    const auto bytes = StartPositionBytes();
    for (auto _ : state) {
        benchmark::DoNotOptimize(ReadGameFile(bytes));
    }
}
BENCHMARK(BM_ReadGameFile);

void BM_WriteGameFile(benchmark::State& state) {
    const auto game = *ReadGameFile(StartPositionBytes());
    for (auto _ : state) {
        benchmark::DoNotOptimize(WriteGameFile(game));
    }
}
BENCHMARK(BM_WriteGameFile);

// What the history writes for every step.
void BM_WritePosition(benchmark::State& state) {
    const auto game = *ReadGameFile(StartPositionBytes());
    for (auto _ : state) {
        benchmark::DoNotOptimize(WritePosition(game));
    }
}
BENCHMARK(BM_WritePosition);

// Open and Save of a document through real files, as the commands do.
void BM_OpenAndSaveDocument(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / "envoy-bench";
    std::filesystem::create_directories(folder);
    const auto path = folder / "game.stc";
    WriteFileAtomically(path, StartPositionBytes());
    CEnvoyDoc doc;
    for (auto _ : state) {
        if (doc.OnOpenDocument(path) != OpenResult::Ok || !doc.OnSaveDocument(path)) {
            state.SkipWithError("the game could not be opened or saved");
            break;
        }
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_OpenAndSaveDocument);

// The history of a game played to the cap of kept seasons, holds alone, encoded for the file: the
// history test plays the same game, without a timed assertion a loaded machine could break.
void BM_EncodeCappedHistory(benchmark::State& state) {
    BenchView bench;
    for (int season = 0; season < 2 * kMaxHistorySeasons + 50; ++season) {
        bench.view.Adjudicate();
    }
    std::size_t bytes = 0;
    for (auto _ : state) {
        bytes = EncodeHistory(bench.doc.History(), bench.doc).size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["history_steps"] = bench.doc.History().StepCount();
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_EncodeCappedHistory)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace envoy::bench
