/*
 * Steps the ball one frame at a time through its play states and compares position, speed, holder,
 * score and match phase with worked-out values. The state is global: a test writes what it wants,
 * calls UpdateBall and reads the same globals back, so tables that need a fresh start call SetUp
 * again for each row. Until the last test nothing but the ball is stepped, and player clocks stay
 * where a test put them; that last test runs UpdateMatch to tie the ball to the match clock.
 * Direction 0 is right and 1 is left, and a rising ball has a negative vertical speed.
 */
#include "game/ball.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "fixture.h"
#include "game/kickoff.h"
#include "game/match.h"

namespace {

class BallTest : public GameTest {
protected:
    // Also called by hand inside the table tests, so it must be able to run many times within one
    // test and bring the ball back to 155, 186 each time.
    void SetUp() override {
        GameTest::SetUp();
        FakeHandles();
        ResetBallAndPitch();  // goals at 704 and -480, ball at 155, 186
        SetUpKickOff();
    }

    static void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            UpdateBall();
        }
    }

    // Field player 0 holds the ball in the given action, at its
    // actionClock for this frame.
    static void Kicker(int32_t action, int32_t clock, int32_t facing, int32_t busy = 1) {
        // Player 0 belongs to the human side, team 1, so holder and team agree. The clock is not
        // advanced by UpdateBall: with clock 11 the player looks ready to kick in every later
        // frame too, and only the lost holder and the changed state show that the kick has been
        // used up.
        ballHolder = 0;
        holderTeam = 1;
        players[0].action = action;
        players[0].busy = busy;
        players[0].actionClock = clock;
        players[0].facing = facing;
    }
};

// A row in which nothing is released has the same stateIn and stateOut; the test derives from that
// whether holder, team and direction should change.
struct ReleaseCase {
    const char* what;
    int32_t action;
    int32_t clock;
    int32_t busy;
    int32_t facing;
    int32_t stateIn;
    int32_t stateOut;
    float x;  // after the frame
    float y;
    float vx;
    float vy;
};

TEST_F(BallTest, KickLeavesTheFootInTheEleventhFrameAndMovesAtOnce) {
    // Added in float so that the exact comparison holds; a literal 185.85f could differ from the
    // sum in its last bit.
    const float up = 186.0f + -0.15f;
    const ReleaseCase cases[] = {
        {"shot, frame 10", PlayerAction::Shooting, 10, 1, 0, PlayState::Open, PlayState::Open, 155,
         186, 0, 0},
        {"shot right", PlayerAction::Shooting, 11, 1, 0, PlayState::Open, PlayState::ShotFlight,
         157, up, 2, -0.15f},
        {"shot left", PlayerAction::Shooting, 11, 1, 1, PlayState::Open, PlayState::ShotFlight, 153,
         up, -2, -0.15f},
        {"pass, frame 10", PlayerAction::Passing, 10, 1, 0, PlayState::Open, PlayState::Open, 155,
         186, 0, 0},
        {"pass right", PlayerAction::Passing, 11, 1, 0, PlayState::Open, PlayState::PassFlight, 157,
         186, 2, 0},
        {"pass left", PlayerAction::Passing, 11, 1, 1, PlayState::Open, PlayState::PassFlight, 153,
         186, -2, 0},
        {"not busy", PlayerAction::Shooting, 11, 0, 0, PlayState::Open, PlayState::Open, 155, 186,
         0, 0},
        {"running", PlayerAction::Running, 11, 1, 0, PlayState::Open, PlayState::Open, 155, 186, 0,
         0},
        {"goalkeeper has it", PlayerAction::Shooting, 11, 1, 0, PlayState::KeeperHolds,
         PlayState::KeeperHolds, 155, 186, 0, 0},
    };
    for (const ReleaseCase& c : cases) {
        SetUp();
        Kicker(c.action, c.clock, c.facing, c.busy);
        kickDir = 1 - c.facing;  // the release must take it from the kicker
        playState = c.stateIn;
        UpdateBall();
        // Without a release the ball must stay with player 0, whom Kicker made the holder; with
        // one it belongs to nobody and to no team.
        const bool released = c.stateOut != c.stateIn;
        EXPECT_EQ(playState, c.stateOut) << c.what;
        EXPECT_EQ(ballX, c.x) << c.what;
        EXPECT_EQ(ballY, c.y) << c.what;
        EXPECT_EQ(ballVX, c.vx) << c.what;
        EXPECT_EQ(ballVY, c.vy) << c.what;
        EXPECT_EQ(ballHolder, released ? kNoHolder : 0) << c.what;
        if (released) {
            EXPECT_EQ(kickDir, c.facing) << c.what;
            EXPECT_EQ(holderTeam, 0) << c.what;
        }
    }
}

// Calls the launches directly, so the clock of 5 plays no part. The speed is stored without a sign
// and the direction supplies it: 3.5 becomes -3.5 to the left. A shot also gets its fixed rise of
// 0.15 per frame, while a pass stays level.
TEST_F(BallTest, LaunchTakesTheKickersSpeed) {
    Kicker(PlayerAction::Shooting, 5, 0);
    players[0].kickSpeed = 3.5f;
    kickDir = 1;
    LaunchShot();
    EXPECT_EQ(ballVX, -3.5f);
    EXPECT_EQ(ballVY, -0.15f);
    kickDir = 0;
    LaunchPass();
    EXPECT_EQ(ballVX, 3.5f);
    EXPECT_EQ(ballVY, 0.0f);
}

// Frames within one case must be in ascending order, because the test runs only the difference
// from the previous checkpoint.
struct Checkpoint {
    int frame;  // counted from the state's first frame
    float x;
    float y;
    int32_t state;
};

// With a kick, the release sets speed and direction itself, so vx, vy and dir count only for the
// rows that set the state directly.
struct FlightCase {
    const char* what;
    int32_t kick;     // a kick released from player 0, or 0
    int32_t stateIn;  // otherwise the state set directly
    float x, y, vx, vy;
    int32_t dir;
    std::vector<Checkpoint> points;
};

// A shot moves 2 px across and 0.15 px up per frame: after 200 frames x is 155 + 400 = 555 and y
// is 186 - 30 = 156. A pass moves for 121 frames, to 155 + 242 = 397: frame 121 opens play but
// still carries the old speed, and frame 122 is the first at rest.
TEST_F(BallTest, FlightProfiles) {
    // The punch rises 2 px a frame for 50 frames, 150 to 50, then falls for 68 frames to 186 and
    // lands in the next. The punt rises for 80 frames, 170 to 10, flies level for 60, falls for 88
    // and lands in frame 229. In the goal the ball sinks 1 px a frame, so 150 to 187 takes 37
    // frames, and the state changes one frame later. A dropped ball falls 2 px a frame: 150 + 9 *
    // 2 = 168.
    const FlightCase cases[] = {
        {"shot",
         PlayerAction::Shooting,
         PlayState::Open,
         155,
         186,
         0,
         0,
         0,
         {{1, 157, 185.85f, PlayState::ShotFlight},
          {2, 159, 185.7f, PlayState::ShotFlight},
          {200, 555, 156, PlayState::ShotFlight}}},
        {"pass",
         PlayerAction::Passing,
         PlayState::Open,
         155,
         186,
         0,
         0,
         0,
         {{1, 157, 186, PlayState::PassFlight},
          {120, 395, 186, PlayState::PassFlight},
          {121, 397, 186, PlayState::Open},
          {122, 397, 186, PlayState::Open}}},
        {"goal drop",
         0,
         PlayState::Goal,
         740,
         150,
         2,
         -0.15f,
         0,
         {{1, 740, 151, PlayState::Goal},
          {37, 740, 187, PlayState::Goal},
          {38, 740, 187, PlayState::AfterGoal},
          {300, 740, 187, PlayState::AfterGoal}}},
        {"punch",  // goalkeeper 9 punches towards the human side: reversed, right
         0,
         PlayState::Punch,
         200,
         150,
         0,
         0,
         1,
         {{1, 202, 148, PlayState::PunchFlight},
          {50, 300, 50, PlayState::PunchFlight},
          {51, 302, 52, PlayState::PunchFlight},
          {118, 436, 186, PlayState::PunchFlight},
          {119, 438, 186, PlayState::Open},
          {120, 438, 186, PlayState::Open}}},
        {"punt",
         0,
         PlayState::KeeperKicks,
         200,
         170,
         0,
         0,
         0,
         {{1, 198, 168, PlayState::PuntFlight},
          {80, 40, 10, PlayState::PuntFlight},
          {81, 38, 10, PlayState::PuntFlight},
          {140, -80, 10, PlayState::PuntFlight},
          {141, -82, 12, PlayState::PuntFlight},
          {228, -256, 186, PlayState::PuntFlight},
          {229, -258, 186, PlayState::Open}}},
        {"held",
         0,
         PlayState::KeeperHolds,
         200,
         150,
         3,
         3,
         0,
         {{1, 200, 150, PlayState::KeeperHolds}}},
        {"dropped",
         0,
         PlayState::KeeperDrops,
         200,
         150,
         0,
         0,
         0,
         {{9, 200, 168, PlayState::KeeperDrops}}},
    };
    for (const FlightCase& c : cases) {
        SetUp();
        ballX = c.x;
        ballY = c.y;
        ballVX = c.vx;
        ballVY = c.vy;
        kickDir = c.dir;
        playState = c.stateIn;
        if (c.kick != 0) {
            Kicker(c.kick, 11, 0);
        } else {
            // A team without a holder is set on purpose, so that the checks after landing can tell
            // a cleared team from one that was 0 all along.
            ballHolder = kNoHolder;
            holderTeam = 2;
        }
        int frame = 0;
        for (const Checkpoint& p : c.points) {
            Frames(p.frame - frame);
            frame = p.frame;
            const std::string at = std::string(c.what) + ", frame " + std::to_string(p.frame);
            // The rise of 0.15 has no exact float value and its error adds up over 200 frames,
            // hence a tolerance instead of equality.
            EXPECT_NEAR(ballX, p.x, 1e-2) << at;
            EXPECT_NEAR(ballY, p.y, 1e-2) << at;
            EXPECT_EQ(playState, p.state) << at;
        }
        // Reached by the pass, the punch and the punt. The pass needs its extra checkpoint at
        // frame 122 for this, as its speed is still 2 in the frame that opens play.
        if (playState == PlayState::Open) {  // landed or ended: a loose ball at rest
            EXPECT_EQ(ballVX, 0.0f) << c.what;
            EXPECT_EQ(ballVY, 0.0f) << c.what;
            EXPECT_EQ(holderTeam, 0) << c.what;
            EXPECT_EQ(ballHolder, kNoHolder) << c.what;
            EXPECT_EQ(stateClock, 0) << c.what;
        }
    }
}

TEST_F(BallTest, PassEndsWithNoPowerAndTheStillPicture) {
    power = 300;
    ballSpin = 0;
    Kicker(PlayerAction::Passing, 11, 0);
    Frames(120);
    // Frame 120 is the last one in flight: the power is still untouched and the clock is full. The
    // next frame clears both.
    EXPECT_EQ(power, 300);
    EXPECT_EQ(flightClock, 120);
    Frames(1);
    EXPECT_EQ(power, 0);
    EXPECT_EQ(flightClock, 0);
    EXPECT_EQ(ballSpin, 0);
    EXPECT_EQ(ballFrame, 0);
    EXPECT_EQ(ballVX, 2.0f);  // still rolling in this frame
    Frames(1);
    EXPECT_EQ(ballVX, 0.0f);
    EXPECT_EQ(ballFrame, 0);
}

// The punch turns the direction round before it sets the speed, so 0 comes out as 1 and the ball
// leaves at -2. Players 0 to 3 are the human side and lose their requests; 4 to 7 must keep
// theirs.
TEST_F(BallTest, PunchClearsTheHumanTeamsRequestsOnly) {
    for (int i = 0; i < 8; ++i) {
        players[i].request = Request::Strike;
    }
    playState = PlayState::Punch;
    kickDir = 0;
    UpdateBall();
    EXPECT_EQ(kickDir, 1);
    EXPECT_EQ(ballVX, -2.0f);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(players[i].request, i < 4 ? Request::None : Request::Strike) << i;
    }
}

// Team 2 with holder 3 is a mixed state, the keeper's team beside a human player, and the punt has
// to clear both parts. Like the punch it reverses the direction, here from 1 to 0.
TEST_F(BallTest, PuntLeavesTheGoalkeeperLoose) {
    holderTeam = 2;
    ballHolder = 3;  // caught at a dribbler's foot
    playState = PlayState::KeeperKicks;
    kickDir = 1;
    UpdateBall();
    EXPECT_EQ(playState, PlayState::PuntFlight);
    EXPECT_EQ(kickDir, 0);
    EXPECT_EQ(holderTeam, 0);
    EXPECT_EQ(ballHolder, kNoHolder);
}

// The spin count goes up before the picture is chosen: counts 1 to 4 show picture 0, counts 5 to
// 10 show picture 1, and 10 goes back to 0. That gives a cycle of ten frames, seen twice here.
TEST_F(BallTest, RollingPictureFourStillSixTurned) {
    std::string shown;
    ballSpin = 0;
    Kicker(PlayerAction::Shooting, 11, 0);
    for (int i = 0; i < 20; ++i) {
        UpdateBall();
        shown += std::to_string(ballFrame);
    }
    EXPECT_EQ(shown, "00001111110000111111");
}

TEST_F(BallTest, PictureIsChosenWhileEverythingStands) {
    playState = PlayState::KeeperHolds;  // does not roll the ball
    freeze = Freeze::All;
    const struct {
        int32_t spin, frame, spinAfter;
    } cases[] = {{4, 0, 4}, {5, 1, 5}, {9, 1, 9}, {10, 1, 0}};
    for (const auto& c : cases) {
        ballSpin = c.spin;
        // Starts from the wrong picture, so a frame that leaves it alone fails. Count 10 still
        // shows picture 1 and is reset only afterwards.
        ballFrame = 1 - c.frame;
        UpdateBall();
        EXPECT_EQ(ballFrame, c.frame) << c.spin;
        EXPECT_EQ(ballSpin, c.spinAfter) << c.spin;
    }
}

// The two goal fields are what the frame adds to the scores, not the scores themselves.
struct GoalLineCase {
    const char* what;
    int32_t state;
    int32_t dir;
    float x;
    float y;
    int32_t humanGoals;
    int32_t cpuGoals;
};

// The lines are at 704 + 24 = 728 and -480 + 56 = -424, and lying exactly on one is no goal. The
// position is tested before the frame's move: a ball at 728 with speed 2 ends the frame beyond the
// line but scores nothing yet. Only a shot counts, only over the line it is heading for, and at
// whatever height.
TEST_F(BallTest, GoalLines) {
    const float right = 704.0f + 24.0f;
    const float left = -480.0f + 56.0f;
    const float inf = std::numeric_limits<float>::infinity();
    const GoalLineCase cases[] = {
        {"on the right line", PlayState::ShotFlight, 0, right, 150, 0, 0},
        {"past the right line", PlayState::ShotFlight, 0, std::nextafter(right, inf), 150, 1, 0},
        {"on the left line", PlayState::ShotFlight, 1, left, 150, 0, 0},
        {"past the left line", PlayState::ShotFlight, 1, std::nextafter(left, -inf), 150, 0, 1},
        {"high over the right line", PlayState::ShotFlight, 0, right + 10, -40, 1, 0},
        {"leftward shot beyond the right line", PlayState::ShotFlight, 1, right + 10, 150, 0, 0},
        {"rightward shot beyond the left line", PlayState::ShotFlight, 0, left - 10, 150, 0, 0},
        {"pass over the right line", PlayState::PassFlight, 0, right + 10, 186, 0, 0},
        {"pass over the left line", PlayState::PassFlight, 1, left - 10, 186, 0, 0},
        {"punch over the line", PlayState::PunchFlight, 1, right + 10, 100, 0, 0},
    };
    for (const GoalLineCase& c : cases) {
        SetUp();
        // Scores other than 0 show that a goal adds one to the right side and leaves the other
        // alone.
        humanOnes = 3;
        cpuOnes = 4;
        playState = c.state;
        kickDir = c.dir;
        ballX = c.x;
        ballY = c.y;
        ballVX = c.dir == 0 ? 2.0f : -2.0f;
        UpdateBall();
        EXPECT_EQ(humanOnes, 3 + c.humanGoals) << c.what;
        EXPECT_EQ(cpuOnes, 4 + c.cpuGoals) << c.what;
        const bool goal = c.humanGoals + c.cpuGoals > 0;
        EXPECT_EQ(playState == PlayState::Goal, goal) << c.what;
        if (goal) {
            EXPECT_EQ(ballX, c.x) << c.what;  // stopped along the pitch at once
        }
    }
}

TEST_F(BallTest, GoalShowsTheBannerAndPlaysTheVoiceOnce) {
    playState = PlayState::ShotFlight;
    kickDir = 0;
    ballX = 727.0f;
    ballY = 170.0f;
    ballVX = 2.0f;
    ballVY = -0.15f;
    power = 420;
    powerGaugeOn = PowerGauge::Running;
    // Forgets earlier calls, so that the single voice counted at the end can only come from this
    // goal.
    scripted::ClearCalls();
    // This frame only carries the ball across; the goal is noticed at the start of the next one,
    // so no voice may have played yet.
    UpdateBall();  // to 729, over the line
    EXPECT_TRUE(scripted::CallsNamed("PlaySoundHandle").empty());
    for (int frame = 1; frame <= 250; ++frame) {
        // Set again before each frame, so the zeros checked below must come from that very frame
        // and not from an earlier one.
        keeperTouches[0] = 1;
        keeperTouches[1] = 2;
        UpdateBall();
        const std::string at = "frame " + std::to_string(frame);
        if (playState == PlayState::Goal) {
            EXPECT_EQ(keeperTouches[0], 0) << at;
            EXPECT_EQ(keeperTouches[1], 0) << at;
        }
        EXPECT_EQ(banner, Banner::Up) << at;
        EXPECT_EQ(powerGaugeOn, PowerGauge::Held) << at;
        EXPECT_EQ(freeze, Freeze::Steering) << at;
    }
    EXPECT_EQ(playState, PlayState::AfterGoal);
    // The ball enters the drop at 169.85 and sinks in steps of 1, which would miss 187; the exact
    // value shows that the drop ends by placing it there.
    EXPECT_EQ(ballY, 187.0f);
    EXPECT_EQ(ballX, 729.0f);
    EXPECT_EQ(humanOnes, 1);
    EXPECT_EQ(power, 420);
    const auto voices = scripted::CallsNamed("PlaySoundHandle");
    ASSERT_EQ(voices.size(), 1u);
    EXPECT_EQ(voices[0].args, (std::vector<long long>{goalSound, kPlayBackground, 1}));
}

struct DecisionCase {
    const char* what;
    int32_t clock;
    int32_t humanLeadIn;
    int32_t cpuLeadIn;
    int32_t stateClockIn;  // before the frame
    int32_t phase;
    int32_t bannerOut;
};

// The pause clock is raised before it is tested and has to pass 100: 99 becomes 100 and waits, 100
// becomes 101 and decides. Time left, or a clock between 0 and -99, leads to another kick-off even
// with a lead. At -100 a lead ends the match and takes the banner down, while a level score
// changes nothing.
TEST_F(BallTest, AfterGoalDecision) {
    const DecisionCase cases[] = {
        {"pause not over", 5000, 10, 0, 99, MatchPhase::Playing, Banner::Up},
        {"time left", 5000, 10, 0, 100, MatchPhase::NeedsKickOff, Banner::Up},
        {"time left, level", 5000, 0, 0, 100, MatchPhase::NeedsKickOff, Banner::Up},
        {"last second", 100, 10, 0, 100, MatchPhase::NeedsKickOff, Banner::Up},
        {"time up", 0, 10, 0, 100, MatchPhase::NeedsKickOff, Banner::Up},
        {"sudden death", -99, 0, 10, 100, MatchPhase::NeedsKickOff, Banner::Up},
        {"sudden death over", -100, 0, 10, 100, MatchPhase::Over, Banner::Down},
        {"sudden death over, human", -100, 10, 0, 160, MatchPhase::Over, Banner::Down},
        {"after time, level", -100, 0, 0, 100, MatchPhase::Playing, Banner::Up},
    };
    for (const DecisionCase& c : cases) {
        SetUp();
        playState = PlayState::AfterGoal;
        ballY = 187.0f;
        matchClock = c.clock;
        humanLead = c.humanLeadIn;
        cpuLead = c.cpuLeadIn;
        stateClock = c.stateClockIn;
        matchPhase = MatchPhase::Playing;
        banner = Banner::Up;
        UpdateBall();
        EXPECT_EQ(matchPhase, c.phase) << c.what;
        EXPECT_EQ(banner, c.bannerOut) << c.what;
        EXPECT_EQ(playState, PlayState::AfterGoal) << c.what;
        EXPECT_EQ(ballY, 187.0f) << c.what;
        EXPECT_EQ(matchClock, c.clock) << c.what;
    }
}

TEST_F(BallTest, LevelScoreAfterTheTimeLeavesTheBallInTheNet) {
    playState = PlayState::AfterGoal;
    matchClock = -100;
    matchPhase = MatchPhase::Playing;
    banner = Banner::Up;
    // Five frames reach the largest value and fifteen more must stay there. Counting on would
    // overflow a signed integer, and a negative clock would look like a pause that is not over.
    stateClock = std::numeric_limits<int32_t>::max() - 5;
    Frames(20);
    EXPECT_EQ(playState, PlayState::AfterGoal);
    EXPECT_EQ(stateClock, std::numeric_limits<int32_t>::max());
    EXPECT_EQ(matchPhase, MatchPhase::Playing);
    EXPECT_EQ(banner, Banner::Up);
}

// Freezing holds back only the position. Clocks, speeds and state changes go on, so whatever ends
// by time still ends and whatever ends by height does not.
TEST_F(BallTest, FreezeAllStopsTheBallButNotItsStates) {
    // A pass still ends after its 120 frames.
    Kicker(PlayerAction::Passing, 11, 0);
    power = 200;
    freeze = Freeze::All;
    Frames(121);
    EXPECT_EQ(playState, PlayState::Open);
    EXPECT_EQ(power, 0);
    EXPECT_EQ(ballX, 155.0f);
    // A punch climbs and falls without moving, so it never lands.
    SetUp();
    playState = PlayState::Punch;
    ballY = 150.0f;
    freeze = Freeze::All;
    Frames(400);
    EXPECT_EQ(playState, PlayState::PunchFlight);
    EXPECT_EQ(stateClock, 400);
    // After its 50 rising frames the punch has turned to falling, although the height it would
    // fall from never changed.
    EXPECT_EQ(ballVY, 2.0f);
    EXPECT_EQ(ballX, 155.0f);
    EXPECT_EQ(ballY, 150.0f);
}

TEST_F(BallTest, OpenBallFollowsTheHoldersTeam) {
    const struct { int32_t holder, team; } cases[] = {{kNoHolder, 0}, {5, 2}, {1, 1}};
    for (const auto& c : cases) {
        SetUp();
        // No side has the number 7, so a correct team afterwards must have been worked out from
        // the holder: none gives 0, players 0 to 3 give 1 and the others 2. The speed of 3 is
        // dropped before the move, which is why x stays at 155.
        holderTeam = 7;
        ballHolder = c.holder;
        ballVX = 3.0f;
        flightClock = 9;
        stateClock = 9;
        UpdateBall();
        EXPECT_EQ(holderTeam, c.team) << c.holder;
        EXPECT_EQ(ballX, 155.0f) << c.holder;
        EXPECT_EQ(flightClock + stateClock, 0) << c.holder;
    }
}

// The decision, the clock and the time-up rule of one frame together: a goal
// that puts one side ahead in sudden death holds the ball in the net while
// the clock runs on to -100, then ends the match with the banner down.
TEST_F(BallTest, SuddenDeathGoalEndsTheMatchWhenTheClockReachesItsEnd) {
    level = 3;
    musicState = MusicState::Playing;
    StartMatch();
    FakeHandles();
    scripted::SetInput({0, false, false});
    UpdateMatch();  // kick-off
    matchClock = -50;
    clockRunning = 1;
    playState = PlayState::Goal;
    // The test enters the goal state directly and so skips the scoring; the human goal has to be
    // written by hand, or the score would be level and the match would not end.
    humanOnes = 1;
    ballX = 740.0f;
    ballY = 150.0f;
    int frames = 0;
    // The state test keeps the loop going in goal frames before the banner is up; after that the
    // banner alone decides.
    while (banner == Banner::Up || playState == PlayState::Goal) {
        // Turns a match that never ends into a failure instead of an endless loop.
        ASSERT_LT(++frames, 1000);
        UpdateMatch();
        ASSERT_NE(matchPhase, MatchPhase::Playing) << frames;
        // The goal's own frame still counts the clock: the lead shows only
        // in that frame's score, after the clock.
        if (playState == PlayState::AfterGoal && stateClock <= 100) {
            EXPECT_EQ(matchClock, -51) << frames;
        }
    }
    // 37 frames of drop and the one into the net, 100 of pause, 49 decision
    // frames counting the clock down to -100 and the one that ends the match.
    EXPECT_EQ(frames, 37 + 1 + 100 + 49 + 1);
    // One step in the goal's first frame takes the clock from -50 to -51, and the 49 decision
    // frames take it to -100. The frame that ends the match does not count it any further.
    EXPECT_EQ(matchClock, -100);
    EXPECT_EQ(matchPhase, MatchPhase::Over);
    EXPECT_EQ(playState, PlayState::AfterGoal);
}

}  // namespace
