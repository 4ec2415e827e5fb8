#include "match.h"

#include "ball.h"
#include "drawing.h"
#include "kickoff.h"
#include "platform/platform.h"
#include "players.h"
#include "power.h"
#include "resources.h"
#include "score.h"
#include "scroll.h"
#include "state.h"

namespace {

// Return toggles the pause, then is ignored until the counter reaches this.
constexpr int kPauseRepeat = 20;

void KickOffIfDue() {
    if (matchPhase != MatchPhase::NeedsKickOff) {
        return;
    }
    clockRunning = 0;
    matchPhase = MatchPhase::Playing;
    banner = Banner::Down;
    ResetBallAndPitch();
    SetUpKickOff();
    keeperTouches[0] = 0;
    keeperTouches[1] = 0;
}

void TakePauseKey() {
    if (pauseKeyLatch == 0 && IsKeyDown(kScanReturn) == 1) {
        paused = paused == 0 ? 1 : 0;
        pauseKeyLatch = 1;
        uiCounter = 1;
    } else if (pauseKeyLatch == 1) {
        uiCounter += 1;
        if (uiCounter >= kPauseRepeat) {
            pauseKeyLatch = 0;
        }
    }
}

void DrawBall() {
    DrawImageAt(static_cast<int>(ballX), static_cast<int>(ballY),
                TileAt(ballImages, kBallTileCount, ballFrame), 1);
}

void DrawFieldPlayers() {
    for (int i = 0; i <= LastFieldPlayer(); ++i) {
        if (i != ballHolder) {
            DrawFieldPlayer(players[i]);
        }
    }
    // The holder lies over everyone else.
    if (HasHolder()) {
        DrawFieldPlayer(players[ballHolder]);
    }
}

void RunClock() {
    if (paused == 0 && matchClock / 100 >= 0 && matchPhase != MatchPhase::Over &&
        clockRunning == 1) {
        matchClock -= 1;
    }
}

void DrawGoals() {
    DrawImageAt(static_cast<int>(rightGoalX), 134, goalImage, 1);
    DrawImageMirrored(static_cast<int>(leftGoalX), 134, goalImage, 1);
}

}  // namespace

void StartMatch() {
    if (musicState == MusicState::ToStart) {
        PlayMusicFile("s_music.mid", kPlayLoop);
        musicState = MusicState::Playing;  // whether or not the music could be played
    }
    if (level <= 1) {
        missingPlayers = 1;  // the two easiest levels: three against four
    }
    LoadPlayerImages();
    humanScore = humanTensShown = humanLead = 0;
    cpuScore = cpuTensShown = cpuLead = 0;
    humanOnes = humanTens = cpuOnes = cpuTens = 0;
    matchPhase = MatchPhase::NeedsKickOff;
    screenMode = ScreenMode::Match;
    matchClock = 9000;
    freeze = Freeze::None;
    resultClock = 0;
}

void UpdateMatch() {
    KickOffIfDue();
    TakePauseKey();

    // Which frame's scroll moves what: UpdateScroll computes this frame's
    // scrollDelta from where the ball ended up and moves the goals and the
    // halfway point at once; DrawField moves the ground by it in this
    // frame's drawing; the field players and goalkeepers take it only at
    // the start of the next frame's UpdatePlayers. So the figures are
    // drawn one scroll behind the goals and the ground, and the first frame
    // after a pause or a kick-off applies the last amount computed. Under
    // Freeze::All nothing takes it.
    if (paused == 0) {
        UpdatePlayers();
        UpdateBall();
        UpdateScroll();
    }

    DrawField();
    DrawFieldPlayers();
    // A ball in a goalkeeper's hands or kicked by him lies under both
    // goalkeepers; any other ball over them.
    if (playState > PlayState::kKeeperThreshold) {
        DrawBall();
    }
    DrawKeeper(players[kLeftKeeper]);
    DrawKeeper(players[kRightKeeper]);
    if (playState < PlayState::kKeeperThreshold) {
        DrawBall();
    }

    RunClock();
    DrawGoals();
    DrawScore();
    UpdatePowerGauge();
    DrawClockAndResult();

    if (banner == Banner::Up) {
        DrawTextWithFont(80, 80, " GOAL!! ", MakeColorValue(180, 0, 0), bannerFont, 0, 0);
    }
}
