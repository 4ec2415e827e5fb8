/*
 * Checks how one scroll frame keeps the ball inside a band of the screen by moving the pitch marks
 * instead. The tests write the shared game globals directly, call UpdateScroll and read the same
 * globals back. Which band applies and how far the pitch moves depend on whether the ball is held,
 * loose, shot, passed, punched or punted. One test runs UpdateBall before UpdateScroll frame by
 * frame, so that the scroll sees the ball already moved. The last table checks the attacking-half
 * flag, which is taken from the halfway mark after it has scrolled.
 */
#include "game/scroll.h"

#include <string>

#include "fixture.h"
#include "game/ball.h"
#include "game/kickoff.h"

namespace {

class ScrollTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ResetBallAndPitch();  // goals at 704 and -480, halfway at 155
        SetUpKickOff();
    }
};

struct ScrollCase {
    const char* what;
    int32_t team;    // holderTeam
    int32_t holder;  // ballHolder
    int32_t state;
    float x;
    float vx;
    float delta;  // scrollDelta
    float xOut;
};

// A held ball keeps its x and the pitch gives way: by the run speed less 1 up to 1 px past the
// edge, by 3 further out. A loose ball is put on the edge and the pitch moves 5, however far out
// it was. A shot or pass moves the pitch by -vx, so x 182 with vx 2 ends as x 180 and delta -2.
TEST_F(ScrollTest, AmountsAndClampsAtTheBandEdges) {
    // The edges 100 and 180 count as inside and give delta 0. Punches and punts have their right
    // edge at 150 and scroll with vx, not against it: 152 with vx 2 gives x 150 and delta +2.
    const ScrollCase cases[] = {
        {"held at 180", 1, 0, PlayState::Open, 180, 0, 0, 180},
        {"held at 181", 1, 0, PlayState::Open, 181, 0, -1, 181},
        {"held just past 181", 2, 5, PlayState::Open, 181.5f, 0, -3, 181.5f},
        {"held at 182", 1, 0, PlayState::Open, 182, 0, -3, 182},
        {"held at 100", 1, 0, PlayState::Open, 100, 0, 0, 100},
        {"held at 99", 2, 5, PlayState::Open, 99, 0, 1, 99},
        {"held at 98", 1, 0, PlayState::Open, 98, 0, 3, 98},
        {"held far off", 1, 0, PlayState::Open, 400, 0, -3, 400},
        {"loose at 183", 0, kNoHolder, PlayState::Open, 183, 0, -5, 180},
        {"loose at 180", 0, kNoHolder, PlayState::Open, 180, 0, 0, 180},
        {"loose at 100", 0, kNoHolder, PlayState::Open, 100, 0, 0, 100},
        {"loose at 97", 0, kNoHolder, PlayState::Open, 97, 0, 5, 100},
        {"shot right at 182", 0, kNoHolder, PlayState::ShotFlight, 182, 2, -2, 180},
        {"shot left at 98", 0, kNoHolder, PlayState::ShotFlight, 98, -2, 2, 100},
        {"pass right at 181", 0, kNoHolder, PlayState::PassFlight, 181, 2, -2, 180},
        {"pass left at 99", 0, kNoHolder, PlayState::PassFlight, 99, -2, 2, 100},
        {"shot inside the band", 0, kNoHolder, PlayState::ShotFlight, 170, 2, 0, 170},
        {"goal beyond the band", 0, kNoHolder, PlayState::Goal, 185, 0, 0, 180},
        {"in the net below the band", 0, kNoHolder, PlayState::AfterGoal, 90, 0, 0, 100},
        {"punch at 150", 0, kNoHolder, PlayState::PunchFlight, 150, 2, 0, 150},
        {"punch at 152", 0, kNoHolder, PlayState::PunchFlight, 152, 2, 2, 150},
        {"punch at 98", 0, kNoHolder, PlayState::PunchFlight, 98, -2, -2, 100},
        {"punt at 160", 0, kNoHolder, PlayState::PuntFlight, 160, 2, 2, 150},
        {"punt at 99", 0, kNoHolder, PlayState::PuntFlight, 99, -2, -2, 100},
        {"goalkeeper holds a caught ball", 2, kNoHolder, PlayState::KeeperHolds, 250, 0, 0, 250},
        {"goalkeeper drops it", 1, kNoHolder, PlayState::KeeperDrops, 40, 0, 0, 40},
        {"loose in a goalkeeper's state", 0, kNoHolder, PlayState::KeeperDrops, 250, 2, 0, 250},
        {"goalkeeper holds a dribbler's ball", 1, 2, PlayState::KeeperHolds, 185, 0, -3, 185},
    };
    for (const ScrollCase& c : cases) {
        // UpdateScroll shifts the marks from where they stand, so without a fresh set-up a case
        // would inherit the shifts of the one before.
        SetUp();
        // A stale non-zero amount makes the cases that expect 0 fail unless UpdateScroll really
        // writes the 0.
        scrollDelta = 7.0f;  // from the frame before
        holderTeam = c.team;
        ballHolder = c.holder;
        playState = c.state;
        ballX = c.x;
        ballVX = c.vx;
        UpdateScroll();
        EXPECT_EQ(scrollDelta, c.delta) << c.what;
        EXPECT_EQ(ballX, c.xOut) << c.what;
        EXPECT_EQ(rightGoalX, 704.0f + c.delta) << c.what;
        EXPECT_EQ(leftGoalX, -480.0f + c.delta) << c.what;
        EXPECT_EQ(halfwayX, 155.0f + c.delta) << c.what;
    }
}

// 180.5 lies in the first pixel past the edge, where the amount is the run speed less 1: 3 - 1 =
// 2, to the left.
TEST_F(ScrollTest, DribblersSpeedSetsTheAmount) {
    holderTeam = 1;
    ballHolder = 2;
    players[2].runSpeed = 3.0f;
    ballX = 180.5f;
    UpdateScroll();
    EXPECT_EQ(scrollDelta, -2.0f);
}

TEST_F(ScrollTest, FreezeAllClampsTheBallButMovesNothing) {
    freeze = Freeze::All;
    ballX = 190.0f;
    UpdateScroll();
    EXPECT_EQ(ballX, 180.0f);
    // The amount is still set under the freeze, so a non-zero scrollDelta does not prove that the
    // marks moved.
    EXPECT_EQ(scrollDelta, -5.0f);
    EXPECT_EQ(rightGoalX, 704.0f);
    EXPECT_EQ(leftGoalX, -480.0f);
    EXPECT_EQ(halfwayX, 155.0f);
}

// The right-hand goalkeeper punches a shot held at the edge: the punch first
// moves towards his goal, is put on the narrow band's edge at once and then
// keeps its place while the pitch runs with it until it lands.
TEST_F(ScrollTest, PunchFromTheRightEdgeIsHeldAt150) {
    playState = PlayState::Punch;
    kickDir = 1;  // goalkeeper 9's home direction
    ballX = 180.0f;
    ballY = 150.0f;
    UpdateBall();
    EXPECT_EQ(ballX, 182.0f);
    UpdateScroll();
    EXPECT_EQ(ballX, 150.0f);
    EXPECT_EQ(scrollDelta, 2.0f);
    int frames = 1;
    while (playState == PlayState::PunchFlight) {
        ASSERT_LT(++frames, 500);
        UpdateBall();
        UpdateScroll();
        if (playState == PlayState::PunchFlight) {
            EXPECT_EQ(ballX, 150.0f) << frames;
            EXPECT_EQ(scrollDelta, 2.0f) << frames;
        }
    }
    // Frames 1 to 118 scroll by 2 each. In frame 119 the ball moves from 150 to 152 and lands, the
    // wide band applies again and nothing scrolls, so the goal ends at 704 + 236 = 940.
    EXPECT_EQ(frames, 119);
    EXPECT_EQ(ballX, 152.0f);  // landed loose inside the band
    EXPECT_EQ(scrollDelta, 0.0f);
    EXPECT_EQ(rightGoalX, 704.0f + 2.0f * 118);
}

struct HalfCase {
    const char* what;
    int32_t team;
    int32_t holder;
    float x;
    float halfway;
    int32_t inHalf;
};

TEST_F(ScrollTest, AttackingHalfFromTheMovedHalfwayPoint) {
    const HalfCase cases[] = {
        {"kick-off", 0, kNoHolder, 155, 155, 0},
        {"human on the halfway point", 1, 0, 155, 155, 0},
        {"human past it", 1, 0, 156, 155, 1},
        {"human in his own half", 1, 0, 150, 155, 0},
        {"computer on the halfway point", 2, 5, 155, 155, 0},
        {"computer past it", 2, 5, 154, 155, 1},
        {"computer in his own half", 2, 5, 160, 155, 0},
        {"loose ball in a half", 0, kNoHolder, 170, 155, 0},
        // 182 scrolls 3 to the left: the halfway point moves from 183.5 to
        // 180.5, behind the ball.
        {"human, the halfway point scrolled behind him", 1, 0, 182, 183.5f, 1},
        {"computer, the halfway point scrolled past him", 2, 5, 98, 96.5f, 1},
    };
    for (const HalfCase& c : cases) {
        SetUp();
        // Starting from the opposite flag shows that a 0 is written too, not just left standing.
        inAttackHalf = 1 - c.inHalf;
        holderTeam = c.team;
        ballHolder = c.holder;
        ballX = c.x;
        halfwayX = c.halfway;
        // The flag must be worked out after the marks move. In the last case the ball at 98
        // scrolls the halfway point from 96.5 to 99.5, and only then is the ball on the computer's
        // attacking side.
        UpdateScroll();
        EXPECT_EQ(inAttackHalf, c.inHalf) << c.what;
    }
}

}  // namespace
