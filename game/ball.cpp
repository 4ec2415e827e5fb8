#include "ball.h"

#include <cstdint>
#include <limits>

#include "platform/platform.h"
#include "resources.h"
#include "state.h"

namespace {

// The goal lines lie at fixed offsets from the goal pictures.
constexpr float kRightGoalLine = 24.0f;
constexpr float kLeftGoalLine = 56.0f;
// A kick leaves the foot in the kicker's eleventh frame of the action.
constexpr int32_t kKickFrame = 10;
constexpr int32_t kPassFrames = 120;
constexpr int32_t kAfterGoalPause = 100;
constexpr int32_t kPunchRise = 50;
constexpr int32_t kPuntRise = 80;
constexpr int32_t kPuntLevel = 140;
constexpr float kKeeperBallSpeed = 2.0f;

int32_t Reversed(int32_t dir) {
    return dir == 0 ? 1 : 0;
}

float KeeperBallVX() {
    return kickDir == 0 ? kKeeperBallSpeed : -kKeeperBallSpeed;
}

// Sends the holder's ball on its flight once his kick of that kind has
// reached the kick pose, unless a goalkeeper has meanwhile taken it.
void ReleaseIfDue(int32_t kick, int32_t flight, void (*launch)()) {
    const PlayerRecord& kicker = HolderRecord();
    if (kicker.action == kick && kicker.actionClock > kKickFrame && playState == PlayState::Open) {
        playState = flight;
        kickDir = kicker.facing;
        launch();
        holderTeam = 0;
        ballHolder = kNoHolder;
    }
}

// The ball leaves the kicker's foot in the frame he takes the kick pose.
void ReleaseKick() {
    if (HolderRecord().busy != 1) {
        return;
    }
    ReleaseIfDue(PlayerAction::Shooting, PlayState::ShotFlight, LaunchShot);
    // The holder is looked up again: after a shot nobody holds the ball, so
    // a pass never leaves in the same frame.
    ReleaseIfDue(PlayerAction::Passing, PlayState::PassFlight, LaunchPass);
}

// Only a shot can score, at any height; a pass rolls over the line.
// A goalkeeper's punch or kick becomes a flight the other way round from
// the direction he set; the scrolling then carries it up-field.
void TestGoalAndKeeperKicks() {
    switch (playState) {
        case PlayState::ShotFlight:
            if (kickDir == 0 && ballX > rightGoalX + kRightGoalLine) {
                humanOnes += 1;
                playState = PlayState::Goal;
            }
            if (kickDir == 1 && ballX < leftGoalX + kLeftGoalLine) {
                cpuOnes += 1;
                playState = PlayState::Goal;
            }
            break;
        case PlayState::Punch:
            for (int i = 0; i < 4; ++i) {
                players[i].request = Request::None;
            }
            playState = PlayState::PunchFlight;
            kickDir = Reversed(kickDir);
            break;
        case PlayState::KeeperKicks:
            holderTeam = 0;
            ballHolder = kNoHolder;
            playState = PlayState::PuntFlight;
            kickDir = Reversed(kickDir);
            break;
        default:
            break;
    }
}

// After the pause that follows a goal: a kick-off while there is time left,
// else the end of the match once one side leads. With the time up and the
// score level (which play does not reach) the ball just stays in the net.
void DecideAfterGoal() {
    const int32_t t = matchClock / 100;
    if (t >= 0) {
        matchPhase = MatchPhase::NeedsKickOff;
    } else if (humanLead == kLeadValue || cpuLead == kLeadValue) {
        banner = Banner::Down;
        matchPhase = MatchPhase::Over;
    }
}

void GoalFrame() {
    ballVX = 0.0f;
    ballVY = 1.0f;  // drops into the net
    freeze = Freeze::Steering;
    stateClock += 1;
    if (stateClock == 1) {
        PlaySoundHandle(goalSound, kPlayBackground, 1);
    }
    banner = Banner::Up;
    powerGaugeOn = PowerGauge::Held;
    keeperTouches[0] = 0;
    keeperTouches[1] = 0;
    // The same frame's movement still drops it one more pixel: the ball
    // lies at 187 in the net.
    if (ballY > kBallGroundY) {
        ballY = kBallGroundY;
        playState = PlayState::AfterGoal;
        stateClock = 0;
    }
}

void AfterGoalFrame() {
    ballVX = 0.0f;
    ballVY = 0.0f;
    freeze = Freeze::Steering;
    // Counted on without end only while the decision finds nothing to do;
    // held at the top rather than wrapping.
    if (stateClock < std::numeric_limits<int32_t>::max()) {
        stateClock += 1;
    }
    if (stateClock > kAfterGoalPause) {
        DecideAfterGoal();
    }
}

void PassFrame() {
    ballSpin += 1;
    flightClock += 1;
    if (flightClock > kPassFrames) {
        // Still moves this frame; standing still from the next.
        flightClock = 0;
        ballSpin = 0;
        playState = PlayState::Open;
        power = 0;
    }
}

void StateWork() {
    switch (playState) {
        case PlayState::Open:
            ballVX = 0.0f;
            ballVY = 0.0f;
            flightClock = 0;
            stateClock = 0;
            holderTeam = HolderRecord().team;
            break;
        case PlayState::ShotFlight:
            ballSpin += 1;
            break;
        case PlayState::Goal:
            GoalFrame();
            break;
        case PlayState::AfterGoal:
            AfterGoalFrame();
            break;
        case PlayState::PassFlight:
            PassFrame();
            break;
        case PlayState::PunchFlight:
            stateClock += 1;
            ballVX = KeeperBallVX();
            holderTeam = 0;
            ballVY = stateClock <= kPunchRise ? -2.0f : 2.0f;
            break;
        case PlayState::KeeperHolds:
            ballVX = 0.0f;
            ballVY = 0.0f;
            break;
        case PlayState::KeeperDrops:
            ballVY = 2.0f;
            break;
        case PlayState::PuntFlight:
            stateClock += 1;
            ballVX = KeeperBallVX();
            if (stateClock <= kPuntRise) {
                ballVY = -2.0f;
            } else if (stateClock <= kPuntLevel) {
                ballVY = 0.0f;
            } else {
                ballVY = 2.0f;
            }
            break;
        default:
            break;
    }
}

// The rolling ball: picture 1 from the count of 5 on. A ball that rolls
// every frame shows picture 0 for 4 frames and picture 1 for 6. Chosen also
// while everything stands still.
void RollPicture() {
    ballFrame = ballSpin >= 5 ? 1 : 0;
    if (ballSpin >= 10) {
        ballSpin = 0;
    }
}

// A punch or punt that comes down lies loose on the ground.
void Land() {
    if (ballY > kBallGroundY && playState != PlayState::Goal && playState != PlayState::AfterGoal) {
        ballVX = 0.0f;
        ballVY = 0.0f;
        stateClock = 0;
        playState = PlayState::Open;
        holderTeam = 0;
        ballY = kBallGroundY;
        ballHolder = kNoHolder;
    }
}

}  // namespace

void UpdateBall() {
    ReleaseKick();
    TestGoalAndKeeperKicks();
    StateWork();
    RollPicture();
    // While the result is shown the ball stands where it is.
    if (freeze != Freeze::All) {
        ballX += ballVX;
        ballY += ballVY;
    }
    Land();
}

void LaunchShot() {
    const float speed = HolderRecord().kickSpeed;
    ballVY = -0.15f;
    ballVX = kickDir == 0 ? speed : -speed;
}

void LaunchPass() {
    const float speed = HolderRecord().kickSpeed;
    ballVY = 0.0f;
    ballVX = kickDir == 0 ? speed : -speed;
}
