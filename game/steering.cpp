#include "steering.h"

#include "state.h"
#include "tables.h"

namespace {

// A computer player with the ball, winding up a pass: team-mates waiting
// ahead of him keep waiting.
bool ComputerHolderPassing() {
    return ballHolder >= 4 && ballHolder < kFieldPlayerCount &&
           players[ballHolder].action == PlayerAction::Passing;
}

// One step at running speed, to the left or to the right.
void RunLeft(PlayerRecord& p) {
    p.facing = 1;
    p.request = Request::MoveLeft;
    p.x = p.x - p.runSpeed;
}

void RunRight(PlayerRecord& p) {
    p.facing = 0;
    p.request = Request::MoveRight;
    p.x = p.x + p.runSpeed;
}

// Runs at the holder (or the ball) and ahead of him, in the latched
// direction; 3 and 4 stand.
void ChaseMove(PlayerRecord& p) {
    if (p.chaseDir == 1) {
        RunLeft(p);
    } else if (p.chaseDir == 0) {
        RunRight(p);
    }
}

// Walks to the home spot `target`; within 2 px he is put on it, and once
// there he turns the way his team attacks.
void HomeMove(PlayerRecord& p, float target) {
    if (target - 2.0f < p.x && p.x < target + 2.0f) {
        p.x = target;
    }
    if (p.x > target) {
        RunLeft(p);
    } else if (p.x < target) {
        RunRight(p);
    } else {
        p.facing = p.homeFacing;
        p.request = Request::None;
    }
}

// The orders of both level groups; they differ only in who of the
// computer's side chases and who keeps back.
void FollowOrders(PlayerRecord& p, int index, bool chaser, bool backPlayer) {
    const bool defending = possessionTeam == p.opponentTeam ||
                           playState == PlayState::PunchFlight ||
                           playState == PlayState::PuntFlight;
    if (!defending) {
        if (possessionTeam != p.team) {
            return;
        }
        if (chaser || index == 0 || index == 1) {
            ChaseMove(p);
        }
        return;
    }
    if (chaser) {
        ChaseMove(p);
    } else if (playState == PlayState::PunchFlight && (index == 6 || index == 7)) {
        ChaseMove(p);
    } else if (backPlayer) {
        HomeMove(p, players[kRightKeeper].x - static_cast<float>(kFormationOffset[index]));
    } else if (index >= 0 && index <= 3) {
        HomeMove(p, players[kLeftKeeper].x + static_cast<float>(kFormationOffset[index]));
    }
}

}  // namespace

void MarkMateAhead(int index) {
    PlayerRecord& p = players[index];
    for (int j = 4; j <= LastFieldPlayer(); ++j) {
        if (j != index && players[j].x < p.x - 20.0f) {
            p.mateAhead = 1;
        }
    }
}

void SteerFieldPlayer(PlayerRecord& p, int index) {
    // The training levels make the computer's holder pass sooner.
    const int32_t mod = level >= 0 && level <= 2 ? kLevelModifier[level] : 0;

    if (freeze != Freeze::None) {
        return;
    }

    const float k8x = players[kLeftKeeper].x;
    const float k9x = players[kRightKeeper].x;

    // The computer's holder: shoot close in front of the left goal, pass
    // once the ball has run down with a team-mate ahead, else dribble on.
    if (index == ballHolder) {
        if (p.x < k8x + 98.0f) {
            p.request = Request::Strike;
        } else if (p.x < k8x + 150.0f && p.slot < 2) {
            p.request = Request::Strike;
        } else if (power < mod + 400 && p.mateAhead == 1) {
            p.request = Request::Pass;
        } else {
            p.facing = 1;
            p.request = Request::MoveLeft;
            p.x = p.x - (p.runSpeed - 1.0f);
        }
        return;
    }

    // A kicker stands through the rest of his kick.
    if (p.action == PlayerAction::Shooting || p.action == PlayerAction::Passing) {
        return;
    }

    const bool hasHolder = HasHolder();
    const PlayerRecord& h = HolderRecord();

    const bool defend = possessionTeam == p.opponentTeam ||
                        (possessionTeam == p.team && (playState == PlayState::PunchFlight ||
                                                      playState == PlayState::PuntFlight)) ||
                        (holderTeam == 0 && clockRunning == 1 && index >= 4);

    if (defend) {
        if (p.lastMode == 2) {
            p.runLatch = 0;
        }
        if ((p.x > h.x && p.runLatch == 0) || (!hasHolder && p.x > ballX)) {
            p.runLatch = 1;
        } else if ((p.x < h.x && p.runLatch == 0) || (!hasHolder && p.x < ballX)) {
            p.runLatch = 2;
        }
        if (p.runLatch == 1) {
            p.chaseDir = 1;
        } else if (p.runLatch == 2) {
            p.chaseDir = 0;
        }
        if ((p.chaseDir == 1 && hasHolder && p.x > h.x - 40.0f) ||
            p.action == PlayerAction::Dazed ||
            (p.chaseDir == 0 && hasHolder && p.x < h.x + 60.0f)) {
            p.runLatch = 0;
            if (p.busy == 1) {
                return;
            }
        }
        p.lastMode = 1;
    } else if (possessionTeam == p.team) {
        if (p.lastMode == 1) {
            p.runLatch = 0;
        }
        if (p.runLatch == 0 || (!hasHolder && p.x > ballX)) {
            p.runLatch = index >= 4 ? 1 : 2;
        }
        if (p.runLatch == 1) {
            p.chaseDir = 1;
        } else if (p.runLatch == 2) {
            p.chaseDir = 0;
        } else if (p.runLatch == 3) {
            p.chaseDir = 3;
            if (hasHolder && p.x > h.x - 50.0f && !ComputerHolderPassing()) {
                p.runLatch = 0;
            }
        } else if (p.runLatch == 4) {
            p.chaseDir = 4;
            if (hasHolder && p.x < h.x + 50.0f && !ComputerHolderPassing()) {
                p.runLatch = 0;
            }
        }
        // Too far ahead of the holder: wait for him from the next frame.
        if ((p.chaseDir == 1 && hasHolder && p.x < h.x - 80.0f) ||
            p.action == PlayerAction::Dazed) {
            p.runLatch = 3;
            if (p.busy == 1) {
                return;
            }
        } else if (p.chaseDir == 0 && hasHolder && p.x > h.x + 80.0f) {
            p.runLatch = 4;
            if (p.busy == 1) {
                return;
            }
        }
        p.lastMode = 2;
    }
    // Otherwise nobody has held the ball since the kick-off: no mode, and
    // the orders below move nobody.

    if (level >= 3) {
        FollowOrdersStandard(p, index);
    } else {
        FollowOrdersTraining(p, index);
    }

    // Nobody steered strays nearer a goal than this.
    if (p.x > k9x - 50.0f) {
        p.x = k9x - 50.0f;
    }
    if (p.x < k8x + 100.0f) {
        p.x = k8x + 100.0f;
    }
}

void FollowOrdersStandard(PlayerRecord& p, int index) {
    FollowOrders(p, index, index >= 4 && index <= 6, index == 7);
}

void FollowOrdersTraining(PlayerRecord& p, int index) {
    FollowOrders(p, index, index == 4 || index == 5, index == 6 || index == 7);
}
