#include "players.h"

#include <cmath>
#include <cstdint>

#include "actions.h"
#include "contact.h"
#include "keepers.h"
#include "platform/platform.h"
#include "state.h"
#include "steering.h"

namespace {

constexpr int kHumanPlayers = 4;

// The person steers the human holder, or else the human player nearest the
// ball by whole pixels between left edges, the lower index on a tie. A dazed
// player is passed over; when all four are dazed the last choice stands.
void ChooseControlled() {
    if (ballHolder >= 0 && ballHolder < kHumanPlayers) {
        controlled = ballHolder;
        return;
    }
    bool chosen = false;
    int32_t best = 0;
    for (int i = 0; i < kHumanPlayers; ++i) {
        const PlayerRecord& p = players[i];
        if (p.action == PlayerAction::Dazed) {
            continue;
        }
        const float gap = std::fabs(ballX - p.x);
        const int32_t distance = static_cast<int32_t>(gap);
        if (!chosen || distance < best) {
            chosen = true;
            best = distance;
            controlled = i;
        }
    }
}

// Everyone but the controlled player is steered; a free player of the side
// without the ball who stands in front of the holder goes in for a tackle.
void SteerOthers(int count) {
    for (int i = 0; i < count; ++i) {
        if (i == controlled) {
            continue;
        }
        PlayerRecord& p = players[i];
        p.mateAhead = 0;
        if (i >= kHumanPlayers) {
            MarkMateAhead(i);
        }
        SteerFieldPlayer(p, i);
        // With nobody on the ball this is the all-zero record: a holder
        // facing right at x 0.
        const PlayerRecord& holder = HolderRecord();
        if (possessionTeam == p.opponentTeam && p.busy == 0 && StandsInFrontOf(holder, p) &&
            playState == PlayState::Open) {
            p.request = Request::Strike;
        }
    }
}

void MoveWithTheBall(int count) {
    for (int i = 0; i < count; ++i) {
        PlayerRecord& p = players[i];
        if (freeze != Freeze::All) {
            p.x += scrollDelta;
        }
        // Between the goalkeepers, as they stood before their own scroll.
        const float leftBound = players[kLeftKeeper].x + 40.0f;
        if (p.x < leftBound) {
            p.x = leftBound;
        }
        const float rightBound = players[kRightKeeper].x - 5.0f;
        if (p.x > rightBound) {
            p.x = rightBound;
        }
        ResolveBallContact(p, i);
        AnimateFieldPlayer(p, i);
        if (p.dodgeTimer > 0) {
            --p.dodgeTimer;
        } else if (p.dodgeTimer < 0) {
            ++p.dodgeTimer;
        }
    }
}

void MoveKeepers() {
    for (int side = 0; side < 2; ++side) {
        PlayerRecord& keeper = players[kLeftKeeper + side];
        if (freeze != Freeze::All) {
            keeper.x += scrollDelta;
        }
        UpdateKeeper(keeper, side);
        AnimateKeeper(keeper);
    }
}

}  // namespace

void UpdatePlayers() {
    ChooseControlled();
    const int count = LastFieldPlayer() + 1;
    SteerOthers(count);
    ReadPlayerInput();
    MoveWithTheBall(count);
    MoveKeepers();
}

void ReadPlayerInput() {
    PlayerRecord& c = players[controlled];
    const int bits = GetPadInputBits(kPadKeyboardAndFirstJoypad);

    // Last frame's move is over; a kick request stays until its action ends.
    if (c.request < Request::Strike) {
        c.request = Request::None;
        c.faceLift = 0;
    }

    // A kick button counts again only once it has been seen up while the
    // player has nothing requested.
    if ((bits & kPadButton1) == 0 && c.request == Request::None && strikeLatch == 1) {
        strikeLatch = 0;
    }
    if ((bits & kPadButton2) == 0 && c.request == Request::None && passLatch == 1) {
        passLatch = 0;
    }

    if (c.busy == 0) {
        if ((bits & kPadButton1) != 0 && c.request == Request::None && strikeLatch == 0) {
            c.request = Request::Strike;
            strikeLatch = 1;
            return;
        }
        if ((bits & kPadButton2) != 0) {
            if (c.request != Request::None) {
                return;
            }
            if (passLatch == 0) {
                c.request = Request::Pass;
                passLatch = 1;
                return;
            }
        }
    }

    if (c.request != Request::None || c.busy != 0) {
        return;
    }

    const float step = ballHolder == controlled ? c.runSpeed - 1.0f : c.runSpeed;
    const float before = c.x;
    if ((bits & kPadLeft) != 0) {
        c.x -= step;
        c.request = Request::MoveLeft;
        c.facing = 1;
        c.dodgeTimer = -10;
    }
    if ((bits & kPadRight) != 0) {
        c.x += step;
        c.request = Request::MoveRight;
        c.facing = 0;
        c.dodgeTimer = 10;
    }
    if (c.x == before) {
        c.request = Request::None;
    }
}
