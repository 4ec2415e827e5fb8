/*
 * Decides, for one field player and one frame, what his request and the ball's position lead to. A
 * free player first stands or runs and may pick up the ball; then the holder may kick, while an
 * opponent may tackle him or challenge a ball in flight. holderTeam drops to 0 when a kick leaves
 * the foot, but possessionTeam keeps the last side, which tells receivers from interceptors.
 * Kicks, steals, traps and dazes set busy, which shuts the player out until AnimateFieldPlayer
 * clears it.
 */
#include "contact.h"

#include "power.h"
#include "state.h"

namespace {

bool IsMove(int32_t request) {
    return request == Request::MoveRight || request == Request::MoveLeft;
}

// A pass or punt can be picked up only by the side that sent it. The waits follow the flights in
// ball.cpp: a punch rises up to count 50, a punt up to 80. A shot can only be blocked.
bool MayTakeTheBall(const PlayerRecord& p) {
    switch (playState) {
        case PlayState::Open:
            return true;
        case PlayState::PassFlight:
            return possessionTeam == p.team;
        case PlayState::PunchFlight:
            return stateClock > 50;
        case PlayState::PuntFlight:
            return stateClock > 90 && possessionTeam == p.team;
        default:
            return false;
    }
}

// Nobody is in front of a holder who is not there.
bool InFrontOfHolder(const PlayerRecord& p) {
    return HasHolder() && StandsInFrontOf(players[ballHolder], p);
}

// Less than 20 px ahead of the ball in the direction it was last kicked.
bool InTheBallsPath(const PlayerRecord& p) {
    // With the ball at 100 this takes x between 100 and 120, edges excluded.
    if (kickDir == 0) {
        return ballX < p.x && p.x < ballX + 20.0f;
    }
    if (kickDir == 1) {
        return ballX - 20.0f < p.x && p.x < ballX;
    }
    return false;
}

// Leaves ballY alone; PickUpAndCarry grounds the ball when it next runs for him as holder.
void TakeOver(const PlayerRecord& p, int index) {
    powerGaugeOn = PowerGauge::Running;
    power = p.holdPower;
    ballX = FootX(p);
    holderTeam = p.team;
    possessionTeam = p.team;
    ballHolder = index;
    playState = PlayState::Open;
}

// A loose ball inside the player's box is his; a holder keeps the ball at
// his feet on the ground and rolls it while he runs.
void PickUpAndCarry(PlayerRecord& p, int index, bool mayTake, int32_t request) {
    const float boxBottom = p.y + 28.0f;
    if (p.x < ballX && ballX < p.x + 40.0f && p.y < ballY && ballY < boxBottom &&
        ballHolder == kNoHolder && mayTake) {
        // Idle makes the test below load his holdPower in this same call. Later frames find the
        // gauge running and leave power as it is.
        powerGaugeOn = PowerGauge::Idle;
        ballHolder = index;
        holderTeam = p.team;
        playState = PlayState::Open;
    }
    if (ballHolder != index) {
        return;
    }
    if (powerGaugeOn == PowerGauge::Idle) {
        powerGaugeOn = PowerGauge::Running;
        power = p.holdPower;
    }
    if (IsMove(request)) {
        ++ballSpin;
    }
    ballY = kBallGroundY;
    ballX = FootX(p);
    possessionTeam = p.team;
    if (clockRunning == 0) {
        clockRunning = 1;
    }
}

void Kick(PlayerRecord& p, int32_t request) {
    if (request == Request::Strike && inAttackHalf == 1) {
        p.action = PlayerAction::Shooting;
        // The release copies facing into kickDir, so a shot goes his home way even if he was
        // running back. A pass keeps his present facing.
        p.facing = p.homeFacing;
        possessionTeam = p.team;
        p.busy = 1;
        powerGaugeOn = PowerGauge::Running;
        power = p.shotPower;
    } else if (request == Request::Pass) {
        possessionTeam = p.team;
        p.action = PlayerAction::Passing;
        p.busy = 1;
        powerGaugeOn = PowerGauge::Running;
        power = p.passPower;
    }
}

// Needs a real holder, which inFront guarantees. Only a lost roll against a dodging holder fails;
// without a dodge the ball changes hands whatever the roll. The reference is taken before TakeOver
// changes ballHolder.
void Tackle(PlayerRecord& p, int index) {
    PlayerRecord& holder = players[ballHolder];
    // The roll comes first, dodging or not.
    const int result = ContestRoll(p.tackleSkill);
    if (result == kPowerWins && holder.dodgeTimer != 0) {
        p.action = PlayerAction::Dazed;
        p.busy = 1;
        p.dazeFrame = 1;
        return;
    }
    p.action = PlayerAction::Stealing;
    p.busy = 1;
    holder.action = PlayerAction::Dazed;
    holder.busy = 1;
    TakeOver(p, index);
}

// An interception of a pass or a block of a shot, on the given skill.
void Challenge(PlayerRecord& p, int index, int32_t skill) {
    // Set on either outcome, or he would roll again every frame the ball stayed in range.
    p.busy = 1;
    if (ContestRoll(skill) == kSkillWins) {
        p.action = PlayerAction::Trapping;
        TakeOver(p, index);
    } else {
        p.action = PlayerAction::Dazed;
    }
}

}  // namespace

float FootX(const PlayerRecord& p) {
    return p.facing == 0 ? p.x + 40.0f : p.x;
}

bool StandsInFrontOf(const PlayerRecord& holder, const PlayerRecord& p) {
    if (holder.facing == 0) {
        return holder.x < p.x && p.x < holder.x + 48.0f;
    }
    if (holder.facing == 1) {
        return holder.x - 30.0f < p.x && p.x < holder.x;
    }
    return false;
}

void ResolveBallContact(PlayerRecord& p, int index) {
    if (p.busy != 0) {
        return;
    }

    // All three are read before PickUpAndCarry can move the ball or change its holder.
    const bool mayTake = MayTakeTheBall(p);
    const bool inFront = InFrontOfHolder(p);
    const bool inPath = InTheBallsPath(p);
    const int32_t request = p.request;

    if (request == Request::None || IsMove(request)) {
        p.action = request == Request::None ? PlayerAction::Idle : PlayerAction::Running;
        PickUpAndCarry(p, index, mayTake, request);
    }

    if (p.team == holderTeam && ballHolder == index) {
        Kick(p, request);
    } else if (p.opponentTeam == possessionTeam) {
        const bool onTheGround = ballY == kBallGroundY;
        if (inFront && request == Request::Strike && onTheGround && playState == PlayState::Open) {
            Tackle(p, index);
        } else if (inPath) {
            // No request is needed here. A pass must be on the ground, but a shot can be blocked
            // at any height.
            if (onTheGround && playState == PlayState::PassFlight) {
                Challenge(p, index, p.passBlock);
            } else if (playState == PlayState::ShotFlight) {
                Challenge(p, index, p.shotBlock);
            }
        }
    }

    // A tackle asked for where nothing came of it does not outlive the frame.
    if (p.request == Request::Strike && inAttackHalf == 0 && holderTeam != p.team) {
        p.request = Request::None;
    }
}
