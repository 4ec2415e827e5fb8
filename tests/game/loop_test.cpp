/*
 * Runs the whole game through RunGame on the scripted platform and judges it by the recorded calls
 * and its return value. Input, window closing, date and clock are scripted before the run, since
 * RunGame returns only once the loop has ended. The first PumpWindowMessages separates start-up
 * from the frame passes. The tests cover the start-up order, the ways the loop can end and the
 * timing of each pass.
 */
#include "fixture.h"
#include "game/game.h"

namespace {

class FrameLoopTest : public GameTest {
protected:
    // Runs the game with the window closing after `frames` passes.
    static int RunFrames(int frames, std::vector<scripted::FrameInput> input = {}) {
        scripted::SetInputScript(std::move(input));
        // Passes count from 1 and the closing is noticed before a pass does its work, so closing
        // at frames + 1 leaves exactly that many full passes; 0 closes before the first.
        scripted::SetWindowClosedAtFrame(frames + 1);
        return RunGame();
    }

    // Cuts off the start-up, whose own Sleep calls would otherwise mix with those of the passes.
    // The first pump call is kept.
    static std::vector<scripted::Call> CallsAfterStartUp() {
        std::vector<scripted::Call> calls;
        bool started = false;
        for (const scripted::Call& call : scripted::Calls()) {
            if (call.name == "PumpWindowMessages")
                started = true;
            if (started)
                calls.push_back(call);
        }
        return calls;
    }
};

TEST_F(FrameLoopTest, StartsUpInOrderAndSeedsFromTheSecond) {
    // The last number is the second, and it has to come back as the seed in "SeedRandom 37".
    scripted::SetLocalDateTime(2026, 12, 18, 20, 14, 37);
    ASSERT_EQ(RunFrames(0), 0);
    std::vector<std::string> steps;
    for (const scripted::Call& call : scripted::Calls()) {
        if (call.name == "PumpWindowMessages")
            break;
        std::string step = call.name;
        if (!call.text.empty())
            step += " " + call.text;
        // For these calls the number matters as much as the order, so it becomes part of the step;
        // arguments of other calls are not compared.
        if (call.name == "Sleep" || call.name == "SeedRandom" || call.name == "ChangeWindowMode")
            step += " " + std::to_string(call.args.at(0));
        // Colour and clock calls are left out, so the list does not depend on how often they are
        // made.
        if (call.name != "MakeColorValue" && call.name != "GetMillisecondCount") {
            steps.push_back(step);
        }
    }
    EXPECT_EQ(steps, (std::vector<std::string>{
                         "ChangeWindowMode 0",
                         "InitLibrary",
                         "SetScreenMode",
                         "Sleep 1",
                         "GetLocalDateTime",
                         "SeedRandom 37",
                         "LoadImageToHandle CG\\sora.bmp",
                         "LoadImageTiles CG\\gimen.bmp",
                         "LoadImageToHandle CG\\goal_post.bmp",
                         "CreateSubImage",
                         "LoadImageTiles CG\\ball.bmp",
                         "LoadImageTiles CG\\kazu.bmp",
                         "CreateFontToHandle",
                         "Sleep 2",
                         "LoadSoundToHandle Sound\\GOAL_VOICE.wav",
                         "LoadSoundToHandle Sound\\YOU_WIN.wav",
                         "LoadSoundToHandle Sound\\YOU_LOSE.wav",
                         "LoadSoundToHandle Sound\\KICK_OFF.wav",
                         "SelectDrawTarget",
                         "Sleep 20",
                         "LoadImageToHandle CG\\title.bmp",
                     }));
    EXPECT_EQ(cursor, 3);
    EXPECT_EQ(scripted::CallsNamed("ShutDownLibrary").size(), 1u);
}

TEST_F(FrameLoopTest, PlatformThatCannotStartEndsWithMinusOneLoadingNothing) {
    scripted::SetInitFails(true);
    EXPECT_EQ(RunFrames(5), -1);
    EXPECT_TRUE(scripted::CallsNamed("LoadImageToHandle").empty());
    // A library that never started must not be shut down either.
    EXPECT_TRUE(scripted::CallsNamed("ShutDownLibrary").empty());
    EXPECT_TRUE(scripted::CallsNamed("PumpWindowMessages").empty());
}

TEST_F(FrameLoopTest, EscapeAtTheFirstPassEndsBeforeAnythingIsDrawn) {
    // The window would stay open for ten passes, so it is the escape key, the third input field,
    // that ends the run.
    EXPECT_EQ(RunFrames(10, {{0, false, true}}), 0);
    const auto calls = CallsAfterStartUp();
    for (const scripted::Call& call : calls) {
        EXPECT_NE(call.name, "DrawImageAt");
        EXPECT_NE(call.name, "PresentBackBuffer");
    }
    // Still in pass 1: the key is read before any drawing, and no second pass begins.
    EXPECT_EQ(scripted::CurrentFrame(), 1);
    EXPECT_EQ(scripted::CallsNamed("ShutDownLibrary").size(), 1u);
}

TEST_F(FrameLoopTest, WindowClosedBeforeTheFirstPassEndsWithZero) {
    // Closing the window is a normal end and returns 0, unlike the -1 of a failed start.
    EXPECT_EQ(RunFrames(0), 0);
    EXPECT_TRUE(scripted::CallsNamed("PresentBackBuffer").empty());
    EXPECT_EQ(scripted::CallsNamed("ShutDownLibrary").size(), 1u);
}

TEST_F(FrameLoopTest, EscapeLaterEndsThatPassBeforeItsScreenWork) {
    // Three passes without any key, then escape in the fourth.
    std::vector<scripted::FrameInput> input(3);
    input.push_back({0, false, true});
    EXPECT_EQ(RunFrames(10, input), 0);
    EXPECT_EQ(scripted::CallsNamed("PresentBackBuffer").size(), 3u);
    // The title draws six texts a pass, so 3 * 6 = 18 shows that the fourth pass drew none.
    EXPECT_EQ(scripted::CallsNamed("DrawTextDefaultFont").size(), 3u * 6u);
}

// Each pass: screen work, Sleep 2, present no sooner than 15 ms after the
// stamp, a new stamp no sooner than 17 ms, clear, Sleep 7.
TEST_F(FrameLoopTest, PacesEveryFrameOnTheMillisecondClock) {
    const struct {
        // The last case starts 256 ms before the 32-bit clock wraps, and 40 passes of at least 17
        // ms run well past that.
        uint32_t startClock;
        uint32_t msPerRead;
    } cases[] = {{0, 1}, {0, 3}, {0xFFFFFF00u, 1}};  // the last wraps the clock
    for (const auto& c : cases) {
        // The run before has used up its clock, calls and window closing, so each case starts
        // over; the clock is set after the reset, which would otherwise undo it.
        replay::ResetProgram();
        scripted::SetClock(c.startClock);
        scripted::SetMsPerRead(c.msPerRead);
        ASSERT_EQ(RunFrames(40), 0);
        std::vector<uint32_t> presents, clears;
        std::vector<std::string> order;
        for (const scripted::Call& call : CallsAfterStartUp()) {
            if (call.name == "PresentBackBuffer")
                presents.push_back(call.time);
            if (call.name == "ClearDrawTarget")
                clears.push_back(call.time);
            if (call.name == "Sleep" || call.name == "PresentBackBuffer" ||
                call.name == "ClearDrawTarget") {
                order.push_back(call.name +
                                (call.name == "Sleep" ? std::to_string(call.args.at(0)) : ""));
            }
        }
        ASSERT_EQ(presents.size(), 40u);
        ASSERT_EQ(clears.size(), 40u);
        // Starts at 1 because each check needs the stamp before it. The unsigned difference holds
        // across the wrap: 0x0000000B - 0xFFFFFFFA is 17.
        for (size_t i = 1; i < clears.size(); ++i) {
            // The stamp is read just before the clear.
            EXPECT_GE(clears[i] - clears[i - 1], 17u);
            EXPECT_GE(presents[i] - clears[i - 1], 15u);
            // Waiting must not overshoot by much: at 1 ms a read the limit is 17 + 2 + 10 = 29 ms,
            // at 3 ms it is 33.
            EXPECT_LE(clears[i] - clears[i - 1], 17u + 2u * c.msPerRead + 10u);
        }
        // Each pass leaves four entries, so the list is checked in groups of four.
        for (size_t i = 0; i + 4 <= order.size(); i += 4) {
            EXPECT_EQ(order[i], "Sleep2");
            EXPECT_EQ(order[i + 1], "PresentBackBuffer");
            EXPECT_EQ(order[i + 2], "ClearDrawTarget");
            EXPECT_EQ(order[i + 3], "Sleep7");
        }
    }
}

}  // namespace
