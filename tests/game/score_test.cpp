#include "game/score.h"

#include "fixture.h"
#include "game/kickoff.h"
#include "game/match.h"

namespace {

class ScoreTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        FakeHandles();
    }

    // The digit draws as "x:tile".
    static std::vector<std::string> Digits() {
        std::vector<std::string> digits;
        for (const scripted::Call& call : scripted::CallsNamed("DrawImageAt")) {
            EXPECT_EQ(call.args.at(1), 5);
            EXPECT_EQ(call.args.at(3), 1);
            digits.push_back(std::to_string(call.args[0]) + ":" +
                             std::to_string(call.args[2] - 300));
        }
        return digits;
    }
};

struct ScoreCase {
    int humanOnesIn, humanTensIn, humanShown, cpuOnesIn, cpuTensIn, cpuShown;
    std::vector<std::string> drawn;  // "x:tile" in drawing order
    int humanScoreOut, cpuScoreOut, humanLeadOut, cpuLeadOut;
};

TEST_F(ScoreTest, CarriesDecidesTheLeaderAndPlacesTheDigits) {
    const ScoreCase cases[] = {
        {0, 0, 0, 0, 0, 0, {"16:0", "48:0", "32:20"}, 0, 0, 0, 0},
        {1, 0, 0, 0, 0, 0, {"16:11", "48:0", "32:20"}, 1, 0, 10, 0},
        {1, 0, 0, 1, 0, 0, {"16:1", "48:1", "32:20"}, 1, 1, 0, 0},
        {1, 0, 0, 2, 0, 0, {"16:1", "48:12", "32:20"}, 1, 2, 0, 10},
        // A goal brings the units to 10: shown at once as 10.
        {10, 0, 0, 3, 0, 0, {"0:11", "16:10", "48:3", "32:20"}, 10, 3, 10, 0},
        {2, 0, 0, 10, 0, 0, {"16:2", "48:11", "64:10", "32:20"}, 2, 10, 0, 10},
        {10, 1, 1, 10, 1, 1, {"0:2", "16:0", "48:2", "64:0", "32:20"}, 20, 20, 0, 0},
        {4, 1, 1, 9, 0, 0, {"0:11", "16:14", "48:9", "32:20"}, 14, 9, 10, 0},
    };
    for (const ScoreCase& c : cases) {
        humanOnes = c.humanOnesIn;
        humanTens = c.humanTensIn;
        humanTensShown = c.humanShown;
        cpuOnes = c.cpuOnesIn;
        cpuTens = c.cpuTensIn;
        cpuTensShown = c.cpuShown;
        scripted::ClearCalls();
        DrawScore();
        EXPECT_EQ(Digits(), c.drawn) << c.humanScoreOut << "-" << c.cpuScoreOut;
        EXPECT_EQ(humanScore, c.humanScoreOut);
        EXPECT_EQ(cpuScore, c.cpuScoreOut);
        EXPECT_EQ(humanLead, c.humanLeadOut);
        EXPECT_EQ(cpuLead, c.cpuLeadOut);
        EXPECT_LE(humanOnes, 9);
        EXPECT_LE(cpuOnes, 9);
    }
}

TEST_F(ScoreTest, ADigitBeyondThePicturesDrawsNothing) {
    humanTens = 12;  // beyond any match's reach
    humanTensShown = 1;
    humanOnes = 3;
    DrawScore();
    const auto draws = scripted::CallsNamed("DrawImageAt");
    ASSERT_FALSE(draws.empty());
    EXPECT_EQ(draws[0].args[2], -1);  // tile 22: no such picture
}

TEST_F(ScoreTest, ClockTextShowsWholeHundredsWhileTimeRemains) {
    const struct {
        int clock;
        const char* text;  // nullptr: no clock text
    } cases[] = {{9000, " Time 90"}, {8999, " Time 89"}, {199, " Time 1"}, {100, " Time 1"},
                 {99, " Time 0"},    {1, " Time 0"},     {0, nullptr},     {-50, nullptr}};
    for (const auto& c : cases) {
        matchClock = c.clock;
        matchPhase = MatchPhase::Playing;
        scripted::ClearCalls();
        DrawClockAndResult();
        const auto formatted = scripted::CallsNamed("DrawFormattedText");
        if (c.text == nullptr) {
            EXPECT_TRUE(formatted.empty()) << c.clock;
        } else {
            ASSERT_EQ(formatted.size(), 1u) << c.clock;
            EXPECT_EQ(formatted[0].text, c.text);
            EXPECT_EQ(formatted[0].args, (std::vector<long long>{220, 10, colorWhite}));
        }
    }
}

// Whole end games, the play driven through the state directly: the clock
// is running and the score is what the case says.
class EndOfMatchTest : public ScoreTest {
protected:
    void StartAt(int clock, int human, int cpu) {
        musicState = 1;
        screenMode = ScreenMode::MatchStart;
        StartMatch();
        UpdateMatch();  // the kick-off frame
        clockRunning = 1;
        matchClock = clock;
        humanOnes = human;
        cpuOnes = cpu;
    }

    // Runs match frames until the title returns or `limit` frames pass;
    // gives the frames run.
    int RunUntilTitle(int limit) {
        int frames = 0;
        sounds.clear();
        while (screenMode == ScreenMode::Match && frames < limit) {
            scripted::ClearCalls();
            UpdateMatch();
            ++frames;
            for (long long s : Sounds()) sounds.push_back(s);
            if (Drew(" YOU WIN!! ") || Drew(" YOU LOSE "))
                ++resultFrames;
            if (Drew("\x83\x54\x83\x68\x83\x93\x83\x66\x83\x58"))
                ++suddenDeathFrames;
        }
        return frames;
    }

    std::vector<long long> sounds;
    int resultFrames = 0;
    int suddenDeathFrames = 0;
};

TEST_F(EndOfMatchTest, AWinShowsFromTimeUpPlaysOnceAndReturnsAfter200Frames) {
    StartAt(105, 2, 1);
    const int frames = RunUntilTitle(1000);
    // Frames 1-6 take the clock to 99; the result shows from that frame.
    EXPECT_EQ(frames, 5 + 200);
    EXPECT_EQ(resultFrames, 200);
    EXPECT_EQ(sounds, std::vector<long long>{winSound});
    EXPECT_EQ(matchClock, 99);  // the clock stood once the match was over
    EXPECT_EQ(screenMode, ScreenMode::Title);
    EXPECT_EQ(titleStep, TitleStep::Waiting);
    EXPECT_EQ(freeze, 2);
    EXPECT_EQ(resultClock, 200);
    EXPECT_EQ(suddenDeathFrames, 0);
}

TEST_F(EndOfMatchTest, ALossShowsTheLoseCallInItsColour) {
    StartAt(100, 0, 1);
    RunUntilTitle(1000);
    EXPECT_EQ(sounds, std::vector<long long>{loseSound});
    EXPECT_EQ(resultFrames, 200);
    // The last result frame's calls: the lose call in its dark red, where
    // the win call stands.
    const auto banner = scripted::CallsNamed("DrawTextWithFont");
    ASSERT_EQ(banner.size(), 1u);
    EXPECT_EQ(banner[0].text, " YOU LOSE ");
    EXPECT_EQ(banner[0].args,
              (std::vector<long long>{30, 80, MakeColorValue(180, 0, 0), bannerFont, 0, 0}));
}

TEST_F(EndOfMatchTest, TheResultFrameDrawsARedZeroAndTheBanner) {
    StartAt(99, 1, 0);
    scripted::ClearCalls();
    UpdateMatch();
    const auto formatted = scripted::CallsNamed("DrawFormattedText");
    // The clock reaches 98 in this frame: its text still shows, then the
    // result's red 0 where it stood.
    ASSERT_EQ(formatted.size(), 3u);
    EXPECT_EQ(formatted[0].text, "P:0");
    EXPECT_EQ(formatted[1].text, " Time 0");
    EXPECT_EQ(formatted[2].text, "0");
    EXPECT_EQ(formatted[2].args, (std::vector<long long>{240, 10, colorRed}));
    const auto banner = scripted::CallsNamed("DrawTextWithFont");
    ASSERT_EQ(banner.size(), 1u);
    EXPECT_EQ(banner[0].text, " YOU WIN!! ");
    EXPECT_EQ(banner[0].args[0], 30);
    EXPECT_EQ(banner[0].args[1], 80);
    EXPECT_EQ(banner[0].args[2], MakeColorValue(255, 255, 255));
}

TEST_F(EndOfMatchTest, ALevelScoreGoesToSuddenDeathAndTheClockStopsAtMinus100) {
    StartAt(150, 1, 1);
    const int frames = RunUntilTitle(600);
    EXPECT_EQ(frames, 600);
    EXPECT_EQ(screenMode, ScreenMode::Match);
    EXPECT_EQ(matchClock, -100);
    EXPECT_NE(matchPhase, MatchPhase::Over);
    EXPECT_EQ(resultFrames, 0);
    // From the frame that takes the clock to 99 on.
    EXPECT_EQ(suddenDeathFrames, 600 - 50);
    EXPECT_TRUE(sounds.empty());

    // The deciding goal in sudden death ends the match at once.
    cpuOnes = 2;
    RunUntilTitle(1000);
    EXPECT_EQ(sounds, std::vector<long long>{loseSound});
    EXPECT_EQ(resultFrames, 200);
}

TEST_F(EndOfMatchTest, SuddenDeathTextSharesThePlaceWithTheClockUntilZero) {
    StartAt(3, 0, 0);
    scripted::ClearCalls();
    UpdateMatch();  // the clock goes to 2
    EXPECT_TRUE(Drew(" Time 0"));
    EXPECT_TRUE(Drew("\x83\x54\x83\x68\x83\x93\x83\x66\x83\x58"));
    RunUntilTitle(2);  // 1, then 0
    scripted::ClearCalls();
    UpdateMatch();
    EXPECT_FALSE(Drew(" Time 0"));
    EXPECT_TRUE(Drew("\x83\x54\x83\x68\x83\x93\x83\x66\x83\x58"));
}

TEST_F(EndOfMatchTest, ResultWaitsForTheGoalBannerToComeDown) {
    StartAt(99, 1, 0);
    banner = 2;
    RunUntilTitle(50);
    EXPECT_EQ(resultFrames, 0);
    EXPECT_EQ(suddenDeathFrames, 50);
    banner = 0;
    RunUntilTitle(1000);
    EXPECT_EQ(resultFrames, 200);
}

TEST_F(EndOfMatchTest, PausingDuringTheResultStillReturnsAfter200Frames) {
    StartAt(99, 1, 0);
    RunUntilTitle(10);
    scripted::SetInput({0, true, false});  // Return: pause
    RunUntilTitle(1);
    scripted::SetInput({});
    ASSERT_EQ(paused, 1);
    RunUntilTitle(1000);
    EXPECT_EQ(resultFrames, 200);
    EXPECT_EQ(screenMode, ScreenMode::Title);
    EXPECT_EQ(paused, 1);  // the next match begins paused
}

}  // namespace
