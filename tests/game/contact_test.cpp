/*
 * Checks ResolveBallContact, which takes one player record and its index and settles what happens
 * between that player and the ball: pick-up, dribble, shot, pass, tackle, interception or the
 * dropping of a stale strike. A test poses the match through shared globals, makes the call and
 * reads back both the record, for what the player now does, and the globals, for who has the ball
 * and in which play state. As those globals outlive a call, the table-driven tests run SetUp again
 * for each row, and the pose helpers come after it because they override only part of the kick-off
 * layout. Chance is pinned with forced random numbers, and the recorded draws tell whether a roll
 * took place at all.
 */
#include "game/contact.h"

#include "fixture.h"
#include "game/kickoff.h"

namespace {

// The kick-off layout at EASY: human players hold 500 and 400, computer
// players 500 and 470.
class ContactTest : public GameTest {
protected:
    // The framework runs this before each test, and the tests also call it by hand between rows.
    // The kick-off is laid on top of the base fixture's state, so anything a test sets before
    // calling SetUp may be overwritten.
    void SetUp() override {
        GameTest::SetUp();
        KickOffAt(3);
    }

    // Human player 0 at x 100 facing right holds the ball at his foot.
    static void HumanHoldsAt100() {
        PlayerRecord& h = players[0];
        h.x = 100.0f;
        h.facing = 0;
        ballHolder = 0;
        holderTeam = 1;
        possessionTeam = 1;
        playState = PlayState::Open;
        ballX = 140.0f;
        ballY = 186.0f;
        powerGaugeOn = PowerGauge::Running;
        power = 500;
    }
};

// ---------------------------------------------------------------------------
// Pick-up and the holder's ball

TEST_F(ContactTest, PickUpBoxIsStrictOnAllFourSides) {
    // The ball must lie strictly inside x 100 to 140 and y 168 to 196 for a player at x 100. So
    // 100.5 and 139.5 are taken while 100 and 140 are not, and likewise 168.5 and 195.5 against
    // 168 and 196.
    const struct {
        float x;
        float y;
        bool taken;
    } cases[] = {
        {100.0f, 186.0f, false}, {100.5f, 186.0f, true},  {139.5f, 186.0f, true},
        {140.0f, 186.0f, false}, {120.0f, 168.0f, false}, {120.0f, 168.5f, true},
        {120.0f, 195.5f, true},  {120.0f, 196.0f, false}, {120.0f, 150.0f, false},
    };
    for (const auto& c : cases) {
        // A row that ends in a pick-up leaves a holder behind, so without a new kick-off the next
        // row would start with the ball already held.
        SetUp();
        PlayerRecord& p = players[0];
        p.x = 100.0f;
        ballX = c.x;
        ballY = c.y;
        ResolveBallContact(p, 0);
        EXPECT_EQ(ballHolder, c.taken ? 0 : kNoHolder) << c.x << ", " << c.y;
    }
}

// Player 0 belongs to side 1, so a lastTeam of 1 means his own side played the ball last. A pass
// is open to his side at once, a punch to either side once the clock is past 50, and a punt only
// to his own side once it is past 90. Rows on both sides of each limit (50 and 51, 90 and 91) pin
// the comparison as strictly greater.
TEST_F(ContactTest, WhoMayPickUpDependsOnThePlayState) {
    const struct {
        const char* what;
        int32_t state;
        int32_t clock;
        int32_t lastTeam;  // possessionTeam
        bool taken;
    } cases[] = {
        {"open", PlayState::Open, 0, 2, true},
        {"own pass", PlayState::PassFlight, 0, 1, true},
        {"other side's pass", PlayState::PassFlight, 0, 2, false},
        {"punch, clock 50", PlayState::PunchFlight, 50, 1, false},
        {"punch, clock 51", PlayState::PunchFlight, 51, 2, true},
        {"punt, clock 90", PlayState::PuntFlight, 90, 1, false},
        {"punt, clock 91, own side", PlayState::PuntFlight, 91, 1, true},
        {"punt, clock 91, other side", PlayState::PuntFlight, 91, 2, false},
        {"shot", PlayState::ShotFlight, 0, 1, false},
        {"goal", PlayState::Goal, 0, 1, false},
        {"after goal", PlayState::AfterGoal, 0, 1, false},
        {"punch frame", PlayState::Punch, 99, 1, false},
        {"keeper holds", PlayState::KeeperHolds, 0, 1, false},
        {"keeper drops", PlayState::KeeperDrops, 0, 1, false},
        {"keeper kicks", PlayState::KeeperKicks, 99, 1, false},
    };
    for (const auto& c : cases) {
        SetUp();
        PlayerRecord& p = players[0];
        p.x = 100.0f;
        ballX = 120.0f;
        ballY = 180.0f;
        kickDir = 1;  // out of the player's path
        playState = c.state;
        stateClock = c.clock;
        possessionTeam = c.lastTeam;
        ResolveBallContact(p, 0);
        EXPECT_EQ(ballHolder, c.taken ? 0 : kNoHolder) << c.what;
        // A pick-up has to end the flight by returning play to Open. A refusal must leave the
        // state as it was, otherwise a ball still in the air would turn into a loose one.
        if (c.taken) {
            EXPECT_EQ(playState, PlayState::Open) << c.what;
        } else {
            EXPECT_EQ(playState, c.state) << c.what;
        }
    }
}

// Starts from values that differ from the expected ones, so that each change shows: power 123
// becomes 500, possession goes from side 1 to side 2, and the ball moves from 210, 180 to 200,
// 186. Clock 60 is past the punch limit of 50, which lets the other side take it.
TEST_F(ContactTest, APickUpPutsTheBallAtTheFeetAndStartsTheGaugeAndClock) {
    PlayerRecord& p = players[4];  // x 200, facing left
    p.request = Request::MoveLeft;
    ballX = 210.0f;
    ballY = 180.0f;
    ballSpin = 3;
    power = 123;
    playState = PlayState::PunchFlight;
    stateClock = 60;
    possessionTeam = 1;
    ResolveBallContact(p, 4);
    EXPECT_EQ(p.action, PlayerAction::Running);
    EXPECT_EQ(ballHolder, 4);
    EXPECT_EQ(holderTeam, 2);
    EXPECT_EQ(possessionTeam, 2);
    EXPECT_EQ(playState, PlayState::Open);
    EXPECT_EQ(powerGaugeOn, PowerGauge::Running);
    EXPECT_EQ(power, 500);
    EXPECT_EQ(ballX, 200.0f);  // facing left: his left edge
    EXPECT_EQ(ballY, 186.0f);
    // One call in which he runs moves the spin on by one step, from 3 to 4. A standing holder
    // leaves it alone, as a later test shows.
    EXPECT_EQ(ballSpin, 4);
    EXPECT_EQ(clockRunning, 1);
    EXPECT_EQ(p.busy, 0);
}

// A strike or pass request takes a path of its own that neither picks up a loose ball nor settles
// the movement action. That is why Running survives here, while a holder who stands without a
// request is set back to Idle.
TEST_F(ContactTest, AKickRequestPassesOverALooseBall) {
    for (int32_t request : {Request::Strike, Request::Pass}) {
        SetUp();
        PlayerRecord& p = players[0];
        p.action = PlayerAction::Running;
        p.request = request;
        ballX = 120.0f;
        ResolveBallContact(p, 0);
        EXPECT_EQ(ballHolder, kNoHolder) << request;
        EXPECT_EQ(p.action, PlayerAction::Running) << request << ": action untouched";
    }
}

// The holder's ball is put back at his foot on each such call, so the stray 133, 170 returns to
// 140, 186. Power must not be refilled while the gauge runs: 321 stays 321, since a reset on each
// call would keep the gauge from ever moving away from its start.
TEST_F(ContactTest, AStandingHolderKeepsTheRunningGaugeAndTheSpin) {
    HumanHoldsAt100();
    power = 321;
    ballSpin = 2;
    ballX = 133.0f;
    ballY = 170.0f;
    players[0].action = PlayerAction::Running;
    ResolveBallContact(players[0], 0);
    EXPECT_EQ(players[0].action, PlayerAction::Idle);
    EXPECT_EQ(power, 321);
    EXPECT_EQ(ballSpin, 2);
    EXPECT_EQ(ballX, 140.0f);
    EXPECT_EQ(ballY, 186.0f);

    // With the gauge off (a goalkeeper had it) he sets it going again.
    powerGaugeOn = PowerGauge::Idle;
    ResolveBallContact(players[0], 0);
    EXPECT_EQ(powerGaugeOn, PowerGauge::Running);
    EXPECT_EQ(power, 500);
}

// ---------------------------------------------------------------------------
// Shots and passes

TEST_F(ContactTest, AShotOnlyInTheHalfHeAttacksTurnedTowardsTheGoal) {
    HumanHoldsAt100();
    PlayerRecord& p = players[0];
    p.facing = 1;
    p.shotPower = 480;
    ballX = 77.0f;  // the ball is not placed by a kick request
    p.request = Request::Strike;
    inAttackHalf = 0;
    ResolveBallContact(p, 0);
    EXPECT_EQ(p.action, PlayerAction::Idle);
    EXPECT_EQ(p.busy, 0);
    EXPECT_EQ(p.request, Request::Strike);  // kept: his side holds the ball
    EXPECT_EQ(ballX, 77.0f);
    EXPECT_EQ(power, 500);

    inAttackHalf = 1;
    ResolveBallContact(p, 0);
    EXPECT_EQ(p.action, PlayerAction::Shooting);
    EXPECT_EQ(p.busy, 1);
    // A shot turns him to his home facing even though he had faced the other way. A pass does not,
    // as the next test shows.
    EXPECT_EQ(p.facing, 0);  // his home facing
    // The ball takes on the kicker's shotPower, so 500 gives way to 480 even though the gauge was
    // already running. Kick requests differ here from plain holding, where a running gauge
    // protects the value.
    EXPECT_EQ(power, 480);
    EXPECT_EQ(powerGaugeOn, PowerGauge::Running);
    EXPECT_EQ(ballX, 77.0f);
    EXPECT_EQ(ballHolder, 0);
    EXPECT_EQ(p.request, Request::Strike);
}

TEST_F(ContactTest, APassGoesTheWayThePasserFaces) {
    HumanHoldsAt100();
    PlayerRecord& p = players[0];
    p.facing = 1;
    p.passPower = 450;
    p.request = Request::Pass;
    // Starts with the gauge off to show that the pass itself sets it running, with the passer's
    // own passPower of 450 in place of a hold power.
    powerGaugeOn = PowerGauge::Idle;
    ResolveBallContact(p, 0);
    EXPECT_EQ(p.action, PlayerAction::Passing);
    EXPECT_EQ(p.busy, 1);
    EXPECT_EQ(p.facing, 1);
    EXPECT_EQ(power, 450);
    EXPECT_EQ(powerGaugeOn, PowerGauge::Running);
    EXPECT_EQ(p.request, Request::Pass);
}

// ---------------------------------------------------------------------------
// Tackles

struct TackleCase {
    const char* what;
    // Any value other than zero counts as dodging, in either direction: 9 and -1 both let a lost
    // roll fail, while 0 gives the ball away whatever the draw.
    int32_t dodge;  // the holder's dodgeTimer
    int forced;     // the draw: 0..33 the tackler wins, 34..104 he loses
    bool steals;
};

// Computer player 4 (tackle 470) at x 120, in front of the holder, against a
// ball of power 500: the draw runs from 0 to 104.
TEST_F(ContactTest, ATackleIsRolledAlwaysAndFailsOnlyAgainstADodge) {
    const TackleCase cases[] = {
        {"not dodging, won", 0, 0, true},       {"not dodging, lost", 0, 104, true},
        {"dodging, won", 9, 33, true},          {"dodging, lost", 9, 34, false},
        {"dodging left, lost", -1, 104, false},
    };
    for (const TackleCase& c : cases) {
        SetUp();
        HumanHoldsAt100();
        players[0].dodgeTimer = c.dodge;
        PlayerRecord& p = players[4];
        p.x = 120.0f;
        p.request = Request::Strike;
        scripted::ForceRandom({c.forced});
        // Empties the record of draws so that the count below covers this one call. The forced
        // number has to outlive it, since the rows with 33 and 34 differ in nothing else.
        scripted::ClearRandomDraws();
        ResolveBallContact(p, 4);
        // Stops the test when there was no draw, because the next line reads the first entry and
        // would otherwise reach past the end of an empty list. The count is one even when the
        // holder is not dodging and the result cannot matter.
        ASSERT_EQ(scripted::RandomDraws().size(), 1u) << c.what;
        EXPECT_EQ(scripted::RandomDraws()[0].max, 104) << c.what;
        const PlayerRecord& h = players[0];
        EXPECT_EQ(p.busy, 1) << c.what;
        if (c.steals) {
            EXPECT_EQ(p.action, PlayerAction::Stealing) << c.what;
            // The dazeFrame tells the two kinds of daze apart: a robbed holder starts at 0, a
            // tackler who failed at 1.
            EXPECT_EQ(p.dazeFrame, 0) << c.what;
            EXPECT_EQ(h.action, PlayerAction::Dazed) << c.what;
            EXPECT_EQ(h.busy, 1) << c.what;
            EXPECT_EQ(h.dazeFrame, 0) << c.what;
            EXPECT_EQ(ballHolder, 4) << c.what;
            EXPECT_EQ(holderTeam, 2) << c.what;
            EXPECT_EQ(possessionTeam, 2) << c.what;
            EXPECT_EQ(ballX, 120.0f) << c.what;  // facing left
            EXPECT_EQ(power, 500) << c.what;     // his hold power
        } else {
            EXPECT_EQ(p.action, PlayerAction::Dazed) << c.what;
            EXPECT_EQ(p.dazeFrame, 1) << c.what;
            EXPECT_EQ(h.busy, 0) << c.what;
            EXPECT_EQ(ballHolder, 0) << c.what;
            EXPECT_EQ(holderTeam, 1) << c.what;
            EXPECT_EQ(ballX, 140.0f) << c.what;
        }
        EXPECT_EQ(playState, PlayState::Open) << c.what;
    }
}

// The tackler's own facing plays no part; the window lies ahead of the
// holder, 48 px when he faces right and 30 px when he faces left.
TEST_F(ContactTest, ATacklerMustStandJustInFrontOfTheHolder) {
    // Offsets are measured from the holder's x of 100, and both ends are excluded: 147 is in reach
    // and 148 is not when he faces right, 71 is and 70 is not when he faces left. The ball stays
    // at 140 in all rows, so the tackler's distance to it does not count.
    const struct {
        int holderFacing;
        float offset;
        bool tackles;
    } cases[] = {
        {0, 47.0f, true},  {0, 48.0f, false},  {0, 0.0f, false},   {0, -1.0f, false},
        {1, -29.0f, true}, {1, -30.0f, false}, {1, -47.0f, false}, {1, 1.0f, false},
    };
    for (const auto& c : cases) {
        SetUp();
        HumanHoldsAt100();
        players[0].facing = c.holderFacing;
        PlayerRecord& p = players[5];
        p.x = 100.0f + c.offset;
        p.facing = 0;
        p.request = Request::Strike;
        scripted::ClearRandomDraws();
        ResolveBallContact(p, 5);
        // The number of draws is the sharper check, because a tackle that was tried and lost would
        // leave the ball with player 0 just like one that was not tried.
        EXPECT_EQ(scripted::RandomDraws().size(), c.tackles ? 1u : 0u)
            << c.holderFacing << " " << c.offset;
        EXPECT_EQ(ballHolder, c.tackles ? 5 : 0) << c.holderFacing << " " << c.offset;
    }
}

// Each row breaks one condition of a tackle and keeps the other two. Height is compared with the
// ground level exactly, so half a pixel, 185.5 against 186, is enough to rule it out.
TEST_F(ContactTest, ATackleNeedsTheBallOnTheGroundAndAStrike) {
    const struct {
        const char* what;
        float ballHeight;
        int32_t request;
        int32_t state;
    } cases[] = {
        {"ball half a pixel up", 185.5f, Request::Strike, PlayState::Open},
        {"no strike", 186.0f, Request::MoveLeft, PlayState::Open},
        {"not open play", 186.0f, Request::Strike, PlayState::KeeperHolds},
    };
    for (const auto& c : cases) {
        SetUp();
        HumanHoldsAt100();
        ballY = c.ballHeight;
        playState = c.state;
        PlayerRecord& p = players[4];
        p.x = 120.0f;
        p.request = c.request;
        scripted::ClearRandomDraws();
        ResolveBallContact(p, 4);
        EXPECT_TRUE(scripted::RandomDraws().empty()) << c.what;
        EXPECT_EQ(ballHolder, 0) << c.what;
        EXPECT_EQ(p.busy, 0) << c.what;
        // The strike that led to no tackle still runs into the request reset, whereas the MoveLeft
        // request is left for later use.
        EXPECT_EQ(p.request, c.request == Request::Strike ? Request::None : c.request)
            << c.what << ": a strike in his own half is dropped";
    }
}

// Being busy shields a player only when he is the one passed in, not when he is the holder being
// tackled. The steal changes the victim's action but leaves his actionClock at 7 and his strike
// request standing, so code that relies on those must look at the action first.
TEST_F(ContactTest, AHolderInTheWindUpOfHisShotIsTackledToo) {
    HumanHoldsAt100();
    PlayerRecord& h = players[0];
    h.action = PlayerAction::Shooting;
    h.busy = 1;
    h.actionClock = 7;
    h.request = Request::Strike;
    PlayerRecord& p = players[4];
    p.x = 110.0f;
    p.request = Request::Strike;
    ResolveBallContact(p, 4);
    EXPECT_EQ(p.action, PlayerAction::Stealing);
    EXPECT_EQ(h.action, PlayerAction::Dazed);
    EXPECT_EQ(h.actionClock, 7);
    EXPECT_EQ(h.request, Request::Strike);
    EXPECT_EQ(ballHolder, 4);
}

// A busy player is passed over completely, even with a stale strike.
TEST_F(ContactTest, ABusyPlayerIsLeftAlone) {
    PlayerRecord& p = players[0];
    p.busy = 1;
    p.action = PlayerAction::Dazed;
    p.request = Request::Strike;
    ballX = 120.0f;
    ResolveBallContact(p, 0);
    EXPECT_EQ(ballHolder, kNoHolder);
    EXPECT_EQ(p.request, Request::Strike);
    EXPECT_EQ(p.action, PlayerAction::Dazed);
}

// ---------------------------------------------------------------------------
// Interceptions and blocks

class InterceptTest : public ContactTest {
protected:
    // A human kick along the ground from x 100 to the right; computer
    // player 4 with a pass skill of 400 and a shot skill of 300.
    static PlayerRecord& Kicked(int32_t state, float height) {
        playState = state;
        kickDir = 0;
        ballX = 100.0f;
        ballY = height;
        possessionTeam = 1;
        power = 500;
        powerGaugeOn = PowerGauge::Running;
        PlayerRecord& p = players[4];
        p.x = 110.0f;
        p.passBlock = 400;  // 400 against 500: wins on 0..28 of 0..99
        p.shotBlock = 300;  // 300 against 500: wins on 0..23 of 0..99
        p.holdPower = 480;
        return p;
    }
};

// Draws 28 and 29 are the last winning and the first losing number for 400 against 500. A win
// opens play and gives the ball his power of 480; a loss dazes him while the pass flies on with
// its state and power untouched.
TEST_F(InterceptTest, AnOpponentInThePathOfAPassOnTheGroundRollsHisPassSkill) {
    PlayerRecord& p = Kicked(PlayState::PassFlight, 186.0f);
    scripted::ForceRandom({28});
    ResolveBallContact(p, 4);
    EXPECT_EQ(p.action, PlayerAction::Trapping);
    EXPECT_EQ(p.busy, 1);
    EXPECT_EQ(ballHolder, 4);
    EXPECT_EQ(holderTeam, 2);
    EXPECT_EQ(possessionTeam, 2);
    EXPECT_EQ(playState, PlayState::Open);
    EXPECT_EQ(power, 480);
    EXPECT_EQ(ballX, 110.0f);

    SetUp();
    PlayerRecord& q = Kicked(PlayState::PassFlight, 186.0f);
    scripted::ForceRandom({29});
    ResolveBallContact(q, 4);
    EXPECT_EQ(q.action, PlayerAction::Dazed);
    EXPECT_EQ(q.busy, 1);
    EXPECT_EQ(q.dazeFrame, 0);
    EXPECT_EQ(ballHolder, kNoHolder);
    EXPECT_EQ(playState, PlayState::PassFlight);
    EXPECT_EQ(power, 500);
}

// A shot at height 150 would be out of reach if it were a pass. The limit comes from shotBlock
// here, so 23 is the last winning draw and 28, good enough against a pass, loses.
TEST_F(InterceptTest, AShotIsBlockedAtAnyHeightOnTheShotSkill) {
    PlayerRecord& p = Kicked(PlayState::ShotFlight, 150.0f);
    scripted::ForceRandom({23});
    ResolveBallContact(p, 4);
    EXPECT_EQ(p.action, PlayerAction::Trapping);
    EXPECT_EQ(ballHolder, 4);
    // Only x is set on a block, to his left edge at 110. A pick-up also drops the ball to 186, so
    // the two must not be merged without care for the height.
    EXPECT_EQ(ballY, 150.0f);  // left hanging where it was stopped
    EXPECT_EQ(ballX, 110.0f);

    SetUp();
    PlayerRecord& q = Kicked(PlayState::ShotFlight, 150.0f);
    scripted::ForceRandom({28});  // would win against a pass
    ResolveBallContact(q, 4);
    EXPECT_EQ(q.action, PlayerAction::Dazed);
    EXPECT_EQ(q.dazeFrame, 0);
    EXPECT_EQ(ballHolder, kNoHolder);
}

// The path covers distances strictly between 0 and 20 ahead of the ball in the direction of the
// kick, for a ball at 100 the span from 100 to 120. Empty draws and a busy flag of 0 together show
// that he was passed over, not beaten.
TEST_F(InterceptTest, NoRollOutOfThePathInTheAirOrForTheKickersSide) {
    const struct {
        const char* what;
        float x;
        float height;
        int32_t lastTeam;
        int32_t kickTo;
    } cases[] = {
        {"level with the ball", 100.0f, 186.0f, 1, 0},
        {"exactly 20 ahead", 120.0f, 186.0f, 1, 0},
        {"behind the ball", 95.0f, 186.0f, 1, 0},
        {"ahead, but the ball went left", 110.0f, 186.0f, 1, 1},
        {"a pass in the air", 110.0f, 185.0f, 1, 0},
        {"his own side's pass", 110.0f, 186.0f, 2, 0},
    };
    for (const auto& c : cases) {
        SetUp();
        PlayerRecord& p = Kicked(PlayState::PassFlight, c.height);
        p.x = c.x;
        possessionTeam = c.lastTeam;
        kickDir = c.kickTo;
        scripted::ClearRandomDraws();
        ResolveBallContact(p, 4);
        EXPECT_TRUE(scripted::RandomDraws().empty()) << c.what;
        EXPECT_EQ(p.busy, 0) << c.what;
        EXPECT_EQ(ballHolder, kNoHolder) << c.what;
    }
    // Kicked to the left the path lies left of the ball.
    SetUp();
    PlayerRecord& p = Kicked(PlayState::PassFlight, 186.0f);
    kickDir = 1;
    // 19 to the left of the ball at 100, just inside the mirrored path.
    p.x = 81.0f;
    scripted::ForceRandom({0});
    ResolveBallContact(p, 4);
    EXPECT_EQ(p.action, PlayerAction::Trapping);
}

// ---------------------------------------------------------------------------
// The request reset

TEST_F(ContactTest, AStrikeOutsideTheAttackingHalfIsDroppedUnlessHisSideHolds) {
    const struct {
        const char* what;
        int32_t request;
        int32_t attackHalf;
        int32_t holding;  // holderTeam
        int32_t after;
    } cases[] = {
        {"loose ball", Request::Strike, 0, 0, Request::None},
        {"the other side holds", Request::Strike, 0, 2, Request::None},
        {"in the attacking half", Request::Strike, 1, 0, Request::Strike},
        {"his side holds", Request::Strike, 0, 1, Request::Strike},
        {"a pass request stays", Request::Pass, 0, 0, Request::Pass},
    };
    for (const auto& c : cases) {
        SetUp();
        PlayerRecord& p = players[1];  // x 0, away from the ball
        p.request = c.request;
        inAttackHalf = c.attackHalf;
        holderTeam = c.holding;
        ResolveBallContact(p, 1);
        EXPECT_EQ(p.request, c.after) << c.what;
    }
}

}  // namespace
