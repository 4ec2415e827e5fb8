// Replays the game headless on the scripted platform: an input script in,
// one JSON object per frame out, so that any frame can be reproduced
// exactly.
//
// Input script, one line per run of frames ('#' starts a comment):
//   <frame-count> <pad-bits-hex> [RET] [ESC]
//       for that many frames the pad returns those bits, and Return and
//       Escape are held when named
//   loop <N>  ...  end
//       the lines between, N times (loops nest)
//   loop *  ...  end
//       the lines between, again and again until the match has handed back
//       to the title (the run stops after that frame); the last statement
//       of a script
// Frames count from 1, the first pass of the frame loop.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "platform/scripted/scripted.h"

namespace replay {

struct Options {
    // "seed:N" (N is the second of the local time the game seeds from),
    // "forced:v,v,..." (each draw takes the next value, clamped to 0..max,
    // 0 once the list is used up), "min" or "max".
    std::string rng = "seed:0";
    // Print only these state keys (a key ending in '*' matches a prefix);
    // empty prints them all.
    std::vector<std::string> keys;
    bool digest = false;  // a digest of the back buffer per frame
    bool draws = false;   // every draw call of the frame
    // Write the picture that frame `pictureFrame` presented to
    // `pictureFile`, as a binary PPM (0: none).
    int pictureFrame = 0;
    std::string pictureFile;
    // Print only frames firstFrame..lastFrame (0: no limit).
    int firstFrame = 0;
    int lastFrame = 0;
    // After the first printed line, print only the keys that changed (the
    // state digest is always printed).
    bool changesOnly = false;
    // Stop after this many frames (0: no cap).
    int maxFrames = 0;
    // Stop after the frame in which a match hands back to the title.
    bool stopAtTitle = false;
};

// A parsed script: its frames, then the body of a closing "loop *" (empty
// when there is none).
struct Script {
    std::vector<scripted::FrameInput> frames;
    std::vector<scripted::FrameInput> forever;
};

// Parses a script. On failure returns false and names the line in `error`.
bool ParseScript(std::istream& in, Script& script, std::string& error);
// The same for a script without "loop *": one input per frame.
bool ParseScript(std::istream& in, std::vector<scripted::FrameInput>& frames, std::string& error);

// Checks an --rng value. On failure returns false with `error` set.
bool CheckRng(const std::string& rng, std::string& error);

// Runs the game through the frames (the window closes after the last
// one) and writes one JSON line per frame, then a closing line with the
// exit code. The working directory must hold the game's data. Returns the
// game's exit code.
int Run(const Script& script, const Options& options, std::ostream& out);
int Run(const std::vector<scripted::FrameInput>& frames, const Options& options, std::ostream& out);

// The number of frames the last Run played.
int LastRunFrames();

// The whole program back to its start: the scripted platform, the game
// state and the resources. Every run, test and benchmark begins with it.
void ResetProgram();

// Every program-wide value of the game under its own name, in a fixed
// order, as JSON text (floats with %.9g).
struct StateValue {
    std::string name;
    std::string json;
};
std::vector<StateValue> GameStateValues();

}  // namespace replay
