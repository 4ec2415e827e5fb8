// fiveaside-soak: plays many whole matches headless, each from its own
// seed, with random pad input that leans towards the ball, and checks the
// game's invariants in every frame. Exits 1 on the first broken one.
//
//   fiveaside-soak [--matches N] [--seed S] [--max-frames F] [--data DIR]
//
// Each match starts a fresh program at level (S + match) % 8, presses Z on
// the title and plays until the match hands back to the title.
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "game/game.h"
#include "game/state.h"
#include "platform/platform.h"
#include "platform/scripted/scripted.h"
#include "replay.h"

namespace {

// Sums over the whole run. A match counts in matches and frames however it ends, and in at most
// one of capped and faults.
struct Totals {
    long matches = 0;
    long frames = 0;
    long goals = 0;
    long capped = 0;
    long faults = 0;
};

// A new play state must be listed here too, or the first checked frame that shows it ends the
// match as a fault.
bool KnownPlayState(int32_t state) {
    switch (state) {
        case PlayState::Open:
        case PlayState::ShotFlight:
        case PlayState::Goal:
        case PlayState::AfterGoal:
        case PlayState::PassFlight:
        case PlayState::Punch:
        case PlayState::PunchFlight:
        case PlayState::KeeperHolds:
        case PlayState::KeeperDrops:
        case PlayState::KeeperKicks:
        case PlayState::PuntFlight:
            return true;
        default:
            return false;
    }
}

// The first broken invariant, or nullptr.
const char* BrokenInvariant() {
    // Checks run in order and only the first failure is reported. The texts are literals, so the
    // pointer stays valid after the game has ended.
    if (!(ballHolder == kNoHolder || (ballHolder >= 0 && ballHolder <= LastFieldPlayer()))) {
        return "ballHolder is neither an active field player nor kNoHolder";
    }
    if (!KnownPlayState(playState)) {
        return "playState is not one of the eleven";
    }
    if (power < 0) {
        return "power is below 0";
    }
    // Exactly -100 still passes, and while the title shows the clock is not checked at all.
    if (matchClock < -100 && screenMode != ScreenMode::Title) {
        return "matchClock is below -100";
    }
    const float values[] = {ballX, ballY, ballVX, ballVY, halfwayX, rightGoalX, leftGoalX,
                            scrollDelta, groundOffset};
    for (float v : values) {
        // NaN fails every ordered comparison, so a range check such as v < 0 would let it through.
        if (!std::isfinite(v)) {
            return "a ball or pitch position is not finite";
        }
    }
    for (const PlayerRecord& p : players) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
            return "a player's position is not finite";
        }
    }
    return nullptr;
}

// Random keys with a lean: mostly towards the ball for the controlled
// player, now and then a kick.
int RandomPad(std::mt19937& rng) {
    std::uniform_int_distribution<int> percent(0, 99);
    int bits = 0;
    // The aim point is 20 right of the controlled player's x: with x at 100, a ball at 121 gives
    // right, and one at 120 or less gives left.
    const float x = players[controlled].x + 20.0f;
    const int roll = percent(rng);
    // Of the 100 possible rolls, 65 follow the ball, 15 pick a side at random, 3 hold both
    // directions at once and the other 17 press neither.
    if (roll < 65) {
        bits |= ballX > x ? kPadRight : kPadLeft;
    } else if (roll < 80) {
        bits |= percent(rng) < 50 ? kPadLeft : kPadRight;
    } else if (roll < 83) {
        bits |= kPadLeft | kPadRight;
    }
    // The buttons are drawn apart from the direction, so a kick can go with any of its outcomes.
    // Changing the number or order of draws changes the match that a seed gives.
    if (percent(rng) < 6) {
        bits |= kPadButton1;
    }
    if (percent(rng) < 3) {
        bits |= kPadButton2;
    }
    return bits;
}

// Returns true only if the match came back to the title with no fault. The game runs inside
// RunGame(), while the hook set before it checks the state, decides when to stop and supplies the
// next input.
bool PlayMatch(long seed, int matchLevel, long maxFrames, Totals& totals) {
    replay::ResetProgram();
    scripted::SetRecording(false);
    // The clock is set from the seed, not from the machine, so a repeated seed starts at the same
    // time: seed 61 gives second 1.
    scripted::SetLocalDateTime(2026, 1, 1, 12, 0, static_cast<int>(seed % 60));
    level = matchLevel;
    std::mt19937 rng(static_cast<uint32_t>(seed));
    bool sawMatch = false;
    bool backAtTitle = false;
    const char* fault = nullptr;
    long frames = 0;
    int lastScore = 0;
    scripted::SetPumpHook([&](int pumps) {
        const int frame = pumps - 1;
        // Frame 0 only gets input. Checks and the frame cap start at frame 1.
        if (frame >= 1) {
            frames = frame;
            fault = BrokenInvariant();
            // Both sides' goals in one sum, so going from 1-0 to 1-1 raises it from 1 to 2 and
            // adds one goal. lastScore never falls, so a score set back to 0 adds nothing.
            const int score = humanOnes + humanTens * 10 + cpuOnes + cpuTens * 10;
            if (screenMode == ScreenMode::Match && score > lastScore) {
                totals.goals += score - lastScore;
                lastScore = score;
            }
            // The program starts on the title, so the title means the end only once a match has
            // been seen. Without sawMatch the hook could stop at frame 1.
            sawMatch = sawMatch || screenMode == ScreenMode::Match;
            backAtTitle = sawMatch && screenMode == ScreenMode::Title;
            if (fault != nullptr || backAtTitle || frame >= maxFrames) {
                return true;
            }
        }
        scripted::FrameInput input;
        // Z once on the title, then play.
        input.padBits = screenMode == ScreenMode::Title ? (frame == 1 ? kPadButton1 : 0)
                                                        : RandomPad(rng);
        scripted::SetInput(input);
        return false;
    });
    const int exitCode = RunGame();
    // The lambda holds references to this function's locals, so it must be removed before they go
    // out of scope.
    scripted::SetPumpHook(nullptr);
    totals.matches += 1;
    totals.frames += frames;
    if (exitCode != 0) {
        fault = "the game did not exit with 0";
    }
    if (fault != nullptr) {
        totals.faults += 1;
        std::fprintf(stderr, "fiveaside-soak: seed %ld, level %d, frame %ld: %s\n", seed,
                     matchLevel, frames, fault);
        return false;
    }
    if (!backAtTitle) {
        totals.capped += 1;
        std::fprintf(stderr,
                     "fiveaside-soak: seed %ld, level %d: no result after %ld frames "
                     "(score %d-%d, clock %d)\n",
                     seed, matchLevel, frames, humanOnes + humanTens * 10, cpuOnes + cpuTens * 10,
                     matchClock);
        return false;
    }
    return true;
}

// Refuses "", "12x" and "-1". The value is written even when the result is false.
bool NumberArg(const char* text, long& value) {
    char* end = nullptr;
    value = std::strtol(text, &end, 10);
    return *text != '\0' && *end == '\0' && value >= 0;
}

}  // namespace

int main(int argc, char** argv) {
    long matches = 36;
    long seed = 1;
    long maxFrames = 200000;
    std::string dataDir = FIVEASIDE_DATA_DIR;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option given last, without its value, matches no branch below and ends in the usage
        // text.
        const bool hasValue = i + 1 < argc;
        bool ok = true;
        if (arg == "--matches" && hasValue) {
            ok = NumberArg(argv[++i], matches);
        } else if (arg == "--seed" && hasValue) {
            ok = NumberArg(argv[++i], seed);
        } else if (arg == "--max-frames" && hasValue) {
            ok = NumberArg(argv[++i], maxFrames);
        } else if (arg == "--data" && hasValue) {
            dataDir = argv[++i];
        } else {
            ok = false;
        }
        if (!ok) {
            std::fprintf(stderr,
                         "usage: fiveaside-soak [--matches N] [--seed S] [--max-frames F] "
                         "[--data DIR]\n");
            return 2;
        }
    }
    if (chdir(dataDir.c_str()) != 0) {
        std::fprintf(stderr, "fiveaside-soak: cannot enter %s: %s\n", dataDir.c_str(),
                     std::strerror(errno));
        return 2;
    }
    Totals totals;
    const auto start = std::chrono::steady_clock::now();
    for (long m = 0; m < matches; ++m) {
        // The level follows from the seed alone, so seed 9 plays level 1 in any run, and --seed 9
        // --matches 1 repeats that match by itself. The result is not used here: later matches
        // still run after a fault.
        PlayMatch(seed + m, static_cast<int>((seed + m) % 8), maxFrames, totals);
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf(
        "{\"matches\":%ld,\"frames\":%ld,\"goals\":%ld,\"seconds\":%.1f,\"capped\":%ld,"
        "\"faults\":%ld}\n",
        totals.matches, totals.frames, totals.goals, seconds, totals.capped, totals.faults);
    return totals.faults == 0 && totals.capped == 0 ? 0 : 1;
}
