#include "game/actions.h"

#include "fixture.h"

namespace {

class ActionsTest : public GameTest {
protected:
    // A field player who has just begun `action` (the contact step sets it
    // with busy 1 and a request; the clock stands at 0).
    static PlayerRecord& Begin(int32_t action, int32_t request = Request::Strike) {
        PlayerRecord& p = players[2];
        p = PlayerRecord{};
        p.x = 100.0f;
        p.y = 168.0f;
        p.action = action;
        p.busy = 1;
        p.request = request;
        p.frame = 1;
        return p;
    }
};

struct DurationCase {
    const char* what;
    int32_t action;
    int endFrame;   // the frame in which busy drops to 0
    int poseFrom;   // first frame of the kick pose (0: none)
    int poseTo;     // last frame of the kick pose
    int32_t frame;  // the body frame outside the kick pose
};

TEST_F(ActionsTest, EachActionRunsItsFramesAndEnds) {
    const DurationCase cases[] = {
        {"shooting", PlayerAction::Shooting, 50, 11, 49, 1},
        {"passing", PlayerAction::Passing, 51, 11, 50, 1},
        {"trapping", PlayerAction::Trapping, 31, 0, 0, 2},
        {"stealing", PlayerAction::Stealing, 31, 0, 0, 2},
        {"dazed", PlayerAction::Dazed, 201, 0, 0, 1},
    };
    for (const DurationCase& c : cases) {
        PlayerRecord& p = Begin(c.action);
        for (int f = 1; f <= c.endFrame; ++f) {
            AnimateFieldPlayer(p, 2);
            const bool pose = c.poseFrom != 0 && f >= c.poseFrom && f <= c.poseTo;
            EXPECT_EQ(p.frame, pose ? 6 : c.frame) << c.what << " frame " << f;
            if (f < c.endFrame) {
                ASSERT_EQ(p.busy, 1) << c.what << " ended early, in frame " << f;
                EXPECT_EQ(p.actionClock, f) << c.what;
                EXPECT_EQ(p.faceLift, pose ? 1 : 0) << c.what << " frame " << f;
            }
        }
        EXPECT_EQ(p.busy, 0) << c.what;
        EXPECT_EQ(p.request, Request::None) << c.what;
        EXPECT_EQ(p.actionClock, 0) << c.what;
        EXPECT_EQ(p.action, c.action) << c.what << ": the action value stays";
        // A kick ends standing with the face still lifted.
        EXPECT_EQ(p.faceLift, c.poseFrom != 0 ? 1 : 0) << c.what;
    }
}

TEST_F(ActionsTest, IdleStandsAndClearsTheFrame) {
    PlayerRecord& p = Begin(PlayerAction::Idle);
    p.runClock = 17;
    p.faceLift = 1;
    p.actionClock = 5;
    p.frame = 4;
    AnimateFieldPlayer(p, 2);
    EXPECT_EQ(p.runClock, 0u);
    EXPECT_EQ(p.faceLift, 0);
    EXPECT_EQ(p.busy, 0);
    EXPECT_EQ(p.actionClock, 0);
    EXPECT_EQ(p.request, Request::None);
    EXPECT_EQ(p.frame, 1);
}

// From a standing start the first running frame steps at once, then every
// twelfth: 2, 3, 4, 5, 0, 1, 2 ...
TEST_F(ActionsTest, RunCycleStepsOnCountsOneThirteenTwentyFive) {
    PlayerRecord& p = Begin(PlayerAction::Running, Request::MoveRight);
    for (uint32_t count = 1; count <= 90; ++count) {
        AnimateFieldPlayer(p, 2);
        const int expected = static_cast<int>((1 + 1 + (count - 1) / 12) % 6);
        ASSERT_EQ(p.frame, expected) << "count " << count;
        EXPECT_EQ(p.request, Request::None);
        EXPECT_EQ(p.busy, 0);
    }
    // The count is unsigned: past its top it wraps to 0, and 0 is no step.
    p.runClock = 0xFFFFFFFFu;
    p.frame = 3;
    AnimateFieldPlayer(p, 2);
    EXPECT_EQ(p.runClock, 0u);
    EXPECT_EQ(p.frame, 3);
}

TEST_F(ActionsTest, TrappingHoldsTheBallOnTheFacingSide) {
    PlayerRecord& p = Begin(PlayerAction::Trapping);
    ballX = 0.0f;
    ballHolder = 5;
    playState = PlayState::ShotFlight;
    AnimateFieldPlayer(p, 2);
    EXPECT_EQ(ballX, 140.0f);
    p.facing = 1;
    AnimateFieldPlayer(p, 2);
    EXPECT_EQ(ballX, 100.0f);
    // Trapping moves only the ball's x.
    EXPECT_EQ(ballHolder, 5);
    EXPECT_EQ(playState, PlayState::ShotFlight);
}

TEST_F(ActionsTest, StealingClaimsTheBallEveryFrame) {
    PlayerRecord& p = Begin(PlayerAction::Stealing);
    for (int f = 1; f <= 31; ++f) {
        ballHolder = kNoHolder;
        playState = PlayState::PassFlight;
        AnimateFieldPlayer(p, 2);
        EXPECT_EQ(ballHolder, 2);
        EXPECT_EQ(playState, PlayState::Open);
        EXPECT_EQ(ballX, 140.0f);
    }
    EXPECT_EQ(p.busy, 0);
}

TEST_F(ActionsTest, AFailedTacklerShowsFrameTwoUntilTheDazeEnds) {
    PlayerRecord& p = Begin(PlayerAction::Dazed);
    p.dazeFrame = 1;
    for (int f = 1; f <= 201; ++f) {
        AnimateFieldPlayer(p, 2);
        ASSERT_EQ(p.frame, 2) << f;
    }
    EXPECT_EQ(p.dazeFrame, 0);
    EXPECT_EQ(p.busy, 0);
}

// Ten frames of the first picture, eleven of the second, placed by facing.
TEST_F(ActionsTest, SweatIconCyclesTwentyOneFrames) {
    PlayerRecord& p = Begin(PlayerAction::Dazed);
    p.facing = 1;
    p.iconFrame = 7;  // what an earlier daze left
    p.iconOffsetX = 7;
    std::vector<int> shown;
    for (int f = 1; f <= 42; ++f) {
        AnimateFieldPlayer(p, 2);
        shown.push_back(p.iconFrame);
        EXPECT_EQ(p.iconOffsetX, 30) << f;
    }
    std::vector<int> cycle(10, 0);
    cycle.insert(cycle.end(), 11, 1);
    std::vector<int> expected = cycle;
    expected.insert(expected.end(), cycle.begin(), cycle.end());
    EXPECT_EQ(shown, expected);

    // A run count already past 20 shows the second picture once; at exactly
    // 10 the icon keeps what it had.
    p = Begin(PlayerAction::Dazed);
    p.runClock = 25;
    AnimateFieldPlayer(p, 2);
    EXPECT_EQ(p.iconFrame, 1);
    EXPECT_EQ(p.iconOffsetX, 0);
    EXPECT_EQ(p.runClock, 0u);
    AnimateFieldPlayer(p, 2);
    EXPECT_EQ(p.iconFrame, 0);

    p = Begin(PlayerAction::Dazed);
    p.runClock = 9;
    p.iconFrame = 1;
    p.iconOffsetX = 30;
    AnimateFieldPlayer(p, 2);
    EXPECT_EQ(p.iconFrame, 1);
    EXPECT_EQ(p.iconOffsetX, 30);
}

// An action whose request started nothing new runs on from clock 0 with
// busy 0, and ends again.
TEST_F(ActionsTest, AnEndedKickRunsAgainWhileNothingReplacesIt) {
    PlayerRecord& p = Begin(PlayerAction::Shooting);
    p.busy = 0;
    for (int f = 1; f <= 49; ++f) AnimateFieldPlayer(p, 2);
    EXPECT_EQ(p.request, Request::Strike);
    EXPECT_EQ(p.actionClock, 49);
    AnimateFieldPlayer(p, 2);
    EXPECT_EQ(p.request, Request::None);
    EXPECT_EQ(p.actionClock, 0);
}

}  // namespace
