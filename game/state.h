// Everything the game remembers, program-wide. All of it exists for the
// whole run and is zero at program start, except `screenMode` (the title)
// and `level` (EASY). The frame steps read and write it directly.
//
// The variables are listed once, in the tables below, so that the reset to
// program start and the replay tool's state dump cannot miss one.
#pragma once

#include <cstdint>

#include "records.h"

// X(type, name, value at program start)
// clang-format off
#define FIVEASIDE_FLOW_STATE(X)                                                       \
    X(int32_t, screenMode, ScreenMode::Title) /* the screen the frame loop runs */    \
    X(int32_t, level, 3)             /* the level of play, 0-7 (3 is EASY) */         \
    X(int32_t, cursor, 0)            /* the level under the title cursor */           \
    X(int32_t, titleStep, 0)         /* a TitleStep */                                \
    X(int32_t, uiCounter, 0)         /* title: frames since Z; match: pause debounce */ \
    X(int32_t, cursorDelay, 0)       /* title cursor repeat delay, 0 down to -20 */   \
    X(int32_t, musicState, 0)        /* 1 to start, 2 playing, 3 stopped */           \
    X(int32_t, matchPhase, 0)        /* a MatchPhase */                               \
    X(int32_t, matchClock, 0)        /* match time in frames, 9000 down to -100 */    \
    X(int32_t, resultClock, 0)       /* frames the result has been shown */           \
    X(int32_t, controlled, 0)        /* the human's field player, 0-3 */              \
    X(int32_t, strikeLatch, 0)                                                        \
    X(int32_t, passLatch, 0)                                                          \
    X(int32_t, missingPlayers, 0)    /* 1: the computer plays without record 7 */     \
    X(int32_t, pauseKeyLatch, 0)     /* 1 while Return is locked after a toggle */    \
    X(int32_t, paused, 0)

// The score and the match clock. Written by score.cpp and match.cpp; the
// ball step raises the banner and freezes play on a goal, the ball contact
// starts the clock on the first touch.
#define FIVEASIDE_SCORE_STATE(X)                                                      \
    X(int32_t, freeze, 0)        /* a Freeze: what stands still */                    \
    X(int32_t, humanOnes, 0)                                                          \
    X(int32_t, humanTens, 0)                                                          \
    X(int32_t, cpuOnes, 0)                                                            \
    X(int32_t, cpuTens, 0)                                                            \
    X(int32_t, humanScore, 0)                                                         \
    X(int32_t, cpuScore, 0)                                                           \
    X(int32_t, humanLead, 0)     /* kLeadValue while the human team leads */          \
    X(int32_t, cpuLead, 0)       /* kLeadValue while the computer's team leads */     \
    X(int32_t, humanTensShown, 0)                                                     \
    X(int32_t, cpuTensShown, 0)                                                       \
    X(int32_t, banner, 0)        /* a Banner: " GOAL!! " over the play */             \
    X(int32_t, clockRunning, 0)  /* the clock runs from the first touch */

// The ball. Written by ball.cpp; the ball contact, the stealing action and
// the goalkeepers when a player or a goalkeeper takes it; the kick-off.
#define FIVEASIDE_BALL_STATE(X)                                                       \
    X(int32_t, holderTeam, 0)    /* team holding the ball, 0 while loose */           \
    X(int32_t, possessionTeam, 0) /* the side that last had the ball */               \
    X(float, ballX, 0.0f)                                                             \
    X(float, ballY, 0.0f)        /* 186 on the ground, smaller is higher */           \
    X(float, ballVX, 0.0f)                                                            \
    X(float, ballVY, 0.0f)                                                            \
    X(int32_t, ballFrame, 0)                                                          \
    X(int32_t, ballSpin, 0)                                                           \
    X(int32_t, flightClock, 0)                                                        \
    X(int32_t, stateClock, 0)                                                         \
    X(int32_t, kickDir, 0)       /* 0 to the right, 1 to the left */                  \
    X(int32_t, ballHolder, 0)    /* field player 0-7, or kNoHolder */                 \
    X(int32_t, playState, 0)     /* a PlayState */

// The scrolling pitch. Written by scroll.cpp; drawing.cpp moves the ground;
// the kick-off puts it all back.
#define FIVEASIDE_PITCH_STATE(X)                                                      \
    X(float, halfwayX, 0.0f)                                                          \
    X(int32_t, inAttackHalf, 0)  /* the holder's side is in the half it attacks */    \
    X(float, rightGoalX, 0.0f)                                                        \
    X(float, leftGoalX, 0.0f)                                                         \
    X(float, scrollDelta, 0.0f)  /* this frame's scroll, applied to figures next frame */ \
    X(float, groundOffset, 0.0f) /* screen x of the first ground column */

// The ball's power. Changed frame by frame by power.cpp; set by the ball
// contact, the ball step and the goalkeepers at their events.
#define FIVEASIDE_POWER_STATE(X)                                                      \
    X(int32_t, power, 0)         /* the ball's strength in a duel, never below 0 */   \
    X(int32_t, powerGaugeOn, 0)  /* a PowerGauge */

// Every table of program-wide values, in the order the replay dumps them.
#define FIVEASIDE_ALL_STATE(X) \
    FIVEASIDE_FLOW_STATE(X)    \
    FIVEASIDE_SCORE_STATE(X)   \
    FIVEASIDE_BALL_STATE(X)    \
    FIVEASIDE_PITCH_STATE(X)   \
    FIVEASIDE_POWER_STATE(X)

// clang-format on
#define FIVEASIDE_DECLARE_STATE(type, name, initial) extern type name;
FIVEASIDE_ALL_STATE(FIVEASIDE_DECLARE_STATE)
#undef FIVEASIDE_DECLARE_STATE

// Catches and punches by goalkeeper 8 (element 0) and 9 (element 1) since
// the last kick-off.
extern int32_t keeperTouches[2];

extern PlayerRecord players[kPlayerCount];

// The record of the ball holder; while nobody holds the ball (or the index
// is not a field player's) an all-zero record that nothing writes.
const PlayerRecord& HolderRecord();
bool HasHolder();

// The index of the last field player in play: 7, or 6 while the computer
// plays without record 7.
int LastFieldPlayer();

// Everything back to its value at program start.
void ResetGameState();

// A 64-bit digest of every program-wide value of the game: the tables
// above, keeperTouches, every player record and the resources' handles and
// colours. Two runs that agree on it agree on the whole state.
uint64_t GameStateDigest();
