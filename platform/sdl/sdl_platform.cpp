// The real platform: platform.h on SDL2. Drawing happens in software in
// platform_core's 320 x 240 back buffer; this file shows it in a window,
// reads the keyboard and joypads, keeps time and plays sound.
//
// Full screen is the default: a desktop-sized window, the picture scaled by
// a whole number and letterboxed, nearest-neighbour. For development,
// FIVEASIDE_WINDOWED=1 in the environment opens a window instead, as
// ChangeWindowMode(1) does.
#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <unistd.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include "platform/core/back_buffer.h"
#include "platform/core/frame_pacing.h"
#include "platform/core/paths.h"
#include "platform/core/random.h"
#include "platform/core/resources.h"
#include "platform/core/run_log.h"
#include "platform/core/text.h"
#include "platform/platform.h"
#include "platform/sdl/input_map.h"
#include "platform/sdl/single_instance.h"
#include "platform/sdl/sound.h"

namespace sdlplatform {
namespace {

constexpr const char* kTitle = "FIVE-A-SIDE";
constexpr const char* kLogFile = "Log.txt";
constexpr int kWindowScale = 2;  // the window of ChangeWindowMode(1): 640 x 480
// While the window is away, how long each wait for an event may take.
constexpr int kInactiveWaitMs = 100;

// All state of the window and pads, in the single instance below. A null pointer means that the
// object is not open; closing, presenting and reading the pads rely on that, so a pointer must be
// cleared whenever its object is destroyed.
struct Video {
    bool wantWindowed = false;
    // Set only when the whole start-up has succeeded.
    bool initialized = false;
    bool fullscreen = false;
    // Once set it stays set until the next successful start, so each later pump goes on reporting
    // the closed window.
    bool closed = false;
    bool minimized = false;
    bool unfocused = false;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    SDL_GameController* controller = nullptr;
    SDL_Joystick* joystick = nullptr;  // only when the pad has no controller mapping
    // SDL's instance id of the open pad, -1 for none. Unlike a device index it does not shift when
    // other pads come and go, so it can be matched against unplug events.
    SDL_JoystickID padId = -1;
};

Video g;

bool WindowedByEnvironment() {
    const char* v = std::getenv("FIVEASIDE_WINDOWED");
    // Only the exact value 1 counts; unset, empty or any other text leaves full screen as it was.
    return v != nullptr && std::strcmp(v, "1") == 0;
}

// Said on stderr, under the game's name; `alsoLog` puts it in the log too.
void SayV(bool alsoLog, const char* format, va_list args) {
    char line[1024];
    // Longer messages are cut to 1023 characters and still end properly.
    std::vsnprintf(line, sizeof line, format, args);
    std::fprintf(stderr, "FIVE-A-SIDE: %s\n", line);
    if (alsoLog) {
        // Passed as an argument, not as the format: the finished line may hold a percent sign,
        // from a path for instance.
        core::Log("%s", line);
    }
}

// Said on stderr too: the game cannot start.
void Fatal(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Only reports. It returns to the caller, which must itself release what it has opened and return
// the failure.
void Fatal(const char* format, ...) {
    va_list args;
    va_start(args, format);
    SayV(true, format, args);
    va_end(args);
}

// Said on stderr only, once the log cannot carry it.
void Say(const char* format, ...) __attribute__((format(printf, 1, 2)));
void Say(const char* format, ...) {
    va_list args;
    va_start(args, format);
    SayV(false, format, args);
    va_end(args);
}

// Used only inside a message, so when the path cannot be had a phrase that still fits the sentence
// takes its place.
std::string WorkingFolder() {
    char dir[4096];
    return getcwd(dir, sizeof dir) != nullptr ? std::string(dir) : std::string("the working folder");
}

// The high-resolution clock in microseconds (without overflow).
uint64_t Microseconds() {
    const uint64_t count = SDL_GetPerformanceCounter();
    const uint64_t rate = SDL_GetPerformanceFrequency();
    // Whole seconds and the remainder are converted apart, because count * 1000000 could overflow
    // on a long-running machine. With a rate of 1000000000, a count of 2500000000 gives 2 *
    // 1000000 + 500000, that is 2500000.
    return count / rate * 1000000 + count % rate * 1000000 / rate;
}

// SDL's video drivers that draw where no one sees.
bool ShowsNothing(const char* driver) {
    return SDL_strcasecmp(driver, "offscreen") == 0 || SDL_strcasecmp(driver, "dummy") == 0 ||
           SDL_strcasecmp(driver, "evdev") == 0;
}

// Whether SDL_VIDEODRIVER (one name, or several with commas) names it.
bool DriverAskedFor(const char* driver) {
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (asked == nullptr) {
        return false;
    }
    std::string names(asked);
    size_t begin = 0;
    // Walks the comma-separated names. For "x11,dummy" (9 characters) begin goes 0, 4, 10: the
    // first pass compares "x11", the second "dummy", and 10 is past the end. Stepping to end + 1
    // is what finishes the loop after the last name.
    while (begin <= names.size()) {
        size_t end = names.find(',', begin);
        if (end == std::string::npos) {
            end = names.size();
        }
        if (SDL_strcasecmp(names.substr(begin, end - begin).c_str(), driver) == 0) {
            return true;
        }
        begin = end + 1;
    }
    return false;
}

// ---- joypads ------------------------------------------------------------

void ClosePad() {
    // Can be called with nothing open. At most one of the two handles is set, and clearing both is
    // what lets OpenFirstPad choose again.
    if (g.controller != nullptr) {
        SDL_GameControllerClose(g.controller);
        g.controller = nullptr;
    }
    if (g.joystick != nullptr) {
        SDL_JoystickClose(g.joystick);
        g.joystick = nullptr;
    }
    g.padId = -1;
}

// Opens the first pad when none is open: a game controller if there is
// one, else the first plain joystick.
void OpenFirstPad() {
    // One pad is used at a time; while it is open, further pads are ignored.
    if (g.controller != nullptr || g.joystick != nullptr) {
        return;
    }
    int count = SDL_NumJoysticks();
    // Two passes, so that a mapped controller at index 1 wins over an unmapped joystick at index
    // 0.
    for (int i = 0; i < count; ++i) {
        if (SDL_IsGameController(i)) {
            g.controller = SDL_GameControllerOpen(i);
            if (g.controller != nullptr) {
                g.padId = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(g.controller));
                const char* name = SDL_GameControllerName(g.controller);
                core::Log("Joypad: %s (game controller)", name ? name : "?");
                return;
            }
        }
    }
    // Reached when there is no mapped controller or none could be opened; the first device that
    // opens is taken with its raw buttons.
    for (int i = 0; i < count; ++i) {
        g.joystick = SDL_JoystickOpen(i);
        if (g.joystick != nullptr) {
            g.padId = SDL_JoystickInstanceID(g.joystick);
            const char* name = SDL_JoystickName(g.joystick);
            core::Log("Joypad: %s (no controller mapping: raw buttons)", name ? name : "?");
            return;
        }
    }
}

// Reads the state SDL holds from its last event pump, so the answer changes only if
// PumpWindowMessages keeps being called. With no pad open it is 0.
int PadBits() {
    if (g.controller != nullptr) {
        ControllerState s;
        auto button = [](SDL_GameControllerButton b) {
            return SDL_GameControllerGetButton(g.controller, b) != 0;
        };
        s.dpadUp = button(SDL_CONTROLLER_BUTTON_DPAD_UP);
        s.dpadDown = button(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
        s.dpadLeft = button(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
        s.dpadRight = button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
        for (int n = 0; n < kControllerButtons; ++n) {
            SDL_GameControllerButton b = ControllerButtonAt(n);
            // Indexes 10 and 11 have no button and stay false here; ControllerPadBits sets their
            // bits from the trigger axes read below.
            s.buttons[n] = b != SDL_CONTROLLER_BUTTON_INVALID && button(b);
        }
        s.leftX = SDL_GameControllerGetAxis(g.controller, SDL_CONTROLLER_AXIS_LEFTX);
        s.leftY = SDL_GameControllerGetAxis(g.controller, SDL_CONTROLLER_AXIS_LEFTY);
        s.leftTrigger = SDL_GameControllerGetAxis(g.controller, SDL_CONTROLLER_AXIS_TRIGGERLEFT);
        s.rightTrigger = SDL_GameControllerGetAxis(g.controller, SDL_CONTROLLER_AXIS_TRIGGERRIGHT);
        return ControllerPadBits(s);
    }
    if (g.joystick != nullptr) {
        JoystickState s;
        // A device without a hat, or with fewer than two axes, keeps the centred defaults of
        // JoystickState and so gives no direction from them.
        if (SDL_JoystickNumHats(g.joystick) > 0) {
            s.hat = SDL_JoystickGetHat(g.joystick, 0);
        }
        if (SDL_JoystickNumAxes(g.joystick) >= 2) {
            s.axisX = SDL_JoystickGetAxis(g.joystick, 0);
            s.axisY = SDL_JoystickGetAxis(g.joystick, 1);
        }
        // Buttons beyond the sixteenth are dropped, which keeps the shift within what
        // JoystickPadBits reads.
        int buttons = std::min(SDL_JoystickNumButtons(g.joystick), kMaxJoystickButtons);
        for (int n = 0; n < buttons; ++n) {
            if (SDL_JoystickGetButton(g.joystick, n)) {
                s.buttons |= 1u << n;
            }
        }
        return JoystickPadBits(s);
    }
    return 0;
}

// ---- window events ------------------------------------------------------

bool Inactive() {
    // Losing the focus stops the game only in full screen; a window plays on behind others.
    // Minimising stops both.
    return g.minimized || (g.fullscreen && g.unfocused);
}

// Changes only the shared state and the open pad. Both the normal pump and the wait of an inactive
// window feed it, so the event that ends the wait is treated like any other.
void Handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            g.closed = true;
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_CLOSE:
                    g.closed = true;
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    g.minimized = true;
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                case SDL_WINDOWEVENT_SHOWN:
                    g.minimized = false;
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    g.unfocused = true;
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    g.unfocused = false;
                    break;
                default:
                    break;
            }
            break;
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_JOYDEVICEADDED:
            // A pad plugged in after one without a mapping: prefer it.
            if (g.joystick != nullptr && e.type == SDL_CONTROLLERDEVICEADDED) {
                ClosePad();
            }
            // SDL can announce one mapped pad twice, as a joystick and as a controller. The second
            // call finds it open and does nothing.
            OpenFirstPad();
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
        case SDL_JOYDEVICEREMOVED:
            // Both removal events carry the instance id at the same place, so one field serves for
            // both. After the first of a pair padId no longer matches, and the second is ignored;
            // another pad still plugged in takes over at once.
            if (e.cdevice.which == g.padId) {
                core::Log("Joypad unplugged");
                ClosePad();
                OpenFirstPad();
            }
            break;
        default:
            break;
    }
}

// ---- start --------------------------------------------------------------

bool CreateWindowAndRenderer() {
    SDL_DisplayMode desktop{};
    // If the desktop cannot be measured it is taken as 640 x 480, just enough for the doubled
    // window below.
    if (SDL_GetDesktopDisplayMode(0, &desktop) != 0) {
        desktop.w = core::kScreenWidth * kWindowScale;
        desktop.h = core::kScreenHeight * kWindowScale;
    }
    // Either request is enough for a window; the environment cannot force full screen once the
    // program has asked for a window.
    g.fullscreen = !(g.wantWindowed || WindowedByEnvironment());
    int w = desktop.w;
    int h = desktop.h;
    Uint32 flags = SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (!g.fullscreen) {
        // Both directions must fit: a desktop of 800 x 600 gets a window of 640 x 480, one of 600
        // x 400 gets 320 x 240.
        bool fits = desktop.w >= core::kScreenWidth * kWindowScale &&
                    desktop.h >= core::kScreenHeight * kWindowScale;
        int scale = fits ? kWindowScale : 1;
        w = core::kScreenWidth * scale;
        h = core::kScreenHeight * scale;
        flags = SDL_WINDOW_RESIZABLE;
    }
    // Made at the desktop's size even in full screen: without a window
    // manager (Xvfb) the window would otherwise keep a smaller size.
    g.window =
        SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    // On this and the later failures, whatever was already made stays in the shared state; the
    // caller must run CloseVideo to destroy it.
    if (g.window == nullptr) {
        Fatal("Cannot open a window: %s. What to do: start the game in a desktop session.",
              SDL_GetError());
        return false;
    }
    // SDL applies this hint when a texture is created, so it must be set before the screen texture
    // is made. "0" is nearest-neighbour, which keeps the pixels sharp.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    g.renderer =
        SDL_CreateRenderer(g.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // Without an accelerated renderer the software one is tried; only the failure of both stops
    // the start.
    if (g.renderer == nullptr) {
        core::Log("No accelerated renderer (%s): drawing in software.", SDL_GetError());
        g.renderer = SDL_CreateRenderer(g.window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (g.renderer == nullptr) {
        Fatal("Cannot draw in the window: %s. What to do: update the graphics driver.",
              SDL_GetError());
        return false;
    }
    // From here on SDL scales and centres the picture, so PresentBackBuffer need not know the
    // window's size.
    SDL_RenderSetLogicalSize(g.renderer, core::kScreenWidth, core::kScreenHeight);
    int outW = 0;
    int outH = 0;
    SDL_GetRendererOutputSize(g.renderer, &outW, &outH);
    // The tighter direction decides. Output of 1920 x 1080 gives min(6, 4) = 4, a picture of 1280
    // x 960 with borders. Output of 240 x 160 gives 0, and whole-number scaling must be off for
    // the picture to shrink.
    int scale = std::min(outW / core::kScreenWidth, outH / core::kScreenHeight);
    // Whole-number scaling, unless the screen is smaller than the picture.
    SDL_RenderSetIntegerScale(g.renderer, scale >= 1 ? SDL_TRUE : SDL_FALSE);
    // Same size and pixel format as the back buffer, so its rows can be uploaded without
    // conversion.
    g.texture = SDL_CreateTexture(g.renderer, SDL_PIXELFORMAT_RGB565, SDL_TEXTUREACCESS_STREAMING,
                                  core::kScreenWidth, core::kScreenHeight);
    if (g.texture == nullptr) {
        Fatal("Cannot make the screen texture: %s.", SDL_GetError());
        return false;
    }
    if (g.fullscreen) {
        SDL_ShowCursor(SDL_DISABLE);
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(g.renderer, &info);
    const char* driver = SDL_GetCurrentVideoDriver();
    core::Log("Video: driver %s, renderer %s%s, display %d x %d, %s %d x %d, scale %d",
              driver ? driver : "?", info.name ? info.name : "?",
              (info.flags & SDL_RENDERER_PRESENTVSYNC) ? " (vsync)" : "", desktop.w, desktop.h,
              g.fullscreen ? "full screen" : "window", outW, outH, std::max(scale, 1));
    return true;
}

// Undoes the start in reverse: the texture belongs to the renderer and the renderer to the window.
// Each pointer is tested and cleared, so it also serves after a start that failed half-way. It
// must run before SDL_Quit.
void CloseVideo() {
    ClosePad();
    if (g.texture != nullptr) {
        SDL_DestroyTexture(g.texture);
        g.texture = nullptr;
    }
    if (g.renderer != nullptr) {
        SDL_DestroyRenderer(g.renderer);
        g.renderer = nullptr;
    }
    if (g.window != nullptr) {
        SDL_DestroyWindow(g.window);
        g.window = nullptr;
    }
}

}  // namespace
}  // namespace sdlplatform

using sdlplatform::g;

// ---- start and end ------------------------------------------------------

int ChangeWindowMode(int windowed) {
    // Only remembered here and read when the window is created, so it has to be called before
    // InitLibrary; an open window does not change.
    g.wantWindowed = windowed != 0;
    return 0;
}

int InitLibrary() {
    // A second call while running succeeds without opening anything again.
    if (g.initialized) {
        return 0;
    }
    // The lock first: a second copy must not wipe the running one's log.
    std::string lockPath;
    std::string lockFault;
    sdlplatform::InstanceLock lock = sdlplatform::AcquireInstanceLock(&lockPath, &lockFault);
    if (lock == sdlplatform::InstanceLock::AlreadyRunning) {
        core::LogToFile(sdlplatform::kLogFile, true);
        sdlplatform::Fatal(
            "already running (%s is locked). What to do: "
            "switch to the running game, or close it first.",
            lockPath.c_str());
        core::LogToNothing();
        // Unlike the later failures this one does not release the lock: it is held by the copy
        // already running.
        return -1;
    }
    std::string logFault;
    // A log that cannot be written is no reason to stop; the warning goes to the terminal alone.
    if (!core::LogToFile(sdlplatform::kLogFile, false, &logFault)) {
        sdlplatform::Say("cannot write %s in %s (%s): the game runs without its log. What to do: "
                         "start the game from a folder you can write to.",
                         sdlplatform::kLogFile, sdlplatform::WorkingFolder().c_str(),
                         logFault.c_str());
    }
    // The version in the headers at build time and the version of the library actually loaded can
    // differ, so both are logged.
    SDL_version compiled;
    SDL_version linked;
    SDL_VERSION(&compiled);
    SDL_GetVersion(&linked);
    DateTimeRecord now{};
    GetLocalDateTime(&now);
    core::Log("FIVE-A-SIDE %s starting %04d-%02d-%02d %02d:%02d:%02d: SDL %d.%d.%d (built with "
              "%d.%d.%d)",
              FIVEASIDE_VERSION, now.year, now.month, now.day, now.hour, now.minute, now.second,
              linked.major, linked.minor, linked.patch, compiled.major, compiled.minor,
              compiled.patch);
    core::TellMissingDataOnTerminal(true);
    core::ResetDataMissing();
    // Known since the lock was tried, but told only now because the log was not open then. The
    // game goes on without the protection.
    if (lock == sdlplatform::InstanceLock::Unavailable) {
        core::Log("Cannot use the lock file %s (%s): a second copy will not be stopped.",
                  lockPath.c_str(), lockFault.c_str());
    }

    // Headless runs and tests have no focus; a pad must still be read.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    // Joypads are left out here and started separately later, so that their failure cannot stop a
    // game playable from the keyboard. From here on each failing exit undoes the steps so far
    // before returning -1.
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        sdlplatform::Fatal(
            "Cannot open a display: %s. What to do: start the game in a desktop "
            "session (DISPLAY or WAYLAND_DISPLAY set), or choose a video "
            "driver with SDL_VIDEODRIVER.",
            SDL_GetError());
        sdlplatform::ReleaseInstanceLock();
        return -1;
    }
    // With no display SDL falls back to a driver that shows nothing; the
    // game would play on unseen and hold the lock. Only when asked for.
    if (const char* driver = SDL_GetCurrentVideoDriver();
        driver != nullptr && sdlplatform::ShowsNothing(driver) &&
        !sdlplatform::DriverAskedFor(driver)) {
        sdlplatform::Fatal(
            "Cannot open a display: none was found (only SDL's %s driver started). What to "
            "do: start the game in a desktop session (DISPLAY or WAYLAND_DISPLAY set), or "
            "choose a video driver with SDL_VIDEODRIVER.",
            driver);
        SDL_Quit();
        sdlplatform::ReleaseInstanceLock();
        return -1;
    }
    if (!sdlplatform::CreateWindowAndRenderer()) {
        sdlplatform::CloseVideo();
        SDL_Quit();
        sdlplatform::ReleaseInstanceLock();
        return -1;
    }
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_JOYSTICK) != 0) {
        core::Log("No joypads (%s): the keyboard still works.", SDL_GetError());
    }
    sdlplatform::OpenFirstPad();
    if (g.controller == nullptr && g.joystick == nullptr) {
        core::Log("Joypad: none found; the keyboard plays (a joypad plugged in later is used).");
    }
    core::InitText();
    sdlplatform::OpenAudio();
    // Clears what an earlier run in the same process may have left; otherwise a restart after
    // closing the window would end at its first pump.
    g.closed = false;
    g.minimized = false;
    g.unfocused = false;
    core::ResetFramePacing();
    // Last, so that a failed start leaves it false and InitLibrary can be tried again.
    g.initialized = true;
    return 0;
}

// Accepts 320 x 240 and refuses any other size with -1; nothing is changed either way, and colour
// depth and refresh rate are ignored.
int SetScreenMode(int width, int height, int /*colorBits*/, int /*refreshRate*/) {
    // The picture is always 320 x 240; the window scales it.
    return width == core::kScreenWidth && height == core::kScreenHeight ? 0 : -1;
}

// Drawing goes to the back buffer only, so choosing it succeeds with nothing to do and any other
// target is refused.
int SelectDrawTarget(int target) {
    return target == kDrawTargetBack ? 0 : -1;
}

int PumpWindowMessages() {
    if (!g.initialized) {
        return 0;
    }
    // Everything queued so far, in order. (SDL_PollEvent would stop at a
    // marker left by an earlier wait and leave later events for next time.)
    SDL_Event e;
    // SDL_PeepEvents does not gather new events itself, so without this the loop would see only
    // old ones. It also refreshes the key and pad states that IsKeyDown and GetPadInputBits read
    // afterwards.
    SDL_PumpEvents();
    while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
        sdlplatform::Handle(e);
    }
    if (sdlplatform::Inactive() && !g.closed) {
        // Minimised, or full screen without focus: the game stands still
        // (and is silent) until the window comes back or is closed.
        sdlplatform::PauseAll(true);
        // Testing closed as well lets a minimised game be quit. The timed wait sleeps between
        // events instead of spinning, and this function does not return until the wait is over, so
        // the caller's frame loop stands still.
        while (sdlplatform::Inactive() && !g.closed) {
            if (SDL_WaitEventTimeout(&e, sdlplatform::kInactiveWaitMs)) {
                sdlplatform::Handle(e);
            }
        }
        sdlplatform::PauseAll(false);
        // Tells the frame pacing of the gap, which was a pause and not a slow frame.
        core::NoteFramePause();
    }
    return g.closed ? 1 : 0;
}

// The order matters: sound, handles and text are released while SDL is still up, the video goes
// next, and the log stays open for the closing lines. The lock goes last, so that another copy
// cannot start while this one is still writing its log. After a failed start the video part is
// skipped.
int ShutDownLibrary() {
    sdlplatform::CloseAudio();
    core::ReleaseAll();
    core::ShutDownText();
    if (g.initialized) {
        sdlplatform::CloseVideo();
        SDL_Quit();
        core::Log("%s", core::FramePacingLine().c_str());
        core::Log("FIVE-A-SIDE ended");
    }
    core::LogToNothing();
    sdlplatform::ReleaseInstanceLock();
    g.initialized = false;
    return 0;
}

// ---- frame --------------------------------------------------------------

int PresentBackBuffer() {
    // Nothing can be shown before a successful start or after the shutdown.
    if (g.renderer == nullptr) {
        return -1;
    }
    // The last argument is the length of a row in bytes: 320 pixels of 2 bytes, 640.
    SDL_UpdateTexture(g.texture, nullptr, core::BackBuffer(),
                      core::kScreenWidth * static_cast<int>(sizeof(uint16_t)));
    // The picture does not cover the borders, and a renderer's contents are not kept after a
    // present, so the whole output is blacked each time.
    SDL_SetRenderDrawColor(g.renderer, 0, 0, 0, 255);
    SDL_RenderClear(g.renderer);
    SDL_RenderCopy(g.renderer, g.texture, nullptr, nullptr);
    SDL_RenderPresent(g.renderer);
    // Taken after the present, which can wait for the display when vsync is on, so the time is
    // that of the shown frame rather than of the drawing.
    core::NoteFrameShown(sdlplatform::Microseconds());
    return 0;
}

int ClearDrawTarget() {
    core::ClearBackBuffer();
    return 0;
}

// ---- time and chance ----------------------------------------------------

uint32_t GetMillisecondCount() {
    // Wraps to 0 after 2^32 ms, about 49.7 days. Unsigned differences survive that: from
    // 4294967290 to 5 is 11 ms.
    return static_cast<uint32_t>(SDL_GetTicks64());
}

int GetLocalDateTime(DateTimeRecord* record) {
    if (record == nullptr) {
        return -1;
    }
    time_t now = std::time(nullptr);
    struct tm local {};
    // On failure the record is left untouched, so callers that ignore the result should clear it
    // first, as InitLibrary does. Years count from 1900 and months from 0 in the C structure: 126
    // and 0 become 2026 and 1.
    if (localtime_r(&now, &local) == nullptr) {
        return -1;
    }
    *record = DateTimeRecord{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                             local.tm_hour,        local.tm_min,     local.tm_sec};
    return 0;
}

int SeedRandom(int seed) {
    core::SeedRandom(seed);
    return 0;
}

int RandomUpTo(int max) {
    return core::RandomUpTo(max);
}

void Sleep(int milliseconds) {
    // A negative time would turn into a huge unsigned one (-1 into about 49.7 days), so it counts
    // as 0.
    SDL_Delay(milliseconds > 0 ? static_cast<Uint32>(milliseconds) : 0);
}

// ---- input --------------------------------------------------------------

int IsKeyDown(int scanCode) {
    SDL_Scancode key = sdlplatform::ScanCodeToSdl(scanCode);
    int count = 0;
    const Uint8* keys = SDL_GetKeyboardState(&count);
    // An unknown key is ruled out first, and the index is checked against the array's length
    // before it is read. The answer is the state as of the last event pump.
    return key != SDL_SCANCODE_UNKNOWN && key < count && keys[key] ? 1 : 0;
}

int GetPadInputBits(int inputType) {
    int bits = 0;
    // The two source flags may be given together; the bits are then merged, and a button held on
    // either device counts. With neither flag the result is 0.
    if (inputType & kPadKeyboard) {
        int count = 0;
        const Uint8* keys = SDL_GetKeyboardState(&count);
        bits |= sdlplatform::KeyboardPadBits(keys, count);
    }
    if (inputType & kPadFirstJoypad) {
        bits |= sdlplatform::PadBits();
    }
    return bits;
}

// ---- images and text --------------------------------------------------
// The same on every platform: platform/core/calls.cpp.

// ---- sound and music ----------------------------------------------------

int LoadSoundToHandle(const char* file, int bufferCount, int /*reserved*/) {
    return sdlplatform::LoadSound(file, bufferCount);
}

int PlaySoundHandle(int soundHandle, int playType, int fromStart) {
    // Any non-zero fromStart counts as true; the result of the sound code is handed back
    // unchanged, as in the other sound and music calls here.
    return sdlplatform::PlaySound(soundHandle, playType, fromStart != 0);
}

int PlayMusicFile(const char* file, int playType) {
    return sdlplatform::PlayMusic(file, playType);
}

int StopMusicFile() {
    return sdlplatform::StopMusic();
}
