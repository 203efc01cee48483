// Open and Save of a long game: 200 seasons played from a fixed seed, every retreat, build and
// disband answered, so that the file keeps a full history as a user's long game does. The game
// is played once, in the benchmark, and written to a temporary file.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <stdexcept>

#include "long_game.h"

namespace envoy::bench {
namespace {

namespace fs = std::filesystem;

// The long game in a file of its own, removed at the end of the run.
class LongGameFile {
public:
    LongGameFile() {
        fs::create_directories(m_folder);
        if (!WriteLongGame(Path(), 200, RuleSet::kClassic)) {
            throw std::runtime_error("the long game could not be played and saved");
        }
    }
    ~LongGameFile() {
        std::error_code ignored;
        fs::remove_all(m_folder, ignored);
    }
    LongGameFile(const LongGameFile&) = delete;
    LongGameFile& operator=(const LongGameFile&) = delete;

    fs::path Path() const { return m_folder / "long.stc"; }

private:
    fs::path m_folder = fs::temp_directory_path() / "envoy-bench-long-game";
};

const LongGameFile& LongGame() {
    static const LongGameFile game;
    return game;
}

// The game opened whole, with its history, as Open leaves it.
bool Open(CEnvoyDoc& doc, const fs::path& path) {
    return doc.OnOpenDocument(path) == OpenResult::Ok && !doc.HistoryDamaged();
}

void Count(benchmark::State& state, const CEnvoyDoc& doc, const fs::path& path) {
    state.counters["history_steps"] = doc.History().StepCount();
    state.counters["file_bytes"] = static_cast<double>(fs::file_size(path));
}

void BM_OpenLongGame(benchmark::State& state) {
    const auto path = LongGame().Path();
    CEnvoyDoc doc(DataFiles({fs::path(ENVOY_BUILD_DATA_DIR)}));
    for (auto _ : state) {
        if (!Open(doc, path)) {
            state.SkipWithError("the long game could not be opened whole");
            break;
        }
    }
    Count(state, doc, path);
}
BENCHMARK(BM_OpenLongGame)->Unit(benchmark::kMillisecond);

// Saved to a file of its own, flushed to the disk as every save is.
void BM_SaveLongGame(benchmark::State& state) {
    const auto path = LongGame().Path();
    CEnvoyDoc doc(DataFiles({fs::path(ENVOY_BUILD_DATA_DIR)}));
    if (!Open(doc, path)) {
        state.SkipWithError("the long game could not be opened whole");
        return;
    }
    const auto copy = path.parent_path() / "saved.stc";
    for (auto _ : state) {
        if (!doc.OnSaveDocument(copy)) {
            state.SkipWithError("the long game could not be saved");
            break;
        }
    }
    Count(state, doc, copy);
}
BENCHMARK(BM_SaveLongGame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace envoy::bench
