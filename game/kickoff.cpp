/*
 * Rewrites the shared match state so that play restarts from fixed positions: one function resets
 * ball and pitch, the other places the figures and stops the power gauge. KickOffIfDue calls both
 * before anyone moves in that frame. Score and clock are not touched.
 */
#include "kickoff.h"

#include "state.h"
#include "tables.h"

void ResetBallAndPitch() {
    ballX = 155.0f;
    ballY = kBallGroundY;
    // Scrolling adds one delta to this and both goals, so the three are reset together to keep
    // their spacing.
    halfwayX = 155.0f;
    holderTeam = 0;
    possessionTeam = 0;
    ballFrame = 0;
    ballHolder = kNoHolder;
    playState = PlayState::Open;
    groundOffset = -640.0f;
    inAttackHalf = 0;
    rightGoalX = 704.0f;
    leftGoalX = -480.0f;
}

namespace {

// The fields a kick-off gives every field player; the rest (request,
// frame, latches, dodge timer...) carry over.
void PlaceFieldPlayer(PlayerRecord& p, int index, int32_t team, int32_t facing, int32_t powerValue,
                      int32_t skillValue) {
    p.team = team;
    p.opponentTeam = team == 1 ? 2 : 1;
    p.x = static_cast<float>(kStartX[index]);
    p.y = 168.0f;
    p.runSpeed = 2.0f;
    p.kickSpeed = 2.0f;
    p.action = PlayerAction::Idle;
    p.busy = 0;
    p.facing = facing;
    p.face = kFaceIndex[index];
    p.faceLift = 0;
    p.homeFacing = facing;
    p.dazeFrame = 0;
    // Slots run 0-3 in both teams: record 6 gets slot 2.
    p.slot = team == 1 ? index : index - 4;
    p.chaseDir = facing;
    p.runLatch = 0;
    p.shotPower = powerValue;
    p.passPower = powerValue;
    p.holdPower = powerValue;
    p.shotBlock = skillValue;
    p.passBlock = skillValue;
    p.tackleSkill = skillValue;
    p.runClock = 0;
    p.actionClock = 0;
    p.frameBase = team == 1 ? 0 : 12;
}

void PlaceKeeper(PlayerRecord& k, int32_t team, float x, int32_t facing, int32_t face,
                 int32_t frameBase) {
    k.team = team;
    k.x = x;
    k.y = 148.0f;
    k.facing = facing;
    k.homeFacing = facing;
    k.face = face;
    k.frameBase = frameBase;
    k.action = KeeperAction::Ready;
    k.busy = 0;
    k.shotBlock = 400;
    k.actionClock = 0;
    k.frame = 0;
}

}  // namespace

void SetUpKickOff() {
    for (int i = 0; i < 4; ++i) {
        PlaceFieldPlayer(players[i], i, 1, 0, 500, 400);
    }
    // The level alters only the computer's field players, not its goalkeeper. Records past
    // LastFieldPlayer() keep their old values.
    const int32_t mod = kLevelModifier[level];
    for (int i = 4; i <= LastFieldPlayer(); ++i) {
        PlaceFieldPlayer(players[i], i, 2, 1, 500 + mod, 470 + mod);
    }
    // The goalkeepers also bound the field players: -380 + 40 = -340 to 650 - 5 = 645.
    PlaceKeeper(players[kLeftKeeper], 1, -380.0f, 0, 20, 0);
    PlaceKeeper(players[kRightKeeper], 2, 650.0f, 1, 21, 4);
    power = 0;
    powerGaugeOn = PowerGauge::Idle;
    freeze = Freeze::None;
}
