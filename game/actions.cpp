/*
 * Moves a field player's current action on by one frame: counts its clock, picks the body picture
 * and, when the time is up, frees him. ResolveBallContact chooses the action and sets busy;
 * clearing busy here lets it choose again. The ball's release in ball.cpp reads the same
 * actionClock, so the two timings must agree.
 */
#include "actions.h"

#include "contact.h"
#include "state.h"

namespace {

// Leaves the action itself in place; with busy at 0, ResolveBallContact can replace it.
void EndAction(PlayerRecord& p) {
    p.request = Request::None;
    p.busy = 0;
    p.actionClock = 0;
}

// Standing for ten frames, then the kick pose with the face lifted; the
// ball leaves the foot in the first frame of the pose.
void Kick(PlayerRecord& p, bool over) {
    if (p.actionClock > 10) {
        if (over) {
            EndAction(p);
        } else {
            p.faceLift = 1;
            p.frame = 6;
        }
    }
}

// The ball held at the foot for 31 frames after winning it.
void HoldAtFoot(PlayerRecord& p) {
    ++p.actionClock;
    p.frame = 2;
    ballX = FootX(p);
    if (p.actionClock > 30) {
        EndAction(p);
    }
}

int32_t IconOffset(const PlayerRecord& p) {
    return p.facing == 0 ? 0 : 30;
}

}  // namespace

void AnimateFieldPlayer(PlayerRecord& p, int index) {
    switch (p.action) {
        case PlayerAction::Idle:
            p.runClock = 0;
            p.faceLift = 0;
            p.busy = 0;
            p.actionClock = 0;
            p.request = Request::None;
            p.frame = 1;
            break;
        case PlayerAction::Running:
            ++p.runClock;
            p.actionClock = 0;
            p.faceLift = 0;
            p.busy = 0;
            p.request = Request::None;
            // Steps on counts 1, 13, 25 and so on, so a picture lasts 12 frames. Picture 6 is the
            // kick pose, hence the wrap from 5 to 0.
            if (p.runClock % 12u == 1u) {
                ++p.frame;
            }
            if (p.frame >= 6) {
                p.frame = 0;
            }
            break;
        case PlayerAction::Shooting:
            ++p.actionClock;
            // Set before Kick, which replaces it with the pose on counts 11 to 49.
            p.frame = 1;
            Kick(p, p.actionClock >= 50);
            break;
        case PlayerAction::Passing:
            ++p.actionClock;
            p.frame = 1;
            Kick(p, p.actionClock > 50);
            break;
        case PlayerAction::Trapping:
            HoldAtFoot(p);
            break;
        case PlayerAction::Stealing:
            playState = PlayState::Open;
            ballHolder = index;
            HoldAtFoot(p);
            break;
        case PlayerAction::Dazed:
            ++p.actionClock;
            ++p.runClock;
            p.frame = p.dazeFrame == 0 ? 1 : 2;
            // The sweat drop: ten frames of one picture, eleven of the other.
            if (p.runClock < 10u) {
                p.iconOffsetX = IconOffset(p);
                p.iconFrame = 0;
            } else if (p.runClock > 10u) {
                // Count 10 meets neither test and keeps picture 0. Counts 11 to 21 show picture 1,
                // then the count restarts.
                p.iconOffsetX = IconOffset(p);
                p.iconFrame = 1;
                if (p.runClock > 20u) {
                    p.runClock = 0;
                }
            }
            if (p.actionClock > 200) {
                p.dazeFrame = 0;
                EndAction(p);
            }
            break;
        default:
            break;
    }
}
