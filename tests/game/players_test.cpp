#include "game/players.h"

#include "fixture.h"
#include "game/kickoff.h"

namespace {

// A kick-off layout with the computer's steering held still, so that only
// the players' own step moves anybody.
class PlayersTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        KickOffAt(3);
        freeze = Freeze::Steering;
    }

    // Gives player `index` the ball at his feet, as the holder step leaves it.
    static void GiveBall(int index, int facing) {
        PlayerRecord& p = players[index];
        p.facing = facing;
        ballHolder = index;
        holderTeam = p.team;
        possessionTeam = p.team;
        playState = PlayState::Open;
        ballX = facing == 0 ? p.x + 40.0f : p.x;
        ballY = 186.0f;
        powerGaugeOn = PowerGauge::Running;
        power = p.holdPower;
    }

    static void Pad(int bits) { scripted::SetInput({bits, false, false}); }
};

// ---------------------------------------------------------------------------
// The controlled player

struct ControlCase {
    const char* what;
    float x[4];
    bool dazed[4];
    float ball;
    int32_t holder;  // kNoHolder, a human or a computer player
    int32_t before;  // controlled in the previous frame
    int32_t expected;
};

TEST_F(PlayersTest, ControlGoesToTheHumanHolderOrTheNearestFreePlayer) {
    const ControlCase cases[] = {
        {"nearest", {100, 0, -100, -200}, {}, 155, kNoHolder, 3, 0},
        {"nearest is a later one", {300, 170, -100, -200}, {}, 155, kNoHolder, 0, 1},
        {"30.7 and 30.2 are both 30: lower index",
         {185.7f, 124.8f, -100, -200},
         {},
         155,
         kNoHolder,
         1,
         0},
        {"30.9 is nearer than 31", {186.0f, 124.1f, -100, -200}, {}, 155, kNoHolder, 0, 1},
        {"exact tie on both sides", {140, 170, -100, -200}, {}, 155, kNoHolder, 1, 0},
        {"left edges, not centres", {-200, 156, 110, -200}, {}, 155, kNoHolder, 0, 1},
        {"a dazed player on the ball is passed over",
         {155, 0, 120, -200},
         {true},
         155,
         kNoHolder,
         0,
         2},
        {"all four dazed keeps the last choice",
         {155, 0, -100, -200},
         {true, true, true, true},
         155,
         kNoHolder,
         3,
         3},
        {"a computer holder changes nothing", {100, 0, -100, -200}, {}, 240, 4, 2, 0},
        {"the human holder even far from a nearer mate", {150, 0, -100, -200}, {}, 155, 3, 0, 3},
        {"the human holder even when dazed", {150, 0, -100, -200}, {false, true}, 155, 1, 0, 1},
    };
    for (const ControlCase& c : cases) {
        SetUp();
        for (int i = 0; i < 4; ++i) {
            players[i].x = c.x[i];
            if (c.dazed[i]) {
                players[i].action = PlayerAction::Dazed;
                players[i].busy = 1;
            }
        }
        ballX = c.ball;
        ballY = 100.0f;  // in the air: nobody picks it up
        ballHolder = c.holder;
        controlled = c.before;
        UpdatePlayers();
        EXPECT_EQ(controlled, c.expected) << c.what;
    }
}

TEST_F(PlayersTest, ABusyPlayerWhoIsNotDazedCanBeChosen) {
    players[1].x = 150.0f;
    players[1].action = PlayerAction::Shooting;
    players[1].busy = 1;
    ballY = 100.0f;
    UpdatePlayers();
    EXPECT_EQ(controlled, 1);
}

// ---------------------------------------------------------------------------
// The strike intent of the players the person does not steer

struct IntentCase {
    const char* what;
    int holderFacing;
    float offset;  // the tackler's x minus the holder's
    bool strikes;
};

// A human holder at x 100; computer player 4 at the offset, running. A
// strike there is a tackle on a holder who does not dodge: the ball changes
// hands. Without one he stops (Idle); a strike that comes to nothing would
// leave him Running, since a kick request never rewrites the action.
TEST_F(PlayersTest, StrikeIntentWindowIs48AheadFacingRightAnd30FacingLeft) {
    const IntentCase cases[] = {
        {"right, 47 ahead", 0, 47.0f, true},    {"right, exactly 48", 0, 48.0f, false},
        {"right, 1 ahead", 0, 1.0f, true},      {"right, level", 0, 0.0f, false},
        {"right, behind", 0, -10.0f, false},    {"left, 29 ahead", 1, -29.0f, true},
        {"left, exactly 30", 1, -30.0f, false}, {"left, 47 ahead", 1, -47.0f, false},
        {"left, level", 1, 0.0f, false},        {"left, behind", 1, 10.0f, false},
    };
    for (const IntentCase& c : cases) {
        SetUp();
        players[0].x = 100.0f;
        GiveBall(0, c.holderFacing);
        players[4].x = 100.0f + c.offset;
        players[4].action = PlayerAction::Running;
        UpdatePlayers();
        EXPECT_EQ(players[4].action, c.strikes ? PlayerAction::Stealing : PlayerAction::Idle)
            << c.what;
        EXPECT_EQ(ballHolder, c.strikes ? 4 : 0) << c.what;
    }
}

TEST_F(PlayersTest, StrikeIntentNeedsOpenPlayAFreePlayerAndTheOtherSideOnTheBall) {
    struct Case {
        const char* what;
        void (*arrange)();
    };
    const Case cases[] = {
        {"busy", [] { players[4].busy = 1; }},
        {"nobody touched the ball yet", [] { possessionTeam = 0; }},
        {"his own side last had it", [] { possessionTeam = 2; }},
    };
    for (const Case& c : cases) {
        SetUp();
        players[0].x = 100.0f;
        GiveBall(0, 0);
        players[4].x = 120.0f;
        c.arrange();
        UpdatePlayers();
        EXPECT_NE(players[4].action, PlayerAction::Stealing) << c.what;
        EXPECT_EQ(ballHolder, 0) << c.what;
    }
}

// Both sides: a human player the person does not steer goes for a computer
// holder; the controlled one only tackles on Z.
TEST_F(PlayersTest, StrikeIntentForHumanTeamMatesButNotTheControlledPlayer) {
    players[4].x = 200.0f;
    GiveBall(4, 1);         // ball at x 200
    players[0].x = 200.0f;  // on the ball: controlled, level with the holder
    players[1].x = 175.0f;  // 25 ahead of the left-facing holder
    UpdatePlayers();
    EXPECT_EQ(controlled, 0);
    EXPECT_EQ(players[1].action, PlayerAction::Stealing);
    EXPECT_EQ(ballHolder, 1);

    // The controlled player in the same place does nothing without Z.
    SetUp();
    players[4].x = 200.0f;
    GiveBall(4, 1);
    players[0].x = 175.0f;
    UpdatePlayers();
    EXPECT_EQ(controlled, 0);
    EXPECT_EQ(ballHolder, 4);
    EXPECT_EQ(players[0].action, PlayerAction::Idle);
}

// With nobody on the ball the holder reads as a right-facing one at x 0: a
// player standing between x 0 and 48 asks for a strike, which keeps him from
// picking up a loose ball in his box.
TEST_F(PlayersTest, WithNoHolderTheZeroRecordOpensAWindowAtTheLeftOfTheScreen) {
    const struct {
        float x;
        bool strikes;
    } cases[] = {{0.0f, false}, {0.5f, true}, {47.0f, true}, {48.0f, false}, {60.0f, false}};
    for (const auto& c : cases) {
        SetUp();
        for (int i = 0; i < 4; ++i) players[i].x = -300.0f - 10.0f * i;
        possessionTeam = 1;
        players[4].x = c.x;
        ballX = c.x + 10.0f;
        ballY = 186.0f;
        UpdatePlayers();
        EXPECT_EQ(ballHolder, c.strikes ? kNoHolder : 4) << c.x;
        EXPECT_EQ(players[4].request, Request::None) << c.x;
    }
}

// ---------------------------------------------------------------------------
// Scroll, clamp, dodge and the goalkeepers

TEST_F(PlayersTest, EveryoneFollowsTheScrollAndStaysBetweenTheGoalkeepers) {
    scrollDelta = 3.0f;
    ballY = 100.0f;
    players[1].x = -345.0f;  // -342 after the scroll: short of -340
    players[2].x = -343.0f;  // -340 after the scroll: exactly on the bound
    players[5].x = 643.0f;   // 646 after the scroll: past 650 - 5
    players[6].x = 642.0f;   // 645: exactly on the bound
    UpdatePlayers();
    // The bounds are those of the goalkeepers before their own scroll.
    EXPECT_EQ(players[1].x, -340.0f);
    EXPECT_EQ(players[2].x, -340.0f);
    EXPECT_EQ(players[5].x, 645.0f);
    EXPECT_EQ(players[6].x, 645.0f);
    EXPECT_EQ(players[0].x, 103.0f);
    EXPECT_EQ(players[7].x, 503.0f);
    EXPECT_EQ(players[8].x, -377.0f);
    EXPECT_EQ(players[9].x, 653.0f);
}

TEST_F(PlayersTest, ResultFreezeStopsTheScrollButNotTheClamp) {
    freeze = Freeze::All;
    scrollDelta = 3.0f;
    ballY = 100.0f;
    players[1].x = -360.0f;
    players[3].dodgeTimer = -4;
    UpdatePlayers();
    EXPECT_EQ(players[0].x, 100.0f);
    EXPECT_EQ(players[1].x, -340.0f);
    EXPECT_EQ(players[8].x, -380.0f);
    EXPECT_EQ(players[9].x, 650.0f);
    EXPECT_EQ(players[3].dodgeTimer, -3);
}

TEST_F(PlayersTest, DodgeCountsTowardZeroAndTheMissingPlayerIsLeftAlone) {
    missingPlayers = 1;
    scrollDelta = 2.0f;
    ballY = 100.0f;
    players[1].dodgeTimer = 10;
    players[2].dodgeTimer = -1;
    players[3].dodgeTimer = 0;
    players[7] = PlayerRecord{};
    players[7].x = 999.0f;
    players[7].dodgeTimer = 5;
    UpdatePlayers();
    EXPECT_EQ(players[1].dodgeTimer, 9);
    EXPECT_EQ(players[2].dodgeTimer, 0);
    EXPECT_EQ(players[3].dodgeTimer, 0);
    EXPECT_EQ(players[7].x, 999.0f);
    EXPECT_EQ(players[7].dodgeTimer, 5);
    EXPECT_EQ(players[7].frame, 0);
}

// A move of the controlled holder dodges for the frame of the move and the
// eight after it: a tackler later in the frame reads it that long.
TEST_F(PlayersTest, ADodgeIsSeenByLaterPlayersForNineFrames) {
    players[0].x = 100.0f;
    GiveBall(0, 0);
    Pad(kPadRight);
    UpdatePlayers();
    EXPECT_EQ(players[0].x, 101.0f);
    EXPECT_EQ(players[0].dodgeTimer, 9);
    Pad(0);
    for (int frame = 1; frame <= 9; ++frame) {
        UpdatePlayers();
        EXPECT_EQ(players[0].dodgeTimer, 9 - frame);
    }
}

// Only the computer's players are marked when a team-mate is ahead; the
// mark of every steered player is cleared first, the controlled one's kept.
TEST_F(PlayersTest, MateAheadIsClearedForTheSteeredAndSetOnlyForTheComputer) {
    ballY = 100.0f;
    ballX = 100.0f;          // player 0 is controlled
    players[4].x = -300.0f;  // far left of every human player
    players[0].mateAhead = 1;
    players[1].mateAhead = 1;
    players[2].mateAhead = 1;
    UpdatePlayers();
    EXPECT_EQ(controlled, 0);
    EXPECT_EQ(players[0].mateAhead, 1);
    EXPECT_EQ(players[1].mateAhead, 0);
    EXPECT_EQ(players[2].mateAhead, 0);
}

TEST_F(PlayersTest, TwoBoxesOnALooseBallTheLowerIndexTakesIt) {
    possessionTeam = 0;
    players[0].x = 100.0f;
    players[4].x = 110.0f;
    ballX = 120.0f;
    ballY = 186.0f;
    UpdatePlayers();
    EXPECT_EQ(ballHolder, 0);
    EXPECT_EQ(holderTeam, 1);
    EXPECT_EQ(clockRunning, 1);
    EXPECT_EQ(ballX, 140.0f);  // at his foot
}

// ---------------------------------------------------------------------------
// The person's keys

class InputTest : public PlayersTest {
protected:
    // One frame of input for the controlled player; afterwards a kick
    // request of a player without the ball is dropped, as the contact step
    // drops it in his own half.
    static int32_t Frame(int bits, bool dropKick = true) {
        Pad(bits);
        ReadPlayerInput();
        const int32_t request = players[controlled].request;
        if (dropKick && request >= Request::Strike) {
            players[controlled].request = Request::None;
        }
        return request;
    }
};

TEST_F(InputTest, HoldingZGivesOneStrikeUntilItIsReleased) {
    controlled = 1;
    EXPECT_EQ(Frame(kPadButton1), Request::Strike);
    EXPECT_EQ(strikeLatch, 1);
    EXPECT_EQ(Frame(kPadButton1), Request::None);
    EXPECT_EQ(Frame(kPadButton1), Request::None);
    EXPECT_EQ(Frame(0), Request::None);
    EXPECT_EQ(strikeLatch, 0);
    EXPECT_EQ(Frame(kPadButton1), Request::Strike);
}

TEST_F(InputTest, AReleaseIsSeenOnlyOnceTheKickRequestHasGone) {
    controlled = 0;
    EXPECT_EQ(Frame(kPadButton1, false), Request::Strike);
    players[0].busy = 1;  // the shot runs
    EXPECT_EQ(Frame(0, false), Request::Strike);
    EXPECT_EQ(strikeLatch, 1);
    // The shot ends; Z is down again before the release was seen.
    players[0].busy = 0;
    players[0].request = Request::None;
    EXPECT_EQ(Frame(kPadButton1), Request::None);
    EXPECT_EQ(Frame(0), Request::None);
    EXPECT_EQ(Frame(kPadButton1), Request::Strike);
}

TEST_F(InputTest, ZAndXTogetherStrikeFirstThenPass) {
    controlled = 2;
    EXPECT_EQ(Frame(kPadButton1 | kPadButton2), Request::Strike);
    EXPECT_EQ(strikeLatch, 1);
    EXPECT_EQ(passLatch, 0);
    EXPECT_EQ(Frame(kPadButton1 | kPadButton2), Request::Pass);
    EXPECT_EQ(passLatch, 1);
    // Both latched: the player moves again.
    const float x = players[2].x;
    EXPECT_EQ(Frame(kPadButton1 | kPadButton2 | kPadLeft), Request::MoveLeft);
    EXPECT_EQ(players[2].x, x - 2.0f);
}

TEST_F(InputTest, XHeldGivesOnePassAndZStillStrikes) {
    controlled = 0;
    EXPECT_EQ(Frame(kPadButton2), Request::Pass);
    EXPECT_EQ(Frame(kPadButton2), Request::None);
    EXPECT_EQ(Frame(kPadButton2 | kPadButton1), Request::Strike);
    EXPECT_EQ(Frame(0), Request::None);
    EXPECT_EQ(strikeLatch, 0);
    EXPECT_EQ(passLatch, 0);
}

struct MoveCase {
    const char* what;
    int bits;
    bool withBall;
    int32_t request;
    float dx;
    int32_t facing;
    int32_t dodge;
};

TEST_F(InputTest, MovesOneStepWithTheBallAndTwoWithout) {
    const MoveCase cases[] = {
        {"nothing held", 0, false, Request::None, 0.0f, 1, 3},
        {"left", kPadLeft, false, Request::MoveLeft, -2.0f, 1, -10},
        {"right", kPadRight, false, Request::MoveRight, 2.0f, 0, 10},
        {"left with the ball", kPadLeft, true, Request::MoveLeft, -1.0f, 1, -10},
        {"right with the ball", kPadRight, true, Request::MoveRight, 1.0f, 0, 10},
        {"left and right", kPadLeft | kPadRight, false, Request::None, 0.0f, 0, 10},
        {"left and right with the ball", kPadLeft | kPadRight, true, Request::None, 0.0f, 0, 10},
        {"up and down are not read", kPadUp | kPadDown, false, Request::None, 0.0f, 1, 3},
    };
    for (const MoveCase& c : cases) {
        SetUp();
        controlled = 0;
        PlayerRecord& p = players[0];
        p.facing = 1;
        p.dodgeTimer = 3;
        p.request = Request::MoveRight;  // last frame's move
        p.faceLift = 1;
        ballHolder = c.withBall ? 0 : kNoHolder;
        EXPECT_EQ(Frame(c.bits), c.request) << c.what;
        EXPECT_EQ(p.x, 100.0f + c.dx) << c.what;
        EXPECT_EQ(p.facing, c.facing) << c.what;
        EXPECT_EQ(p.dodgeTimer, c.dodge) << c.what;
        EXPECT_EQ(p.faceLift, 0) << c.what;
    }
}

TEST_F(InputTest, ABusyPlayerOrAPendingKickTakesNoKeys) {
    controlled = 0;
    PlayerRecord& p = players[0];
    // Busy: the move request and the face lift are cleared, nothing else.
    p.busy = 1;
    p.request = Request::MoveLeft;
    p.faceLift = 1;
    strikeLatch = 1;
    EXPECT_EQ(Frame(kPadButton1 | kPadLeft), Request::None);
    EXPECT_EQ(p.x, 100.0f);
    EXPECT_EQ(p.faceLift, 0);
    EXPECT_EQ(strikeLatch, 1);
    EXPECT_EQ(Frame(kPadLeft), Request::None);
    EXPECT_EQ(strikeLatch, 0);  // the release is seen even while busy
    EXPECT_EQ(p.x, 100.0f);

    // Not busy, but a pass still pending: no move, no new kick.
    p.busy = 0;
    p.request = Request::Pass;
    p.faceLift = 1;
    EXPECT_EQ(Frame(kPadButton2 | kPadRight, false), Request::Pass);
    EXPECT_EQ(Frame(kPadButton1 | kPadRight, false), Request::Pass);
    EXPECT_EQ(p.x, 100.0f);
    EXPECT_EQ(p.faceLift, 1);
    EXPECT_EQ(strikeLatch, 0);
}

}  // namespace
