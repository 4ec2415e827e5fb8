#include "scroll.h"

#include "state.h"

namespace {

// The band of the screen in which a loose, flying or dribbled ball is kept.
constexpr float kBandLeft = 100.0f;
constexpr float kBandRight = 180.0f;
// A goalkeeper's punch or punt is kept in a narrower band.
constexpr float kKeeperBandRight = 150.0f;
// A dribbled ball beyond these limits is brought back quickly.
constexpr float kOuterLeft = 99.0f;
constexpr float kOuterRight = 181.0f;
constexpr float kLooseScroll = 5.0f;
constexpr float kCatchUpScroll = 3.0f;

// A shot or pass held at an edge keeps its screen place while the pitch
// runs against it; a loose ball is taken back 5 px; in the net, nothing.
float LooseAmount(float sign) {
    switch (playState) {
        case PlayState::Open:
            return sign * kLooseScroll;
        case PlayState::ShotFlight:
        case PlayState::PassFlight:
            return -ballVX;
        default:
            return 0.0f;
    }
}

void ScrollForLooseBall() {
    if (playState < PlayState::kKeeperThreshold) {
        if (ballX > kBandRight) {
            scrollDelta = LooseAmount(-1.0f);
            ballX = kBandRight;
        } else if (ballX < kBandLeft) {
            scrollDelta = LooseAmount(1.0f);
            ballX = kBandLeft;
        }
    } else if (playState == PlayState::PunchFlight || playState == PlayState::PuntFlight) {
        // The pitch moves with the goalkeeper's ball, so that at an edge it
        // travels up-field, away from his goal.
        if (ballX > kKeeperBandRight) {
            scrollDelta = ballVX;
            ballX = kKeeperBandRight;
        } else if (ballX < kBandLeft) {
            scrollDelta = ballVX;
            ballX = kBandLeft;
        }
    }
}

// The dribbler's own run brings the ball back: the pitch moves at his
// dribbling speed, faster once the ball is past the outer limits. The ball
// itself stays at his foot.
void ScrollForHeldBall() {
    const float dribble = HolderRecord().runSpeed - 1.0f;
    if (ballX > kBandRight) {
        scrollDelta = -dribble;
    } else if (ballX < kBandLeft) {
        scrollDelta = dribble;
    }
    if (ballX > kOuterRight) {
        scrollDelta = -kCatchUpScroll;
    }
    if (ballX < kOuterLeft) {
        scrollDelta = kCatchUpScroll;
    }
}

}  // namespace

void UpdateScroll() {
    scrollDelta = 0.0f;
    inAttackHalf = 0;
    if (holderTeam == 0) {
        ScrollForLooseBall();
    } else if (HasHolder()) {
        ScrollForHeldBall();
    }
    // A goalkeeper holding a ball he caught loose: nothing scrolls.

    // The goals and the halfway point move at once; the ground in this
    // frame's drawing, the players in the next frame. While the result is
    // shown nothing moves.
    if (freeze != Freeze::All) {
        rightGoalX += scrollDelta;
        leftGoalX += scrollDelta;
        halfwayX += scrollDelta;
    }

    if ((holderTeam == 1 && ballX > halfwayX) || (holderTeam == 2 && ballX < halfwayX)) {
        inAttackHalf = 1;
    }
}
