// The scripted platform: platform.h for tests. No window and no sound;
// input comes from a per-frame script, time from a virtual clock, and every
// call is recorded. Drawing goes through platform_core into the same back
// buffer as on the real platform, with real pictures and real text.
#include "platform/scripted/scripted.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <utility>

#include "platform/core/back_buffer.h"
#include "platform/core/calls.h"
#include "platform/core/frame_pacing.h"
#include "platform/core/midi_check.h"
#include "platform/core/paths.h"
#include "platform/core/random.h"
#include "platform/core/resources.h"
#include "platform/core/run_log.h"
#include "platform/core/text.h"
#include "platform/platform.h"

namespace scripted {
namespace {

// A fixed date rather than the host's, so a test that never calls SetLocalDateTime reads the same
// value on each run.
constexpr DateTimeRecord kDefaultDateTime = {2026, 1, 1, 12, 0, 0};

// All that the scripted platform itself remembers between calls. Reset replaces the whole object,
// so a field added here needs a default initializer and no reset code; state held in core needs
// its own call in Reset.
struct State {
    std::vector<FrameInput> script;
    // The input of frames the script does not cover: those before the first pump and after its
    // last entry.
    FrameInput held;
    int frame = 0;
    bool initFails = false;
    int closedAtFrame = 0;
    // Latched: once set, each later pump reports the window as closed until Reset.
    bool closed = false;
    std::function<bool(int)> pumpHook;
    uint32_t clock = 0;
    DateTimeRecord dateTime = kDefaultDateTime;
    bool recording = true;
    std::vector<uint16_t> presented =
        std::vector<uint16_t>(core::kScreenWidth * core::kScreenHeight, 0);
    // Above 0, a loop that only polls the clock still sees time pass and can end; at 0 only Sleep
    // and SetClock move it.
    uint32_t msPerRead = 1;
    RandomMode randomMode = RandomMode::Seeded;
    std::vector<int> forced;
    size_t forcedNext = 0;
    std::vector<RandomDraw> draws;
    std::vector<Call> calls;
    std::vector<int> soundBuffers;  // sound handle h has soundBuffers[h - 1] buffers
};

// Built on first use, so code that runs during static initialization can reach it before main
// starts.
State& S() {
    static State state;
    return state;
}

void Record(const char* name, std::initializer_list<long long> args, std::string text = {}) {
    if (!S().recording) {
        return;
    }
    S().calls.push_back(Call{name, std::vector<long long>(args), std::move(text), S().clock});
}

// A std::string must not be built from a null pointer; in the records a null file name therefore
// looks the same as an empty one.
const char* OrEmpty(const char* s) {
    return s == nullptr ? "" : s;
}

// The picture, text and colour calls of platform_core, recorded like the rest.
void RecordCall(const char* name, std::initializer_list<long long> args, const std::string& text) {
    Record(name, args, text);
}

// Set once the scripted platform is linked in, before any test runs.
[[maybe_unused]] const bool g_recordsCalls = [] {
    core::SetCallHook(RecordCall);
    return true;
}();

// Script entries count from frame 1. With three entries, frames 1 to 3 read entries 0 to 2, while
// frame 0 and frame 4 onwards read the held input.
const FrameInput& Input() {
    State& s = S();
    if (s.frame >= 1 && static_cast<size_t>(s.frame) <= s.script.size()) {
        return s.script[static_cast<size_t>(s.frame) - 1];
    }
    return s.held;
}

}  // namespace

void Reset() {
    core::SetCallHook(RecordCall);
    core::ReleaseAll();
    core::ClearBackBuffer();
    core::SeedRandom(0);
    core::ResetFramePacing();
    // Frees the vectors handed out earlier: pointers from PresentedFrame and iterators into Calls
    // or RandomDraws are invalid after this.
    S() = State();
}

// Does not rewind the frame count. A script set during frame 5 is next read at its sixth entry,
// after the following pump.
void SetInputScript(std::vector<FrameInput> frames) {
    S().script = std::move(frames);
}
void SetInput(const FrameInput& input) {
    S().held = input;
}
int CurrentFrame() {
    return S().frame;
}

void SetInitFails(bool fails) {
    S().initFails = fails;
}
void SetWindowClosedAtFrame(int frame) {
    S().closedAtFrame = frame;
}
void SetPumpHook(std::function<bool(int frame)> hook) {
    S().pumpHook = std::move(hook);
}

void SetLocalDateTime(int year, int month, int day, int hour, int minute, int second) {
    S().dateTime = DateTimeRecord{year, month, day, hour, minute, second};
}

uint32_t Now() {
    return S().clock;
}
void SetClock(uint32_t ms) {
    S().clock = ms;
}
void SetMsPerRead(uint32_t ms) {
    S().msPerRead = ms;
}

void SetRandomMode(RandomMode mode) {
    S().randomMode = mode;
}
// Restarts at the first value and switches the mode as well. Once the values run out, further
// draws give 0.
void ForceRandom(std::vector<int> values) {
    State& s = S();
    s.forced = std::move(values);
    s.forcedNext = 0;
    s.randomMode = RandomMode::Forced;
}
const std::vector<RandomDraw>& RandomDraws() {
    return S().draws;
}
void ClearRandomDraws() {
    S().draws.clear();
}

const std::vector<Call>& Calls() {
    return S().calls;
}
void ClearCalls() {
    S().calls.clear();
}
// Affects only the list behind Calls; frames, clock and random draws go on being tracked.
void SetRecording(bool on) {
    S().recording = on;
}
// Returns copies, so the result stays valid after ClearCalls or further recorded calls.
std::vector<Call> CallsNamed(const std::string& name) {
    std::vector<Call> out;
    for (const Call& c : S().calls) {
        if (c.name == name) {
            out.push_back(c);
        }
    }
    return out;
}

const uint16_t* BackBuffer() {
    return core::BackBuffer();
}

// Outside the screen the answer is 0, which cannot be told from a pixel that is 0.
uint16_t PixelAt(int x, int y) {
    if (x < 0 || y < 0 || x >= core::kScreenWidth || y >= core::kScreenHeight) {
        return 0;
    }
    return core::BackBuffer()[y * core::kScreenWidth + x];
}

namespace {
// 64-bit FNV-1a over the bytes of the whole screen. It reads the pixels as stored in memory, so a
// digest holds only for hosts of the same byte order.
uint64_t Digest(const uint16_t* pixels) {
    uint64_t hash = 14695981039346656037ULL;
    const auto* bytes = reinterpret_cast<const unsigned char*>(pixels);
    for (size_t i = 0; i < sizeof(uint16_t) * core::kScreenWidth * core::kScreenHeight; ++i) {
        hash = (hash ^ bytes[i]) * 1099511628211ULL;
    }
    return hash;
}
}  // namespace

uint64_t BackBufferDigest() {
    return Digest(core::BackBuffer());
}

const uint16_t* PresentedFrame() {
    return S().presented.data();
}

uint64_t PresentedDigest() {
    return Digest(S().presented.data());
}

}  // namespace scripted

using scripted::Record;
using scripted::S;

// ---- start and end ------------------------------------------------------

int ChangeWindowMode(int windowed) {
    Record("ChangeWindowMode", {windowed});
    return 0;
}

int InitLibrary() {
    Record("InitLibrary", {});
    if (S().initFails) {
        return -1;
    }
    core::ResetFramePacing();
    return 0;
}

// Only the size decides the result; colour depth and refresh rate are recorded but not checked.
int SetScreenMode(int width, int height, int colorBits, int refreshRate) {
    Record("SetScreenMode", {width, height, colorBits, refreshRate});
    return width == core::kScreenWidth && height == core::kScreenHeight ? 0 : -1;
}

int SelectDrawTarget(int target) {
    Record("SelectDrawTarget", {target});
    return target == kDrawTargetBack ? 0 : -1;
}

// Each call starts the next frame, which is what moves the input script on. With closedAtFrame 3,
// the first two calls return 0 and the third and later ones return 1.
int PumpWindowMessages() {
    auto& s = S();
    Record("PumpWindowMessages", {});
    ++s.frame;
    if (s.closedAtFrame > 0 && s.frame >= s.closedAtFrame) {
        s.closed = true;
    }
    // Runs after the count has moved on, so input the hook sets already applies to the new frame.
    // It is called even when the window is already closed.
    if (s.pumpHook && s.pumpHook(s.frame)) {
        s.closed = true;
    }
    return s.closed ? 1 : 0;
}

int ShutDownLibrary() {
    Record("ShutDownLibrary", {});
    // As on the real platform, the frame pacing of the run, on the scripted clock.
    core::Log("%s", core::FramePacingLine().c_str());
    core::ReleaseAll();
    // Earlier sound handles become invalid, and the next loaded sound gets handle 1 again. Script,
    // clock, frame count and recorded calls are kept for the test to inspect.
    S().soundBuffers.clear();
    return 0;
}

// ---- frame --------------------------------------------------------------

int PresentBackBuffer() {
    Record("PresentBackBuffer", {});
    // Milliseconds to microseconds, widened first: a 32-bit product would wrap after about 71
    // minutes of scripted time.
    core::NoteFrameShown(static_cast<uint64_t>(S().clock) * 1000);
    // A copy, so later drawing leaves the presented frame unchanged. The back buffer is not
    // cleared here; what is in it stays for the next frame.
    std::copy(core::BackBuffer(), core::BackBuffer() + core::kScreenWidth * core::kScreenHeight,
              S().presented.begin());
    return 0;
}

int ClearDrawTarget() {
    Record("ClearDrawTarget", {});
    core::ClearBackBuffer();
    return 0;
}

// ---- time and chance ----------------------------------------------------

uint32_t GetMillisecondCount() {
    auto& s = S();
    uint32_t now = s.clock;
    // Advances after the value is taken: from clock 0 with the default step, two reads give 0 and
    // 1. Reads are not recorded, so polling does not fill the call list.
    s.clock += s.msPerRead;
    return now;
}

int GetLocalDateTime(DateTimeRecord* record) {
    Record("GetLocalDateTime", {});
    if (record == nullptr) {
        return -1;
    }
    *record = S().dateTime;
    return 0;
}

int SeedRandom(int seed) {
    Record("SeedRandom", {seed});
    // Shapes later draws only in Seeded mode; the other modes do not consult this generator.
    core::SeedRandom(seed);
    return 0;
}

int RandomUpTo(int max) {
    auto& s = S();
    int value = 0;
    switch (s.randomMode) {
        case scripted::RandomMode::Seeded:
            value = core::RandomUpTo(max);
            break;
        case scripted::RandomMode::Forced:
            if (s.forcedNext < s.forced.size()) {
                // Forced values are held to the range the caller asked for: with max 3, a 7
                // becomes 3 and a -2 becomes 0. The inner max keeps the upper bound from falling
                // below 0, which std::clamp does not allow.
                value = std::clamp(s.forced[s.forcedNext++], 0, std::max(max, 0));
            }
            break;
        case scripted::RandomMode::Min:
            value = 0;
            break;
        case scripted::RandomMode::Max:
            value = std::max(max, 0);
            break;
    }
    // Draws have their own list, filled in every mode and even while recording is off; they do not
    // appear in Calls.
    s.draws.push_back(scripted::RandomDraw{max, value});
    return value;
}

void Sleep(int milliseconds) {
    Record("Sleep", {milliseconds});
    // No real waiting: the clock jumps ahead. The record above carries the time before the sleep,
    // and a negative duration does not turn the clock back.
    if (milliseconds > 0) {
        S().clock += static_cast<uint32_t>(milliseconds);
    }
}

// ---- input --------------------------------------------------------------

int IsKeyDown(int scanCode) {
    const scripted::FrameInput& in = scripted::Input();
    if (scanCode == kScanEscape) {
        return in.escapeKey ? 1 : 0;
    }
    if (scanCode == kScanReturn) {
        return in.returnKey ? 1 : 0;
    }
    // A test that reads another key would pass on a made-up 0: stop it.
    std::fprintf(stderr,
                 "scripted platform: IsKeyDown(%d) has no script; only Escape (%d) and "
                 "Return (%d) are scripted keys. Add the key to scripted::FrameInput.\n",
                 scanCode, kScanEscape, kScanReturn);
    std::abort();
}

// The input type is ignored, so keyboard and joypad queries see the same scripted bits.
int GetPadInputBits(int /*inputType*/) {
    const scripted::FrameInput& in = scripted::Input();
    // As on the real keyboard, Escape also sets its pad bit.
    return in.padBits | (in.escapeKey ? kPadButton9 : 0);
}

// ---- images and text --------------------------------------------------
// The same as on the real platform (platform/core/calls.cpp); each call is
// recorded through the hook that Reset sets.

// ---- sound and music ----------------------------------------------------

int LoadSoundToHandle(const char* file, int bufferCount, int reserved) {
    Record("LoadSoundToHandle", {bufferCount, reserved}, scripted::OrEmpty(file));
    if (file == nullptr) {
        return -1;
    }
    // Not played here, but it must decode as it would on the real platform.
    std::string path = core::ResolvePath(file);
    SDL_AudioSpec format;
    Uint8* samples = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV(path.c_str(), &format, &samples, &length) == nullptr) {
        return -1;
    }
    SDL_FreeWAV(samples);
    // Only a sound that decoded takes a handle, its position counted from 1. The count is clamped
    // as platform.h states: 0 becomes 1 and 25 becomes 10.
    S().soundBuffers.push_back(std::clamp(bufferCount, 1, kMaxSoundBuffers));
    return static_cast<int>(S().soundBuffers.size());
}

int PlaySoundHandle(int soundHandle, int playType, int fromStart) {
    Record("PlaySoundHandle", {soundHandle, playType, fromStart});
    bool known = soundHandle >= 1 && static_cast<size_t>(soundHandle) <= S().soundBuffers.size();
    return known ? 0 : -1;
}

int PlayMusicFile(const char* file, int playType) {
    Record("PlayMusicFile", {playType}, scripted::OrEmpty(file));
    if (file == nullptr) {
        return -1;
    }
    // Not played here, but refused as the real platform refuses it.
    std::vector<uint8_t> bytes;
    // The bytes are read only for the verdict and then dropped.
    return core::ReadMidiFile(core::ResolvePath(file), &bytes, nullptr) ? 0 : -1;
}

int StopMusicFile() {
    Record("StopMusicFile", {});
    return 0;
}
