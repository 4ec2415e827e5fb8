// One whole match frame (update and drawing into the back buffer, texts
// included) beside one plain copy of the whole back buffer.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "game/game.h"
#include "game/match.h"
#include "game/resources.h"
#include "game/state.h"
#include "platform/platform.h"
#include "platform/scripted/scripted.h"
#include "tools/replay/replay.h"

namespace {

void SetUpMatch() {
    if (chdir(FIVEASIDE_DATA_DIR) != 0) {
        std::perror(FIVEASIDE_DATA_DIR);
        std::exit(1);
    }
    replay::ResetProgram();
    InitLibrary();
    LoadResources();
    scripted::SetRecording(false);
    musicState = 1;
    StartMatch();
    UpdateMatch();
}

void BM_MatchFrame(benchmark::State& state) {
    SetUpMatch();
    for (auto _ : state) {
        ClearDrawTarget();
        UpdateMatch();
        benchmark::DoNotOptimize(scripted::BackBuffer()[0]);
    }
}
BENCHMARK(BM_MatchFrame);

void BM_MatchFrameWithBanner(benchmark::State& state) {
    SetUpMatch();
    banner = 2;  // the goal banner: the big font as well
    for (auto _ : state) {
        ClearDrawTarget();
        UpdateMatch();
        benchmark::DoNotOptimize(scripted::BackBuffer()[0]);
    }
}
BENCHMARK(BM_MatchFrameWithBanner);

void BM_BackBufferCopy(benchmark::State& state) {
    std::vector<uint16_t> source(320 * 240, 0x1234);
    std::vector<uint16_t> target(320 * 240);
    for (auto _ : state) {
        std::copy(source.begin(), source.end(), target.begin());
        benchmark::DoNotOptimize(target.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_BackBufferCopy);

}  // namespace

BENCHMARK_MAIN();
