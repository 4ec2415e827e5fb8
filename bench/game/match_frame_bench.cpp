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

// Every program-wide value of the game, to put a busy frame back before
// each run of it.
struct Snapshot {
#define FIVEASIDE_SNAPSHOT_FIELD(type, name, initial) type name##Saved;
    FIVEASIDE_ALL_STATE(FIVEASIDE_SNAPSHOT_FIELD)
#undef FIVEASIDE_SNAPSHOT_FIELD
    int32_t touches[2];
    PlayerRecord records[kPlayerCount];

    void Save() {
#define FIVEASIDE_SAVE_FIELD(type, name, initial) name##Saved = name;
        FIVEASIDE_ALL_STATE(FIVEASIDE_SAVE_FIELD)
#undef FIVEASIDE_SAVE_FIELD
        std::copy(keeperTouches, keeperTouches + 2, touches);
        std::copy(players, players + kPlayerCount, records);
    }
    void Restore() const {
#define FIVEASIDE_RESTORE_FIELD(type, name, initial) name = name##Saved;
        FIVEASIDE_ALL_STATE(FIVEASIDE_RESTORE_FIELD)
#undef FIVEASIDE_RESTORE_FIELD
        std::copy(touches, touches + 2, keeperTouches);
        std::copy(records, records + kPlayerCount, players);
    }
};

// A frame in open play: the human's player runs right with the ball and
// the computer's players chase him, the pitch scrolling under them.
void BM_BusyMatchFrame(benchmark::State& state) {
    SetUpMatch();
    scripted::FrameInput right;
    right.padBits = kPadRight;
    scripted::SetInput(right);
    for (int i = 0; i < 90; ++i) {
        ClearDrawTarget();
        UpdateMatch();
    }
    Snapshot busy;
    busy.Save();
    for (auto _ : state) {
        busy.Restore();
        ClearDrawTarget();
        UpdateMatch();
        benchmark::DoNotOptimize(scripted::BackBuffer()[0]);
    }
    state.counters["holder"] = ballHolder;
    state.counters["scroll"] = scrollDelta;
}
BENCHMARK(BM_BusyMatchFrame);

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
