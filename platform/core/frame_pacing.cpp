/*
 * Measures the time between shown frames and sums it up as a median, a maximum and a count of slow
 * ones. NoteFrameShown files each interval in a histogram of 100-microsecond steps, so memory
 * stays fixed however long the run; the figures are worked out only on request. All calls share
 * one Pacing without a lock, so they must not overlap between threads.
 */
#include "platform/core/frame_pacing.h"

#include <array>
#include <cinttypes>
#include <cstdio>

namespace core {
namespace {

constexpr uint64_t kStepMicroseconds = 100;
constexpr size_t kSteps = 10000;  // one second; longer intervals share the last step
constexpr uint64_t kOver = 20000;

struct Pacing {
    std::array<int64_t, kSteps + 1> histogram{};
    int64_t frames = 0;
    int64_t intervals = 0;
    int64_t over = 0;
    uint64_t longest = 0;
    uint64_t last = 0;
    bool measuring = false;  // whether `last` is a frame whose interval counts
};

Pacing& P() {
    static Pacing pacing;
    return pacing;
}

}  // namespace

void NoteFrameShown(uint64_t microseconds) {
    Pacing& p = P();
    ++p.frames;
    if (p.measuring) {
        // Times must not run backwards: the unsigned difference would wrap to a huge interval.
        const uint64_t interval = microseconds - p.last;
        const uint64_t step = interval / kStepMicroseconds;
        // 16683 microseconds go to step 166; one second or more goes to the extra slot at kSteps.
        ++p.histogram[step < kSteps ? step : kSteps];
        ++p.intervals;
        p.over += interval > kOver ? 1 : 0;
        p.longest = interval > p.longest ? interval : p.longest;
    }
    p.last = microseconds;
    p.measuring = true;
}

// The next frame is counted but only restarts the measuring: ten frames with one pause between
// them give eight intervals.
void NoteFramePause() {
    P().measuring = false;
}

FramePacingFigures FramePacing() {
    const Pacing& p = P();
    FramePacingFigures f;
    f.frames = p.frames;
    f.intervals = p.intervals;
    f.over20Ms = p.over;
    f.longestMs = static_cast<double>(p.longest) / 1000.0;
    if (p.intervals > 0) {
        // Counted from 0: of four intervals this is place 1, the second shortest.
        const int64_t middle = (p.intervals - 1) / 2;  // the lower median's place
        int64_t seen = 0;
        for (size_t step = 0; step <= kSteps; ++step) {
            seen += p.histogram[step];
            if (seen > middle) {
                // The lower edge of the step, so 16683 microseconds read as 16.6 ms, and a median
                // in the last slot reads as 1000.0.
                f.medianMs = static_cast<double>(step * kStepMicroseconds) / 1000.0;
                break;
            }
        }
    }
    return f;
}

std::string FramePacingLine() {
    const FramePacingFigures f = FramePacing();
    char line[200];
    const char* frames = f.frames == 1 ? "frame" : "frames";
    if (f.intervals == 0) {
        std::snprintf(line, sizeof line, "Frame pacing: %" PRId64 " %s shown, no interval to measure",
                      f.frames, frames);
    } else {
        std::snprintf(line, sizeof line,
                      "Frame pacing: %" PRId64 " %s shown, %" PRId64
                      " %s: median %.1f ms, longest %.1f ms, %" PRId64 " over 20 ms",
                      f.frames, frames, f.intervals, f.intervals == 1 ? "interval" : "intervals",
                      f.medianMs, f.longestMs, f.over20Ms);
    }
    return line;
}

void ResetFramePacing() {
    P() = Pacing();
}

}  // namespace core
