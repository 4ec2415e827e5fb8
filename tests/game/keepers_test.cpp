/*
 * Drives one goalkeeper at a time through UpdateKeeper, which decides what he does about the ball,
 * and AnimateKeeper, which plays that action out, then checks the globals they leave. No ball step
 * runs here, so the tests write playState, possessionTeam and ballX themselves between frames.
 * Random draws are scripted, and the limits asked for are read back: 99 marks a save roll, 1 the
 * choice between catch and punch. The state is global, so loops over cases call SetUp again before
 * each case.
 */
#include "game/keepers.h"

#include <string>
#include <vector>

#include "fixture.h"
#include "game/kickoff.h"

namespace {

class KeeperTest : public GameTest {
protected:
    // The lines move with the goalkeeper's x: the left one saves at 10 + 48 = 58 and catches at 10
    // + 44 = 54, the right one at 250 + 24 = 274 and 250 + 28 = 278. Ball positions throughout the
    // tests depend on these two places.
    void SetUp() override {
        GameTest::SetUp();
        KickOffAt(3);
        // Clean lines: left save 58, catch 54; right save 274, catch 278.
        players[kLeftKeeper].x = 10.0f;
        players[kRightKeeper].x = 250.0f;
        power = 500;  // 400 against 500: the roll draws from 0..99
        // Starts running so that a touch, which sets it to Idle, can be told from a frame that
        // left it alone.
        powerGaugeOn = PowerGauge::Running;
    }

    // Side 0 is left and 1 is right, which relies on the right goalkeeper's record following the
    // left one's.
    static PlayerRecord& Keeper(int side) { return players[kLeftKeeper + side]; }

    // One frame of a goalkeeper, as the player step runs it.
    static void Frame(int side) {
        // The decision comes before the animation, so a catch or punch chosen in a frame already
        // shows its first effects in that same frame.
        UpdateKeeper(Keeper(side), side);
        AnimateKeeper(Keeper(side));
    }

    // Limits in the order they were drawn. Comparing the whole list also shows that no further
    // draw was made.
    static std::vector<int> DrawMaxes() {
        std::vector<int> maxes;
        for (const scripted::RandomDraw& d : scripted::RandomDraws()) maxes.push_back(d.max);
        return maxes;
    }

    // A shot of the other side at `x` against goalkeeper `side`.
    static void ShotAt(int side, float x) {
        playState = PlayState::ShotFlight;
        // The left goalkeeper is team 1 and the right one team 2, so a shot at him carries the
        // opposite number.
        possessionTeam = side == 0 ? 2 : 1;
        holderTeam = 0;
        ballHolder = kNoHolder;
        ballX = x;
    }
};

// One ball position and play state with the expected result. The expected action also settles the
// other checks: busy, touches, possession, holder team, gauge and kick direction.
struct LineCase {
    const char* what;
    int side;
    float ballAt;
    int32_t state;
    int32_t possession;       // 1 or 2
    std::vector<int> forced;  // the draws, in order (0 when used up)
    std::vector<int> maxes;   // the draws made
    int32_t action;           // afterwards
};

// Both lines are strict: a ball exactly on one has not passed it. A roll of 28 is still won and 29
// is lost, and only a won roll on a shot leads on to the catch-or-punch draw.
TEST_F(KeeperTest, SaveAndCatchLinesDecideRollsCatchesAndPunches) {
    const std::vector<int> win = {0, 0};  // he wins the roll, then catches
    const LineCase cases[] = {
        {"left: on the save line, nothing", 0, 58.0f, 1, 2, win, {}, KeeperAction::Ready},
        {"left: past it, a roll", 0, 57.5f, 1, 2, win, {99}, KeeperAction::Ready},
        {"left: on the catch line, a roll only", 0, 54.0f, 1, 2, win, {99}, KeeperAction::Ready},
        {"left: past it, roll and catch", 0, 53.5f, 1, 2, win, {99, 1}, KeeperAction::Holding},
        {"left: roll and punch", 0, 53.5f, 1, 2, {0, 1}, {99, 1}, KeeperAction::Punching},
        {"left: lost roll", 0, 57.5f, 1, 2, {29}, {99}, KeeperAction::Beaten},
        {"left: lost roll at the catch line", 0, 40.0f, 1, 2, {99}, {99}, KeeperAction::Beaten},
        {"right: on the save line, nothing", 1, 274.0f, 1, 1, win, {}, KeeperAction::Ready},
        {"right: past it, a roll", 1, 274.5f, 1, 1, win, {99}, KeeperAction::Ready},
        {"right: on the catch line, roll only", 1, 278.0f, 1, 1, win, {99}, KeeperAction::Ready},
        {"right: roll and catch", 1, 278.5f, 1, 1, {28, 0}, {99, 1}, KeeperAction::Holding},
        {"right: roll and punch", 1, 278.5f, 1, 1, {0, 1}, {99, 1}, KeeperAction::Punching},
        {"own side's shot: caught, nothing drawn", 0, 53.5f, 1, 1, {1}, {}, KeeperAction::Holding},
        {"other side's pass: no roll", 0, 53.5f, 5, 2, {1}, {1}, KeeperAction::Holding},
        {"pass short of the catch line: nothing", 0, 57.5f, 5, 2, win, {}, KeeperAction::Ready},
        {"loose ball: caught", 1, 300.0f, 0, 1, {1}, {1}, KeeperAction::Holding},
        {"goal going in: rolled, never caught", 0, 30.0f, 2, 2, win, {99}, KeeperAction::Ready},
        {"after the goal: rolled, never caught", 0, 30.0f, 3, 2, win, {99}, KeeperAction::Ready},
        {"punched ball in flight: nothing", 0, 30.0f, 13, 2, win, {}, KeeperAction::Ready},
        {"punt in flight: nothing", 1, 300.0f, 18, 1, win, {}, KeeperAction::Ready},
        {"other keeper holds it here: caught", 0, 30.0f, 15, 2, {1}, {1}, KeeperAction::Holding},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A touch left from the row before would make the next shot beat him without a roll.
        SetUp();
        PlayerRecord& k = Keeper(c.side);
        playState = c.state;
        possessionTeam = c.possession;
        holderTeam = 0;
        // The loose-ball row plants holder 6 to show that a catch leaves ballHolder as it was.
        ballHolder = c.state == PlayState::Open ? 6 : kNoHolder;
        ballX = c.ballAt;
        // Points the opposite way to homeFacing, so the turn made by a touch is visible.
        kickDir = 1 - k.homeFacing;
        scripted::ForceRandom(c.forced);
        scripted::ClearRandomDraws();

        UpdateKeeper(k, c.side);

        EXPECT_EQ(DrawMaxes(), c.maxes);
        EXPECT_EQ(k.action, c.action);
        EXPECT_EQ(k.busy, c.action == KeeperAction::Ready ? 0 : 1);
        EXPECT_EQ(power, 500);
        EXPECT_EQ(ballHolder, c.state == PlayState::Open ? 6 : kNoHolder);
        // Being beaten makes him busy but is no touch: the count, the possession and the gauge
        // stay as they were.
        const bool touched =
            c.action == KeeperAction::Holding || c.action == KeeperAction::Punching;
        EXPECT_EQ(keeperTouches[c.side], touched ? 1 : 0);
        EXPECT_EQ(keeperTouches[1 - c.side], 0);
        EXPECT_EQ(powerGaugeOn, touched ? PowerGauge::Idle : PowerGauge::Running);
        EXPECT_EQ(possessionTeam, touched ? k.team : c.possession);
        // A punched ball goes over to his team, but nobody holds it.
        EXPECT_EQ(holderTeam, c.action == KeeperAction::Holding ? k.team : 0);
        EXPECT_EQ(kickDir, touched ? k.homeFacing : 1 - k.homeFacing);
    }
}

// A ball at 30 is past both left lines, 58 and 54, so a free goalkeeper would roll at once. The
// busy flag has to stop him before any draw is made.
TEST_F(KeeperTest, BusyKeeperTakesNoNoticeOfTheBall) {
    for (const int32_t action : {KeeperAction::Holding, KeeperAction::Clearing,
                                 KeeperAction::Punching, KeeperAction::Beaten}) {
        SCOPED_TRACE(action);
        SetUp();
        PlayerRecord& k = Keeper(0);
        k.action = action;
        k.busy = 1;
        ShotAt(0, 30.0f);
        scripted::ClearRandomDraws();
        UpdateKeeper(k, 0);
        EXPECT_EQ(k.action, action);
        EXPECT_TRUE(scripted::RandomDraws().empty());
        EXPECT_EQ(possessionTeam, 2);
        EXPECT_EQ(powerGaugeOn, PowerGauge::Running);
    }
}

// One save a kick-off: after any catch or punch the next shot past his
// save line beats him without a roll; passes he still catches.
TEST_F(KeeperTest, AfterOneTouchTheNextShotBeatsHimWithoutARoll) {
    struct Case {
        const char* what;
        int32_t firstState;
        int32_t firstPossession;
        std::vector<int> firstDraws;
    } cases[] = {
        {"after a caught shot", PlayState::ShotFlight, 2, {0, 0}},
        {"after a punched shot", PlayState::ShotFlight, 2, {0, 1}},
        {"after a caught back pass", PlayState::PassFlight, 1, {}},
    };
    for (const auto& c : cases) {
        for (const int side : {0, 1}) {
            SCOPED_TRACE(std::string(c.what) + (side == 0 ? ", left" : ", right"));
            SetUp();
            PlayerRecord& k = Keeper(side);
            const float catchable = side == 0 ? 50.0f : 282.0f;
            const float pastSave = side == 0 ? 57.5f : 274.5f;
            playState = c.firstState;
            // The rows are written for the left goalkeeper; for the right one the team is
            // mirrored, so 2 becomes 3 - 2 = 1.
            possessionTeam = side == 0 ? c.firstPossession : 3 - c.firstPossession;
            ballX = catchable;
            scripted::ForceRandom(c.firstDraws);
            Frame(side);
            ASSERT_TRUE(k.busy == 1 && k.action != KeeperAction::Beaten);
            // The limit of 100 is above the 81 frames a catch needs and the 19 of a punch. The
            // loop stops as soon as busy clears, before UpdateKeeper can look at the ball again.
            for (int f = 0; f < 100 && k.busy == 1; ++f) Frame(side);
            ASSERT_EQ(k.action, KeeperAction::Ready);
            ASSERT_EQ(keeperTouches[side], 1);

            // A pass of the other side is caught, not rolled for (the 0/1
            // choice is drawn, and a 1 is still a catch).
            playState = PlayState::PassFlight;
            possessionTeam = 3 - k.team;
            ballX = catchable;
            scripted::ForceRandom({1});
            scripted::ClearRandomDraws();
            UpdateKeeper(k, side);
            EXPECT_EQ(DrawMaxes(), std::vector<int>{1});
            EXPECT_EQ(k.action, KeeperAction::Holding);
            // The count goes on rising with caught passes; it does not stop at one.
            EXPECT_EQ(keeperTouches[side], 2);
            // Frees him by hand instead of playing out another hold and kick.
            k.action = KeeperAction::Ready;
            k.busy = 0;

            // A shot just past the save line: beaten, nothing drawn.
            ShotAt(side, pastSave);
            scripted::ClearRandomDraws();
            UpdateKeeper(k, side);
            // With nothing drawn, it is the earlier touch that beats him and not a lost roll.
            EXPECT_TRUE(scripted::RandomDraws().empty());
            EXPECT_EQ(k.action, KeeperAction::Beaten);
            EXPECT_EQ(k.busy, 1);

            // The other goalkeeper still has his save.
            PlayerRecord& other = Keeper(1 - side);
            ShotAt(1 - side, side == 0 ? 274.5f : 57.5f);
            // The 0 wins the roll, and as the ball is short of the catch line no second draw
            // follows.
            scripted::ForceRandom({0});
            scripted::ClearRandomDraws();
            UpdateKeeper(other, 1 - side);
            EXPECT_EQ(DrawMaxes(), std::vector<int>{99});
            EXPECT_EQ(other.action, KeeperAction::Ready);
        }
    }
}

// Min makes each draw 0, so rolls are won and the choice falls on the catch. The ball is seen at
// 58, 56, 54 and 52: on the save line, past it, on the catch line, past that. The roll is made
// afresh in each frame, not once a shot.
TEST_F(KeeperTest, ShotClosingBy2PxIsRolledForOnThreeFramesThenTaken) {
    PlayerRecord& k = Keeper(0);
    scripted::SetRandomMode(scripted::RandomMode::Min);
    ShotAt(0, 58.0f);
    std::vector<std::vector<int>> draws;
    for (int f = 0; f < 4; ++f) {
        scripted::ClearRandomDraws();
        Frame(0);
        draws.push_back(DrawMaxes());
        // Stands in for the ball step and comes after the frame, so the first frame still sees 58.
        ballX -= 2.0f;
    }
    const std::vector<std::vector<int>> expected = {{}, {99}, {99}, {99, 1}};
    EXPECT_EQ(draws, expected);
    EXPECT_EQ(k.action, KeeperAction::Holding);
}

// A catch in frame 0: holds 0-50, drops 51-59, kicks in 60, ready in 81.
TEST_F(KeeperTest, CatchHoldsDropsKicksAndIsReadyAgain) {
    for (const int side : {0, 1}) {
        SCOPED_TRACE(side);
        SetUp();
        PlayerRecord& k = Keeper(side);
        ShotAt(side, side == 0 ? 50.0f : 282.0f);
        scripted::ForceRandom({0, 0});
        for (int f = 0; f <= 82; ++f) {
            SCOPED_TRACE(f);
            // Frame 0 must keep the shot's own position for the catch. After that the ball is
            // disturbed before each frame to show which values the goalkeeper writes back.
            if (f > 0) {
                // Whatever else moved the ball in the frame.
                ballX = 999.0f;
                ballY = 1.0f;
                ballVX = 3.0f;
            }
            if (f == 61)
                playState = PlayState::PuntFlight;  // the ball step's release
            Frame(side);
            if (f <= 50) {
                EXPECT_EQ(playState, PlayState::KeeperHolds);
                // Carried in the hands: 10 + 30 = 40 on the left, 250 + 7 = 257 on the right.
                EXPECT_EQ(ballX, k.x + (side == 0 ? 30.0f : 7.0f));
                EXPECT_EQ(ballY, 158.0f);
                EXPECT_EQ(ballVX, 0.0f);
                EXPECT_EQ(k.frame, 1);
                // The action already changes in frame 50, while playState follows one frame later.
                EXPECT_EQ(k.action, f < 50 ? KeeperAction::Holding : KeeperAction::Clearing);
            } else {
                EXPECT_EQ(ballX, 999.0f);
            }
            if (f >= 51 && f <= 59) {
                EXPECT_EQ(playState, PlayState::KeeperDrops);
                EXPECT_EQ(ballVX, 0.0f);
                EXPECT_EQ(k.frame, 2);
            }
            if (f == 60) {
                EXPECT_EQ(playState, PlayState::KeeperKicks);
            }
            if (f >= 61) {
                // Still in his kicking action, he must not overwrite the release, or the punt
                // would turn back into a kick.
                EXPECT_EQ(playState, PlayState::PuntFlight);
            }
            // The speed is held at 0 up to frame 59 and left as planted from the kick on.
            if (f >= 60) {
                EXPECT_EQ(ballVX, 3.0f);
            }
            if (f >= 60 && f <= 81) {
                EXPECT_EQ(k.frame, 3);
            }
            EXPECT_EQ(k.busy, f < 81 ? 1 : 0);
            if (f == 81) {
                EXPECT_EQ(k.action, KeeperAction::Ready);
            }
            // The picture returns to 0 one frame after he is ready again.
            if (f == 82) {
                EXPECT_EQ(k.frame, 0);
            }
        }
        EXPECT_EQ(keeperTouches[side], 1);
    }
}

// A punch in frame 0 turns the shot into a punch at once; ready in 19.
TEST_F(KeeperTest, PunchLasts19FramesAndLeavesALaterPlayStateAlone) {
    PlayerRecord& k = Keeper(1);
    ShotAt(1, 282.0f);
    scripted::ForceRandom({0, 1});
    Frame(1);
    EXPECT_EQ(k.action, KeeperAction::Punching);
    EXPECT_EQ(playState, PlayState::Punch);
    EXPECT_EQ(k.frame, 1);
    // Possession moves to the right goalkeeper's team 2 at once, while holderTeam stays 0.
    EXPECT_EQ(possessionTeam, 2);
    EXPECT_EQ(holderTeam, 0);
    EXPECT_EQ(kickDir, 1);
    playState = PlayState::PunchFlight;  // the ball step starts its flight
    for (int f = 1; f <= 19; ++f) {
        SCOPED_TRACE(f);
        Frame(1);
        EXPECT_EQ(playState, PlayState::PunchFlight);
        EXPECT_EQ(k.busy, f < 19 ? 1 : 0);
        EXPECT_EQ(k.action, f < 19 ? KeeperAction::Punching : KeeperAction::Ready);
    }
    EXPECT_EQ(k.actionClock, 0);
    // Landed in front of him and still open: a punch again turns it.
    k.action = KeeperAction::Punching;
    playState = PlayState::Open;
    // Called without UpdateKeeper: the punching action by itself turns an open ball into a punch,
    // though it left PunchFlight alone above.
    AnimateKeeper(k);
    EXPECT_EQ(playState, PlayState::Punch);
}

TEST_F(KeeperTest, BeatenKeeperStaysDownWithASweatIconCycleOf21Frames) {
    for (const int side : {0, 1}) {
        SCOPED_TRACE(side);
        SetUp();
        PlayerRecord& k = Keeper(side);
        // Starts on the other icon so that the reset to 0 in the first frame shows.
        k.iconFrame = 1;
        ShotAt(side, side == 0 ? 57.5f : 274.5f);
        scripted::SetRandomMode(scripted::RandomMode::Max);
        const int offset = side == 0 ? 0 : 30;
        for (int f = 1; f <= 64; ++f) {
            SCOPED_TRACE(f);
            // Runs from 1 to 21 and starts over: f = 21 gives 21, f = 22 gives 1 and f = 64 gives
            // 1 again, three full cycles and one frame more.
            const int inCycle = (f - 1) % 21 + 1;
            if (inCycle == 20)
                k.iconOffsetX = 99;  // not written at 20 and 21
            // The ball comes back into his hands' reach: he does not care.
            if (f == 30)
                ShotAt(side, side == 0 ? 30.0f : 300.0f);
            Frame(side);
            EXPECT_EQ(k.action, KeeperAction::Beaten);
            EXPECT_EQ(k.busy, 1);
            EXPECT_EQ(k.frame, 2);
            // The clock wraps to 0 within the 21st frame, so 21 is never seen from outside.
            EXPECT_EQ(k.actionClock, inCycle == 21 ? 0 : inCycle);
            EXPECT_EQ(k.iconFrame, inCycle <= 10 ? 0 : 1);
            EXPECT_EQ(k.iconOffsetX, inCycle >= 20 ? 99 : offset);
        }
        // Letting a shot through does not count as a touch.
        EXPECT_EQ(keeperTouches[side], 0);
    }
}

}  // namespace
