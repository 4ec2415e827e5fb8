// Frame pacing on the scripted clock: the intervals between presents, and
// the line the log gets at shutdown.
#include "platform/core/frame_pacing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/run_log.h"
#include "platform/platform.h"
#include "platform/scripted/scripted.h"

namespace {

class FramePacing : public ::testing::Test {
protected:
    void SetUp() override {
        scripted::Reset();
        core::SetLogObserver([this](const std::string& line) { lines_.push_back(line); });
    }
    void TearDown() override {
        core::SetLogObserver(nullptr);
        scripted::Reset();
    }
    // The pacing line of a run that shows a frame at each of these times.
    std::string RunShowingAt(const std::vector<uint32_t>& times) {
        EXPECT_EQ(InitLibrary(), 0);
        for (uint32_t t : times) {
            scripted::SetClock(t);
            PresentBackBuffer();
        }
        lines_.clear();
        ShutDownLibrary();
        for (const std::string& line : lines_) {
            if (line.rfind("Frame pacing: ", 0) == 0) {
                return line;
            }
        }
        return "no pacing line";
    }

    std::vector<std::string> lines_;
};

TEST_F(FramePacing, TheLogGivesCountMedianLongestAndHowManyOver20Ms) {
    struct Case {
        const char* what;
        std::vector<uint32_t> times;
        const char* line;
    };
    const Case cases[] = {
        {"no frame", {}, "Frame pacing: 0 frames shown, no interval to measure"},
        {"one frame", {500}, "Frame pacing: 1 frame shown, no interval to measure"},
        {"steady 17 ms with one stutter", {0, 17, 34, 51, 80, 97, 114},
         "Frame pacing: 7 frames shown, 6 intervals: median 17.0 ms, longest 29.0 ms, 1 over 20 ms"},
        {"20 ms is not over, 21 is", {0, 20, 40, 61},
         "Frame pacing: 4 frames shown, 3 intervals: median 20.0 ms, longest 21.0 ms, 1 over 20 ms"},
        {"an even count takes the lower middle", {0, 10, 40},
         "Frame pacing: 3 frames shown, 2 intervals: median 10.0 ms, longest 30.0 ms, 1 over 20 ms"},
        {"two frames at once", {100, 100},
         "Frame pacing: 2 frames shown, 1 interval: median 0.0 ms, longest 0.0 ms, 0 over 20 ms"},
        {"a freeze of three seconds", {0, 17, 3017, 3034},
         "Frame pacing: 4 frames shown, 3 intervals: median 17.0 ms, longest 3000.0 ms, 1 over 20 ms"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(RunShowingAt(c.times), c.line);
    }
}

// A long run (17 minutes of play) keeps its figures in the same small histogram.
TEST_F(FramePacing, ALongRunIsMeasuredWhole) {
    ASSERT_EQ(InitLibrary(), 0);
    scripted::SetRecording(false);
    uint32_t t = 0;
    for (int frame = 0; frame < 60000; ++frame) {
        t += frame % 100 == 99 ? 34 : 17;  // a dropped frame in every hundred
        scripted::SetClock(t);
        PresentBackBuffer();
    }
    core::FramePacingFigures f = core::FramePacing();
    EXPECT_EQ(f.frames, 60000);
    EXPECT_EQ(f.intervals, 59999);
    EXPECT_EQ(f.medianMs, 17.0);
    EXPECT_EQ(f.longestMs, 34.0);
    EXPECT_EQ(f.over20Ms, 600);
}

// Steps of 0.1 ms; a pause (the window away) is not an interval of play;
// a new start begins a new count.
TEST_F(FramePacing, TenthsOfAMillisecondPausesAndANewRun) {
    core::ResetFramePacing();
    for (uint64_t us : {0u, 16670u, 33340u, 50010u}) {
        core::NoteFrameShown(us);
    }
    core::NoteFramePause();
    core::NoteFrameShown(9000000);
    core::NoteFrameShown(9016670);
    core::FramePacingFigures f = core::FramePacing();
    EXPECT_EQ(f.frames, 6);
    EXPECT_EQ(f.intervals, 4);
    EXPECT_DOUBLE_EQ(f.medianMs, 16.6);
    EXPECT_DOUBLE_EQ(f.longestMs, 16.67);
    EXPECT_EQ(f.over20Ms, 0);
    ASSERT_EQ(InitLibrary(), 0);
    EXPECT_EQ(core::FramePacing().frames, 0);
}

}  // namespace
