/*
 * Checks the state that StartMatch, ResetBallAndPitch and SetUpKickOff leave in the global player
 * records, ball and pitch. The tests first plant odd values, so that a field which is reset can be
 * told from one that is kept. The level cases run once for each row of a table, and the remaining
 * tests cover the formation, the record read when nobody holds the ball, and the state at program
 * start.
 */
#include "game/kickoff.h"

#include "fixture.h"
#include "game/match.h"
#include "game/tables.h"

namespace {

using KickOffTest = GameTest;

// What a level gives the computer's side. The number of field players covers both teams without
// the goalkeepers, so 7 means four against three.
struct LevelCase {
    int level;
    int32_t cpuPower;
    int32_t cpuSkill;
    int fieldPlayers;
};

// Joins the fixture's reset with the level table; each row gets a freshly reset game.
class KickOffLevelTest : public GameTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(KickOffLevelTest, GivesTheLevelsPowerSkillAndTeamSize) {
    const LevelCase& c = GetParam();
    level = c.level;
    // Something an earlier match left in the last computer player.
    players[7].x = 123.0f;
    players[7].shotPower = 77;
    // Unlike KickOffAt, this test does not set missingPlayers itself, so the team size checked
    // below has to come out of these calls.
    StartMatch();
    ResetBallAndPitch();
    SetUpKickOff();

    // Index of the last player taking part, plus one: 7 - 1 + 1 = 7 with one missing, 8 with none.
    EXPECT_EQ(7 - missingPlayers + 1, c.fieldPlayers);
    for (int i = 0; i < 4; ++i) {
        const PlayerRecord& p = players[i];
        EXPECT_EQ(p.team, 1);
        EXPECT_EQ(p.opponentTeam, 2);
        EXPECT_EQ(p.x, static_cast<float>(kStartX[i]));
        EXPECT_EQ(p.y, 168.0f);
        EXPECT_EQ(p.facing, 0);
        EXPECT_EQ(p.homeFacing, 0);
        EXPECT_EQ(p.face, kFaceIndex[i]);
        EXPECT_EQ(p.slot, i);
        EXPECT_EQ(p.frameBase, 0);
        EXPECT_EQ(p.chaseDir, 0);
        EXPECT_EQ(p.shotPower, 500);
        EXPECT_EQ(p.holdPower, 500);
        EXPECT_EQ(p.tackleSkill, 400);
        EXPECT_EQ(p.shotBlock, 400);
    }
    // The bound comes to the number of field players, so with 7 the loop covers 4 to 6 and leaves
    // out the absent player.
    for (int i = 4; i < 4 + c.fieldPlayers - 4; ++i) {
        const PlayerRecord& p = players[i];
        EXPECT_EQ(p.team, 2);
        EXPECT_EQ(p.opponentTeam, 1);
        EXPECT_EQ(p.x, static_cast<float>(kStartX[i]));
        EXPECT_EQ(p.facing, 1);
        EXPECT_EQ(p.homeFacing, 1);
        EXPECT_EQ(p.chaseDir, 1);
        // Slots count from 0 within each team, so player 4 has slot 0.
        EXPECT_EQ(p.slot, i - 4);
        EXPECT_EQ(p.frameBase, 12);
        EXPECT_EQ(p.face, kFaceIndex[i]);
        for (int32_t v : {p.shotPower, p.passPower, p.holdPower}) EXPECT_EQ(v, c.cpuPower);
        for (int32_t v : {p.shotBlock, p.passBlock, p.tackleSkill}) EXPECT_EQ(v, c.cpuSkill);
        EXPECT_EQ(p.runSpeed, 2.0f);
        EXPECT_EQ(p.kickSpeed, 2.0f);
    }
    if (c.fieldPlayers == 7) {
        EXPECT_EQ(players[7].x, 123.0f);  // not taking part, not touched
        EXPECT_EQ(players[7].shotPower, 77);
    }
    for (int k : {kLeftKeeper, kRightKeeper}) {
        EXPECT_EQ(players[k].y, 148.0f);
        EXPECT_EQ(players[k].shotBlock, 400);
        EXPECT_EQ(players[k].action, KeeperAction::Ready);
    }
    EXPECT_EQ(players[kLeftKeeper].x, -380.0f);
    EXPECT_EQ(players[kRightKeeper].x, 650.0f);
    EXPECT_EQ(players[kRightKeeper].facing, 1);
    EXPECT_EQ(players[kRightKeeper].frameBase, 4);
    EXPECT_EQ(players[kLeftKeeper].face, 20);
    EXPECT_EQ(players[kRightKeeper].face, 21);
}

INSTANTIATE_TEST_SUITE_P(Levels, KickOffLevelTest,
                         ::testing::Values(LevelCase{0, 300, 270, 7}, LevelCase{1, 400, 370, 7},
                                           LevelCase{2, 480, 450, 8}, LevelCase{3, 500, 470, 8},
                                           LevelCase{4, 510, 480, 8}, LevelCase{5, 516, 486, 8},
                                           LevelCase{6, 520, 490, 8}, LevelCase{7, 530, 500, 8}),
                         [](const auto& test) {
                             // gtest takes this as part of the test's name, so level names must be
                             // unique and made of letters, digits or underscores.
                             return std::string(kLevelNames[test.param.level]);
                         });

// Formation offsets are measured from the side's own goalkeeper, and the computer's run the other
// way, hence the minus. Moving a goalkeeper's starting place without the offsets would break this
// match.
TEST_F(KickOffTest, EveryHomeSpotIsTheStartingPlace) {
    SetUpKickOff();
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(players[kLeftKeeper].x + static_cast<float>(kFormationOffset[i]), players[i].x);
    }
    for (int i = 6; i < 8; ++i) {
        EXPECT_EQ(players[kRightKeeper].x - static_cast<float>(kFormationOffset[i]), players[i].x);
    }
}

TEST_F(KickOffTest, PutsBallAndPitchInPlaceAndLeavesTheFlightAlone) {
    // None of these values is what a kick-off would set, so both the resets and the survivals
    // below mean something.
    ballVX = 2.0f;
    ballSpin = 7;
    kickDir = 1;
    scrollDelta = -3.0f;
    power = 321;
    powerGaugeOn = 1;
    freeze = 2;
    players[2].request = Request::Strike;
    players[2].dodgeTimer = 6;
    ResetBallAndPitch();
    SetUpKickOff();
    EXPECT_EQ(ballX, 155.0f);
    EXPECT_EQ(ballY, 186.0f);
    EXPECT_EQ(halfwayX, 155.0f);
    EXPECT_EQ(ballHolder, kNoHolder);
    EXPECT_EQ(playState, PlayState::Open);
    EXPECT_EQ(groundOffset, -640.0f);
    EXPECT_EQ(rightGoalX, 704.0f);
    EXPECT_EQ(leftGoalX, -480.0f);
    EXPECT_EQ(power, 0);
    EXPECT_EQ(powerGaugeOn, 0);
    EXPECT_EQ(freeze, 0);
    // Kept across a kick-off.
    EXPECT_EQ(ballVX, 2.0f);
    EXPECT_EQ(ballSpin, 7);
    EXPECT_EQ(kickDir, 1);
    EXPECT_EQ(scrollDelta, -3.0f);
    EXPECT_EQ(players[2].request, Request::Strike);
    EXPECT_EQ(players[2].dodgeTimer, 6);
}

TEST_F(KickOffTest, NobodyHoldingReadsAsAnAllZeroRecord) {
    // Fills every real record, so the zeros read below cannot come from one of them.
    for (PlayerRecord& p : players) {
        p.x = 50.0f;
        p.team = 1;
        p.holdPower = 500;
    }
    // Holders count from 0 to 7; anything outside, negative or far too large, must read as nobody
    // instead of indexing the array.
    for (int32_t holder : {kNoHolder, -1, 8, 9, 10, 1000}) {
        ballHolder = holder;
        const PlayerRecord& h = HolderRecord();
        EXPECT_FALSE(HasHolder()) << holder;
        EXPECT_EQ(h.x, 0.0f);
        EXPECT_EQ(h.team, 0);
        EXPECT_EQ(h.facing, 0);
        EXPECT_EQ(h.action, 0);
        EXPECT_EQ(h.busy, 0);
        EXPECT_EQ(h.holdPower, 0);
        EXPECT_EQ(h.dodgeTimer, 0);
    }
    ballHolder = 3;
    // The addresses are compared because the live record is wanted, not a copy of it.
    EXPECT_EQ(&HolderRecord(), &players[3]);
}

TEST_F(KickOffTest, ProgramStartsOnTheTitleAtEasy) {
    players[0].x = 5.0f;
    ballX = 9.0f;
    screenMode = ScreenMode::Match;
    // Players and ball are cleared to zero here; their places on the pitch come later, from the
    // kick-off.
    ResetGameState();
    EXPECT_EQ(screenMode, ScreenMode::Title);
    EXPECT_EQ(level, 3);
    EXPECT_EQ(ballX, 0.0f);
    EXPECT_EQ(players[0].x, 0.0f);
}

}  // namespace
