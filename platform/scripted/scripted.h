// Controls of the scripted test platform: the same calls as platform.h,
// with input given per frame, a virtual millisecond clock, a recorded
// log of every draw, sound and music call, and the same software back
// buffer as the real platform.
//
// A "frame" here is counted by PumpWindowMessages: the frame loop calls it
// once before its first pass and once after each pass, so the input of
// frame n (counting from 1) is what the pad and keys return between the
// n-th and the (n+1)-th pump.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace scripted {

// The keys IsKeyDown answers are Return and Escape; asking for any other
// key stops the program with a message (a test would otherwise read 0).
struct FrameInput {
    int padBits = 0;
    bool returnKey = false;
    bool escapeKey = false;
};

// One recorded platform call. `name` is the platform function's name;
// `args` its integer arguments in order (colours as values, handles as
// handles); `text` the text or file name it was given, after formatting.
struct Call {
    std::string name;
    std::vector<long long> args;
    std::string text;
    uint32_t time = 0;  // the virtual clock when the call was made
};

struct RandomDraw {
    int max;
    int value;
};

enum class RandomMode {
    Seeded,  // the platform's own generator
    Forced,  // each draw takes the next forced value, clamped to 0..max; 0 when used up
    Min,     // always 0
    Max,     // always max
};

// Back to the state of a fresh process: clock at 0, no input, no handles,
// empty logs, generator seeded with 0, init succeeds, window open.
void Reset();

// Input. A script gives frame n the entry n-1; past its end the input is
// the last SetInput value (initially nothing held).
void SetInputScript(std::vector<FrameInput> frames);
void SetInput(const FrameInput& input);
int CurrentFrame();  // number of PumpWindowMessages calls so far

// Window and start-up.
void SetInitFails(bool fails);
void SetWindowClosedAtFrame(int frame);  // pump returns non-zero from this frame on (0 = never)

// Called at the end of every PumpWindowMessages call with the new frame
// number; returning true closes the window (the pump returns non-zero).
void SetPumpHook(std::function<bool(int frame)> hook);

// What GetLocalDateTime returns (default 2026-01-01 12:00:00).
void SetLocalDateTime(int year, int month, int day, int hour, int minute, int second);

// Virtual clock: Sleep advances it; each GetMillisecondCount call
// advances it by `msPerRead` (default 1) after reading, so busy-waits end.
uint32_t Now();
void SetClock(uint32_t ms);
void SetMsPerRead(uint32_t ms);

// Random numbers.
void SetRandomMode(RandomMode mode);
void ForceRandom(std::vector<int> values);  // also switches to RandomMode::Forced
const std::vector<RandomDraw>& RandomDraws();
void ClearRandomDraws();

// Recorded calls (draws, texts, sounds, music, present, clear, sleep,
// and the start/end calls), in order.
const std::vector<Call>& Calls();
void ClearCalls();
// Recording can be switched off, for benchmarks (on after Reset).
void SetRecording(bool on);
// Only the calls with this name.
std::vector<Call> CallsNamed(const std::string& name);

// The back buffer, 320 x 240 RGB565, row-major.
const uint16_t* BackBuffer();
uint16_t PixelAt(int x, int y);
// A 64-bit FNV-1a digest of the back buffer.
uint64_t BackBufferDigest();
// The back buffer as the last PresentBackBuffer showed it, and its digest
// (all black before the first present).
const uint16_t* PresentedFrame();
uint64_t PresentedDigest();

}  // namespace scripted
