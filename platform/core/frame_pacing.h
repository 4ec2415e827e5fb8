// How evenly frames were shown: the intervals between presents, kept for
// the whole run and given in the run log at shutdown, so that a player on a
// real display can report stutter.
//
// Intervals are kept in a histogram of 0.1 ms steps up to one second (the
// longest is kept exactly), so a run of any length costs the same memory.
#pragma once

#include <cstdint>
#include <string>

namespace core {

struct FramePacingFigures {
    int64_t frames = 0;     // frames shown
    int64_t intervals = 0;  // intervals measured between them
    double medianMs = 0;    // the lower median, to 0.1 ms
    double longestMs = 0;
    int64_t over20Ms = 0;   // intervals longer than 20 ms
};

// A frame was shown at this time of the platform's clock (microseconds).
void NoteFrameShown(uint64_t microseconds);
// The game stood still (the window was away): the time until the next
// frame is not an interval of play.
void NoteFramePause();
FramePacingFigures FramePacing();
// "Frame pacing: 1200 frames shown, 1199 intervals: median 16.7 ms, longest
// 18.0 ms, 0 over 20 ms".
std::string FramePacingLine();
// Forgets every frame (a new run).
void ResetFramePacing();

}  // namespace core
