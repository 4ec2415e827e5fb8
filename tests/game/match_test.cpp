/*
 * Plays match frames through StartMatch and UpdateMatch and reads the result from the recorded
 * draw calls and the match globals. Made-up picture handles let a draw call be traced to a player,
 * the ball or a goalkeeper. Start prepares a match, and the first Frame after it carries out the
 * kick-off, so tests that plant a holder or a play state run one frame first. Frame clears the
 * recorded calls before it updates, which means the helpers see a single frame.
 */
#include "game/match.h"

#include "fixture.h"

namespace {

class MatchTest : public GameTest {
protected:
    // Needed after the base reset, so that the tests begin with known handles in every picture
    // array.
    void SetUp() override {
        GameTest::SetUp();
        FakeHandles();
    }

    void Start(int atLevel) {
        level = atLevel;
        musicState = 1;
        screenMode = ScreenMode::MatchStart;
        StartMatch();
        FakeHandles();  // over whatever the match start loaded
    }

    static void Frame(bool returnKey = false) {
        // Dropping the calls of the frame before is what lets the helpers report on this frame
        // alone.
        scripted::ClearCalls();
        scripted::SetInput({0, returnKey, false});
        UpdateMatch();
    }

    // The body pictures drawn this frame, in order, as player indices.
    static std::vector<int> BodiesDrawn() {
        std::vector<int> bodies;
        for (const scripted::Call& call : scripted::Calls()) {
            // Handles from 400 belong to the player pictures; the name check comes first because
            // other calls may have fewer arguments.
            if ((call.name == "DrawImageAt" || call.name == "DrawImageMirrored") &&
                call.args[2] >= 400 && call.args[2] < 424) {
                // Field players are told apart by their x.
                for (int i = 0; i < 8; ++i) {
                    // Compares the truncated x, so two players at the same x would both be listed
                    // for each picture. The tests rely on the players standing apart.
                    if (static_cast<int>(players[i].x) == call.args[0])
                        bodies.push_back(i);
                }
            }
        }
        return bodies;
    }

    // Indices into the frame's calls: first ball draw and the keepers'.
    static std::vector<std::string> BallAndKeeperOrder() {
        std::vector<std::string> order;
        for (const scripted::Call& call : scripted::Calls()) {
            // A call this short has no third argument to read a handle from.
            if (call.args.size() < 3)
                continue;
            const long long h = call.args[2];
            if (h == 200 || h == 201)
                order.push_back("ball");
            if (h >= 600 && h < 608)
                order.push_back("keeper");
        }
        return order;
    }
};

TEST_F(MatchTest, StartPlaysTheMusicLoopedOnceAndResetsScoreAndClock) {
    // Leftovers of an earlier match; each must be gone after the start.
    humanOnes = 3;
    cpuTens = 1;
    cpuTensShown = 1;
    resultClock = 150;
    freeze = 2;
    Start(4);
    const auto music = scripted::CallsNamed("PlayMusicFile");
    ASSERT_EQ(music.size(), 1u);
    EXPECT_EQ(music[0].text, "s_music.mid");
    EXPECT_EQ(music[0].args, std::vector<long long>{3});
    EXPECT_EQ(musicState, 2);
    EXPECT_EQ(screenMode, ScreenMode::Match);
    EXPECT_EQ(matchPhase, MatchPhase::NeedsKickOff);
    // The clock counts hundredths of the shown time: 9000 is drawn as 90.
    EXPECT_EQ(matchClock, 9000);
    EXPECT_EQ(humanOnes + cpuTens + cpuTensShown + resultClock + freeze, 0);
    EXPECT_EQ(missingPlayers, 0);
}

TEST_F(MatchTest, PlayerPicturesAreLoadedByTheFirstMatchAndKept) {
    // Puts the handles back to -1, undoing the made-up ones from SetUp, so that the match start
    // has something to load.
    ResetResources();
    EXPECT_EQ(playerImages[0], -1);
    Start(3);
    const auto first = scripted::CallsNamed("LoadImageTiles");
    ASSERT_EQ(first.size(), 4u);
    EXPECT_EQ(first[0].text, "CG\\sen_syu.bmp");
    EXPECT_EQ(first[1].text, "CG\\kao.bmp");
    EXPECT_EQ(first[2].text, "CG\\keeper.bmp");
    EXPECT_EQ(first[3].text, "CG\\ase.bmp");
    scripted::ClearCalls();
    // The handles are no longer -1 now, so nothing may be loaded again.
    Start(3);
    EXPECT_TRUE(scripted::CallsNamed("LoadImageTiles").empty());
}

TEST_F(MatchTest, KickOffFrameDrawsEveryoneInOrderWithTheClockStanding) {
    Start(3);
    Frame();
    EXPECT_EQ(matchPhase, MatchPhase::Playing);
    EXPECT_EQ(BodiesDrawn(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(matchClock, 9000);  // nobody has touched the ball
    EXPECT_EQ(Texts(), (std::vector<std::string>{"P:0", " Time 90"}));
    // Goals: the right one as it is, the left one mirrored.
    bool right = false, left = false;
    // Looks through all draws and remembers a hit, as the goals may come at any place in the
    // frame. The x values are the goal positions a kick-off sets, 704 and -480.
    for (const scripted::Call& call : scripted::Calls()) {
        if (call.args.size() >= 3 && call.args[2] == goalImage && call.args[1] == 134) {
            right = right || (call.name == "DrawImageAt" && call.args[0] == 704);
            left = left || (call.name == "DrawImageMirrored" && call.args[0] == -480);
        }
    }
    EXPECT_TRUE(right);
    EXPECT_TRUE(left);
}

TEST_F(MatchTest, TrainingLevelsPlayWithoutTheLastComputerPlayer) {
    players[7].x = 999.0f;  // left over from no match: he must stay off
    for (int trainingLevel : {0, 1}) {
        // Set wrong on purpose for these levels, so the 1 below has to come from the game.
        missingPlayers = 0;
        Start(trainingLevel);
        Frame();
        EXPECT_EQ(missingPlayers, 1);
        EXPECT_EQ(BodiesDrawn(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
    }
}

TEST_F(MatchTest, TheHolderIsDrawnLast) {
    Start(3);
    // The kick-off in this frame clears the holder, so he can be set only afterwards.
    Frame();
    ballHolder = 2;
    Frame();
    EXPECT_EQ(BodiesDrawn(), (std::vector<int>{0, 1, 3, 4, 5, 6, 7, 2}));
}

TEST_F(MatchTest, BallLiesUnderTheKeepersWhileTheyHaveIt) {
    Start(3);
    Frame();
    const struct {
        int state;
        std::vector<std::string> order;
    } cases[] = {
        {PlayState::Open, {"keeper", "keeper", "ball"}},
        {PlayState::ShotFlight, {"keeper", "keeper", "ball"}},
        {PlayState::AfterGoal, {"keeper", "keeper", "ball"}},
        {PlayState::PassFlight, {"keeper", "keeper", "ball"}},
        {PlayState::Punch, {"ball", "keeper", "keeper"}},
        {PlayState::KeeperHolds, {"ball", "keeper", "keeper"}},
        {PlayState::PuntFlight, {"ball", "keeper", "keeper"}},
    };
    for (const auto& c : cases) {
        // Set again for each case, since a frame may move the play on. What is drawn first lies
        // underneath.
        playState = c.state;
        Frame();
        EXPECT_EQ(BallAndKeeperOrder(), c.order) << c.state;
    }
}

TEST_F(MatchTest, ReturnTogglesThePauseAndIsIgnoredForTheNext19Frames) {
    Start(3);
    Frame();
    std::string pausedFrames;
    // Held: toggles in frames 1, 21 and 41.
    for (int frame = 1; frame <= 50; ++frame) {
        Frame(true);
        // One letter a frame, so a failure shows at a glance where the pause changed.
        pausedFrames += paused != 0 ? "P" : "-";
    }
    // Toggles in frames 1, 21 and 41 give 20 paused, 20 running and 10 paused frames.
    EXPECT_EQ(pausedFrames, std::string(20, 'P') + std::string(20, '-') + std::string(10, 'P'));

    // A press within 19 frames of the toggle is ignored; in the 20th it counts.
    for (int frame = 0; frame < 30; ++frame) Frame();
    ASSERT_EQ(pauseKeyLatch, 0);
    Frame(true);  // resumes
    EXPECT_EQ(paused, 0);
    // Eighteen frames with a single press in the tenth, which has to be lost and not saved up for
    // later.
    for (int frame = 1; frame <= 18; ++frame) Frame(frame == 10);
    EXPECT_EQ(paused, 0);
    Frame(true);  // the 19th frame after the toggle: still latched
    EXPECT_EQ(paused, 0);
    Frame(true);  // the 20th
    EXPECT_EQ(paused, 1);
}

TEST_F(MatchTest, WhilePausedTheClockStandsButEverythingIsDrawnAndKickOffStillRuns) {
    Start(3);
    Frame(true);  // the kick-off frame, paused at once
    EXPECT_EQ(paused, 1);
    EXPECT_EQ(matchPhase, MatchPhase::Playing);
    // Clock and scrolling are both set going by hand, so that the pause is what keeps them still.
    clockRunning = 1;
    groundOffset = -640.0f;
    scrollDelta = 4.0f;
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_EQ(matchClock, 9000);
    EXPECT_EQ(groundOffset, -640.0f);
    EXPECT_EQ(BodiesDrawn().size(), 8u);

    // Asks for another kick-off while still paused; it must run and clear the banner, the touches
    // and the clock flag.
    matchPhase = MatchPhase::NeedsKickOff;
    banner = 2;
    keeperTouches[1] = 2;
    Frame();
    EXPECT_EQ(matchPhase, MatchPhase::Playing);
    EXPECT_EQ(banner, 0);
    EXPECT_EQ(keeperTouches[1], 0);
    EXPECT_EQ(clockRunning, 0);
}

TEST_F(MatchTest, GoalBannerIsDrawnLastInDarkRed) {
    Start(3);
    Frame();
    banner = 2;
    Frame();
    // Being the last call puts the banner on top of everything else in the frame.
    const scripted::Call& last = scripted::Calls().back();
    EXPECT_EQ(last.name, "DrawTextWithFont");
    EXPECT_EQ(last.text, " GOAL!! ");
    EXPECT_EQ(last.args[0], 80);
    EXPECT_EQ(last.args[1], 80);
    EXPECT_EQ(last.args[2], MakeColorValue(180, 0, 0));
}

}  // namespace
