// The game's small integer codes and the record of one figure on the pitch.
#pragma once

#include <cstdint>

// Each code is held in a plain 32-bit int; the names only spell the values.
namespace ScreenMode {
enum : int32_t { Title = 1, MatchStart = 2, Match = 3 };
}

namespace TitleStep {
enum : int32_t { Waiting = 0, StartAccepted = 1, MovedLeft = 2, MovedRight = 3 };
}

namespace MatchPhase {
enum : int32_t { NeedsKickOff = 0, Playing = 1, Over = 5 };
}

// The ball's situation. The ball is drawn under the goalkeepers while the
// state is above 10 and over them while it is below.
namespace PlayState {
enum : int32_t {
    Open = 0,
    ShotFlight = 1,
    Goal = 2,
    AfterGoal = 3,
    PassFlight = 5,
    Punch = 12,
    PunchFlight = 13,
    KeeperHolds = 15,
    KeeperDrops = 16,
    KeeperKicks = 17,
    PuntFlight = 18,
};
constexpr int32_t kKeeperThreshold = 10;
}  // namespace PlayState

namespace PlayerAction {
enum : int32_t {
    Idle = 0,
    Running = 1,
    Shooting = 2,
    Passing = 3,
    Trapping = 7,
    Stealing = 8,
    Dazed = 9,
};
}

namespace KeeperAction {
enum : int32_t { Ready = 0, Holding = 1, Beaten = 2, Punching = 3, Clearing = 5 };
}

namespace Request {
enum : int32_t { None = 0, MoveRight = 1, MoveLeft = 2, Strike = 5, Pass = 6 };
}

// musicState: where the match music stands.
namespace MusicState {
enum : int32_t { None = 0, ToStart = 1, Playing = 2, Stopped = 3 };
}

// banner: the " GOAL!! " text over the play.
namespace Banner {
enum : int32_t { Down = 0, Up = 2 };
}

// freeze: what stands still. Steering: the computer's steering (a goal is
// being shown); All: the ball and the pitch too (the result is shown).
namespace Freeze {
enum : int32_t { None = 0, Steering = 1, All = 2 };
}

// powerGaugeOn: whether the ball's power changes from frame to frame.
namespace PowerGauge {
enum : int32_t { Idle = 0, Running = 1, Held = 3 };
}

// humanLead and cpuLead of the leading side, and the offset of the
// leader's digit pictures.
constexpr int32_t kLeadValue = 10;

// One field player or goalkeeper. Positions are screen pixels of the
// top-left corner of the figure's body picture.
//
// The fields are listed once, here: the record, its dump in replays and
// the state digest are all made from this table, so none can be missed.
// X(type, name)
// clang-format off
#define FIVEASIDE_PLAYER_FIELDS(X)                                                    \
    X(int32_t, team)          /* 1 the human team, 2 the computer's */                \
    X(int32_t, opponentTeam)  /* the other team (field players) */                    \
    X(float, x)                                                                       \
    X(float, y)                                                                       \
    X(float, runSpeed)        /* px per frame running; with the ball one less */      \
    X(float, kickSpeed)       /* px per frame a shot or pass gives the ball */        \
    X(int32_t, action)        /* a PlayerAction, or a KeeperAction for a goalkeeper */ \
    X(int32_t, busy)          /* 1 while an action runs */                            \
    X(int32_t, facing)        /* 0 right (drawn as is), 1 left (drawn mirrored) */    \
    X(int32_t, face)          /* index into the face pictures */                      \
    X(int32_t, faceLift)      /* 1 in the kick pose */                                \
    X(int32_t, homeFacing)    /* the direction this team attacks */                   \
    X(int32_t, dazeFrame)     /* 1 after a lost tackle: the daze shows frame 2 */     \
    X(int32_t, slot)          /* 0-3 within the team */                               \
    X(int32_t, chaseDir)      /* steering: 1 run left, 0 run right, 3 or 4 stand */   \
    X(int32_t, runLatch)      /* steering: 0 free, 1/2 run left/right, 3/4 wait */    \
    X(int32_t, lastMode)      /* steering: 1 defend, 2 attack, 0 before the first */  \
    X(int32_t, mateAhead)     /* a computer team-mate stands further up-field */      \
    X(int32_t, shotPower)                                                             \
    X(int32_t, passPower)                                                             \
    X(int32_t, holdPower)                                                             \
    X(int32_t, shotBlock)     /* for a goalkeeper, his save skill */                  \
    X(int32_t, passBlock)                                                             \
    X(int32_t, tackleSkill)                                                           \
    X(int32_t, request)       /* a Request */                                         \
    X(uint32_t, runClock)                                                             \
    X(int32_t, actionClock)                                                           \
    X(int32_t, frame)         /* added to frameBase to pick the body picture */       \
    X(int32_t, iconFrame)                                                             \
    X(int32_t, frameBase)                                                             \
    X(int32_t, iconOffsetX)                                                           \
    X(int32_t, dodgeTimer)
// clang-format on

struct PlayerRecord {
#define FIVEASIDE_DECLARE_FIELD(type, name) type name;
    FIVEASIDE_PLAYER_FIELDS(FIVEASIDE_DECLARE_FIELD)
#undef FIVEASIDE_DECLARE_FIELD
};

// Records 0-3 the human team, 4-7 the computer's, 8 and 9 the goalkeepers.
constexpr int kPlayerCount = 10;
constexpr int kFieldPlayerCount = 8;
constexpr int kLeftKeeper = 8;
constexpr int kRightKeeper = 9;
// The ball's y when it lies on the ground; smaller is higher.
constexpr float kBallGroundY = 186.0f;
// ballHolder while nobody holds the ball.
constexpr int32_t kNoHolder = 55;
