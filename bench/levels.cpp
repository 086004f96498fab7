// Decoding and encoding crossword grids: the checked-in crossword levels, cycled to 10,000 grids, decoded
// from their grid strings and encoded back, reported in us per level.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "Data/Config/GameVersionHandler.h"
#include "Data/Config/MissionData.h"
#include "Data/Config/MissionTypeConfig.h"

namespace {

// Every grid string is made before timing starts: a level's word list is encoded once, stored with
// the width that decoding needs, and the stored grids are then repeated in turn. The timed loop
// decodes each string into entries and encodes those entries straight back, so one processed item
// covers both directions.
struct Grid {
    std::string text;
    int32_t width = 0;
};

std::vector<Grid> GeneratedGrids() {
    const auto config = MissionTypeConfig::FromText(GameVersionHandler::ReadLocalDataFromBuild("TitleData/crossword"));
    std::vector<Grid> levels;
    for (const auto& sized : config->levelsByWordSize) {
        for (const auto& level : sized) {
            const auto grid = MissionData::WordList2GridString(level->missionData->crosswords, level->missionData->width);
            // A level whose words give no grid string goes in as an empty text, so it still takes
            // its turn in the cycle.
            levels.push_back({grid.value_or(""), level->missionData->width});
        }
    }
    std::vector<Grid> grids;
    // The empty check keeps the modulo from dividing by zero. With 300 levels, grid 299 is the
    // last level and grid 300 is level 0 again.
    for (std::size_t n = 0; n < 10000 && !levels.empty(); ++n) {
        grids.push_back(levels[n % levels.size()]);
    }
    return grids;
}

void BM_Grid_DecodeEncode10000(benchmark::State& state) {
    const std::vector<Grid> grids = GeneratedGrids();
    for (auto _ : state) {
        for (const Grid& grid : grids) {
            const auto entries = MissionData::GridString2WordList(grid.text, grid.width);
            benchmark::DoNotOptimize(MissionData::WordList2GridString(*entries, grid.width));
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * grids.size()));
    // The inverted rate turns items per second into time per item: 50,000 grids in 0.1 s give 0.05
    // / 0.1 = 0.5, whose inverse is 2 us per level.
    state.counters["us_per_level"] = benchmark::Counter(static_cast<double>(state.iterations() * grids.size()) / 1e6,
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(BM_Grid_DecodeEncode10000)->Unit(benchmark::kMillisecond);
