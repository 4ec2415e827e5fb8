#include "game/title.h"

#include "fixture.h"
#include "game/tables.h"

namespace {

class TitleTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        FakeHandles();
        cursor = level;  // as start-up leaves it: EASY
    }

    // One title frame with these pad bits held.
    static void Frame(int pad) {
        scripted::ClearCalls();
        scripted::SetInput({pad, false, false});
        UpdateTitle();
    }
};

constexpr int kZ = kPadButton1;

struct HeldKey {
    const char* name;
    int bits;
};

class TitleHeldKeyTest : public TitleTest, public ::testing::WithParamInterface<HeldKey> {};

// Any key of the pad set but left and Z moves the cursor on, once every
// 20 frames, and never past SUPER.
TEST_P(TitleHeldKeyTest, MovesOnOnceEveryTwentyFramesUpToSuper) {
    std::vector<int> cursorAfter;
    for (int frame = 1; frame <= 100; ++frame) {
        Frame(GetParam().bits);
        cursorAfter.push_back(cursor);
    }
    EXPECT_EQ(cursorAfter[0], 4);   // the first frame that sees the key
    EXPECT_EQ(cursorAfter[18], 4);  // frame 19: still in the delay
    EXPECT_EQ(cursorAfter[19], 4);  // frame 20: the delay ends, no move yet
    EXPECT_EQ(cursorAfter[20], 5);  // frame 21
    EXPECT_EQ(cursorAfter[40], 6);  // frame 41
    EXPECT_EQ(cursorAfter[60], 7);  // frame 61
    EXPECT_EQ(cursorAfter[99], 7);  // no wrap
    EXPECT_EQ(level, 3);            // only Z sets the level
}

INSTANTIATE_TEST_SUITE_P(Keys, TitleHeldKeyTest,
                         ::testing::Values(HeldKey{"Right", kPadRight}, HeldKey{"Down", kPadDown},
                                           HeldKey{"Up", kPadUp}, HeldKey{"X", kPadButton2},
                                           HeldKey{"Space", 0x2000},
                                           HeldKey{"JoypadButton4", 0x10 << 4}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(TitleTest, LeftMovesBackToTrainingOneAndStopsThere) {
    std::vector<int> cursorAfter;
    for (int frame = 1; frame <= 80; ++frame) {
        Frame(kPadLeft);
        cursorAfter.push_back(cursor);
    }
    EXPECT_EQ(cursorAfter[0], 2);
    EXPECT_EQ(cursorAfter[20], 1);
    EXPECT_EQ(cursorAfter[40], 0);
    EXPECT_EQ(cursorAfter[79], 0);
}

TEST_F(TitleTest, LeftWinsOverRight) {
    Frame(kPadLeft | kPadRight);
    EXPECT_EQ(cursor, 2);
    EXPECT_EQ(titleStep, TitleStep::MovedLeft);
}

TEST_F(TitleTest, LevelNameShowsTheCursorFromTheStartOfTheFrame) {
    Frame(kPadRight);
    EXPECT_TRUE(Drew("EASY"));
    EXPECT_FALSE(Drew("NORMAL"));
    Frame(0);
    EXPECT_TRUE(Drew("NORMAL"));
}

TEST_F(TitleTest, ZWithADirectionStartsAtTheCursorsLevelWithoutMoving) {
    cursor = 5;
    Frame(kZ | kPadLeft);
    EXPECT_EQ(level, 5);
    EXPECT_EQ(cursor, 5);
    EXPECT_EQ(titleStep, TitleStep::StartAccepted);
    EXPECT_EQ(uiCounter, 1);
    EXPECT_EQ(Sounds(), std::vector<long long>{kickOffSound});
}

TEST_F(TitleTest, ZInTheRepeatDelayIsTakenWhenTheDelayEnds) {
    Frame(kPadRight);  // the move: cursor 4
    for (int frame = 2; frame <= 20; ++frame) {
        Frame(kZ);
        ASSERT_EQ(titleStep, frame < 20 ? TitleStep::MovedRight : TitleStep::Waiting)
            << "frame " << frame;
    }
    EXPECT_EQ(uiCounter, 0);
    Frame(kZ);  // frame 21: the first frame waiting again
    EXPECT_EQ(titleStep, TitleStep::StartAccepted);
    EXPECT_EQ(level, 4);
}

TEST_F(TitleTest, AfterZTheStartTextBlinksTheVoicePlaysOnceAndFrameFiftyHandsOver) {
    Frame(kZ);  // frame 1
    std::string shown = Drew("START(Z KEY)") ? "#" : ".";
    std::vector<long long> sounds = Sounds();
    for (int frame = 2; frame <= 49; ++frame) {
        Frame(kZ | kPadRight);  // keys are no longer taken
        shown += Drew("START(Z KEY)") ? "#" : ".";
        for (long long s : Sounds()) sounds.push_back(s);
        ASSERT_EQ(screenMode, ScreenMode::Title);
        ASSERT_EQ(cursor, 3);
    }
    // Frame 1 reads uiCounter 0; frame n reads n - 1.
    EXPECT_EQ(shown, "#####.....#####.....#####.....#####.....#####....");
    EXPECT_EQ(sounds, std::vector<long long>{kickOffSound});

    keeperTouches[0] = keeperTouches[1] = 3;
    missingPlayers = 1;
    Frame(0);  // frame 50
    const auto fills = scripted::CallsNamed("DrawRectangle");
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].args, (std::vector<long long>{0, 0, 320, 240, colorBlack, 1}));
    EXPECT_EQ(scripted::Calls().back().name, "DrawRectangle");  // over everything
    EXPECT_EQ(screenMode, ScreenMode::MatchStart);
    EXPECT_EQ(uiCounter, 0);
    EXPECT_EQ(musicState, 1);
    EXPECT_EQ(keeperTouches[0], 0);
    EXPECT_EQ(keeperTouches[1], 0);
    EXPECT_EQ(missingPlayers, 0);
    EXPECT_EQ(level, 3);
}

TEST_F(TitleTest, FirstFrameAfterAMatchStopsTheMusic) {
    musicState = 2;
    Frame(0);
    EXPECT_EQ(scripted::CallsNamed("StopMusicFile").size(), 1u);
    EXPECT_EQ(musicState, 3);
    Frame(0);
    EXPECT_TRUE(scripted::CallsNamed("StopMusicFile").empty());
}

TEST_F(TitleTest, DrawsPictureAndTextsInPlace) {
    Frame(0);
    std::vector<std::string> drawn;
    for (const scripted::Call& call : scripted::Calls()) {
        if (call.name == "DrawImageAt" || call.name == "DrawTextDefaultFont") {
            drawn.push_back(call.name + " " + std::to_string(call.args[0]) + "," +
                            std::to_string(call.args[1]) + " " + call.text);
        }
    }
    EXPECT_EQ(drawn, (std::vector<std::string>{
                         "DrawImageAt 0,0 ",
                         "DrawTextDefaultFont 100,140 START(Z KEY)",
                         "DrawTextDefaultFont 100,170 EASY",
                         "DrawTextDefaultFont 190,170 (\x81\xa9\x81\xa8)",
                         "DrawTextDefaultFont 100,200 END(ESC)",
                         "DrawTextDefaultFont 240,100 Ver1.01",
                         "DrawTextDefaultFont 239,99 Ver1.01",
                     }));
    // The dark copy of the version lies over the blue one.
    const auto texts = scripted::CallsNamed("DrawTextDefaultFont");
    EXPECT_EQ(texts[4].args[2], colorBlue);
    EXPECT_EQ(texts[5].args[2], colorBlack);
}

// After a match the pause debounce may have left the counter anywhere; it
// decides whether the start text stands shown or hidden until Z.
TEST_F(TitleTest, CounterLeftByAMatchHoldsTheStartTextSteady) {
    const struct {
        int counter;
        bool shown;
    } cases[] = {{0, true}, {4, true}, {5, false}, {19, false}, {20, true}};
    for (const auto& c : cases) {
        uiCounter = c.counter;
        Frame(0);
        Frame(0);
        EXPECT_EQ(Drew("START(Z KEY)"), c.shown) << c.counter;
        EXPECT_EQ(uiCounter, c.counter);
    }
}

}  // namespace
