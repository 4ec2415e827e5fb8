#include "keepers.h"

#include "platform/platform.h"
#include "power.h"
#include "state.h"

namespace {

bool ShotInPlay() {
    return playState == PlayState::ShotFlight || playState == PlayState::Goal ||
           playState == PlayState::AfterGoal;
}

// The ball is past the line from which he tries to save a shot. The right
// goalkeeper's lines are not the mirror image of the left one's.
bool PastSaveLine(const PlayerRecord& keeper, int side) {
    return side == 0 ? ballX < keeper.x + 48.0f : ballX > keeper.x + 24.0f;
}

// The ball is close enough to take: 4 px further towards his goal.
bool AtCatchLine(const PlayerRecord& keeper, int side) {
    return side == 0 ? ballX < keeper.x + 44.0f : ballX > keeper.x + 28.0f;
}

void BackToReady(PlayerRecord& keeper) {
    keeper.action = KeeperAction::Ready;
    keeper.busy = 0;
    keeper.actionClock = 0;
}

void Beaten(PlayerRecord& keeper) {
    keeper.action = KeeperAction::Beaten;
    keeper.busy = 1;
}

}  // namespace

void UpdateKeeper(PlayerRecord& keeper, int side) {
    if (keeper.busy == 1) {
        return;
    }
    const bool pastSaveLine = PastSaveLine(keeper, side);

    // One save a kick-off: after his first catch or punch every shot that
    // gets past him goes in.
    if (ShotInPlay() && keeperTouches[side] >= 1 && pastSaveLine) {
        Beaten(keeper);
        return;
    }
    if (ShotInPlay() && pastSaveLine && possessionTeam != keeper.team) {
        if (ContestRoll(keeper.shotBlock) == kPowerWins) {
            Beaten(keeper);
            return;
        }
    }

    if (playState != PlayState::Open && playState != PlayState::ShotFlight &&
        playState != PlayState::PassFlight && playState != PlayState::KeeperHolds) {
        return;
    }
    if (!AtCatchLine(keeper, side)) {
        return;
    }

    powerGaugeOn = PowerGauge::Idle;
    // A ball of his own side he always catches; the other side's shot he
    // catches or punches away with even chance.
    const int choice = possessionTeam != keeper.team ? RandomUpTo(1) : 0;
    if (choice == 1 && playState == PlayState::ShotFlight) {
        keeper.action = KeeperAction::Punching;
    } else {
        keeper.action = KeeperAction::Holding;
        holderTeam = keeper.team;
    }
    keeper.busy = 1;
    keeperTouches[side] += 1;
    possessionTeam = keeper.team;
    kickDir = keeper.homeFacing;
}

void AnimateKeeper(PlayerRecord& keeper) {
    switch (keeper.action) {
        case KeeperAction::Ready:
            keeper.frame = 0;
            keeper.actionClock = 0;
            break;

        case KeeperAction::Holding:
            // The ball stays in his hands, whatever else moved it this frame.
            keeper.frame = 1;
            playState = PlayState::KeeperHolds;
            ballX = keeper.facing == 0 ? keeper.x + 30.0f : keeper.x + 7.0f;
            ballY = keeper.y + 10.0f;
            ballVX = 0.0f;
            keeper.actionClock += 1;
            if (keeper.actionClock > 50) {
                keeper.action = KeeperAction::Clearing;
                keeper.actionClock = 0;
            }
            break;

        case KeeperAction::Beaten:
            // He stays down, sweating, until the next kick-off.
            keeper.actionClock += 1;
            keeper.frame = 2;
            if (keeper.actionClock >= 1 && keeper.actionClock <= 10) {
                keeper.iconFrame = 0;
            } else if (keeper.actionClock >= 11 && keeper.actionClock <= 19) {
                keeper.iconFrame = 1;
            } else if (keeper.actionClock >= 21) {
                keeper.actionClock = 0;
            }
            if (keeper.actionClock >= 1 && keeper.actionClock <= 19) {
                keeper.iconOffsetX = keeper.facing == 0 ? 0 : 30;
            }
            break;

        case KeeperAction::Punching:
            keeper.actionClock += 1;
            if (playState < PlayState::kKeeperThreshold) {
                playState = PlayState::Punch;
            }
            keeper.frame = 1;
            if (keeper.actionClock >= 20) {
                BackToReady(keeper);
            }
            break;

        case KeeperAction::Clearing:
            // Drops the ball for nine frames, then kicks it away.
            keeper.actionClock += 1;
            if (keeper.actionClock < 10) {
                keeper.frame = 2;
                ballVX = 0.0f;
                playState = PlayState::KeeperDrops;
            }
            if (keeper.actionClock == 10) {
                playState = PlayState::KeeperKicks;
            }
            if (keeper.actionClock >= 10) {
                keeper.frame = 3;
            }
            if (keeper.actionClock > 30) {
                BackToReady(keeper);
            }
            break;

        default:
            break;
    }
}
