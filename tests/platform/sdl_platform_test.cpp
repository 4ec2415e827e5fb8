// The real platform, headless (dummy video and audio): start-up and its
// log, window events, sound buffers, music, a hot-plugged controller, and
// what is left after a shut-down.
#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <mutex>
#include <regex>
#include <sstream>
#include <thread>
#include <vector>

#include "own_folder.h"
#include "platform/platform.h"
#include "platform/sdl/sound.h"
#include "test_files.h"

namespace {

// Runs the SDL platform for real, in the temporary folder that OwnFolderTest makes the working
// folder, and judges it by return values, SDL_mixer's own state, captured stderr and Log.txt. The
// usual path is InitLibrary, some calls, then ShutDownLibrary before the log is read; TearDown
// shuts down once more, so a test may stop halfway. Push queues window events that the next
// PumpWindowMessages handles. The window mode and the environment outlive a test: TearDown puts
// back the windowed settings, and tests that change a driver variable restore it themselves.
class RealPlatform : public OwnFolderTest {
protected:
    // The library is shut down first, and then the window mode goes back to full screen. Without
    // that, a test that asked for a window would change how the next one starts.
    void TearDown() override {
        OwnFolderTest::TearDown();
        ChangeWindowMode(0);
        unsetenv("FIVEASIDE_WINDOWED");
    }
    // SDL_PushEvent copies the event, so a local one will do, and it may be called from other
    // threads, as the focus and close tests do. The window id stays 0.
    static void Push(Uint8 windowEvent) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = windowEvent;
        SDL_PushEvent(&e);
    }
};

TEST_F(RealPlatform, StartsHeadlessAndLogsWhatItFound) {
    ASSERT_EQ(InitLibrary(), 0);
    EXPECT_EQ(SetScreenMode(320, 240, 16, 60), 0);
    EXPECT_EQ(SelectDrawTarget(kDrawTargetBack), 0);
    EXPECT_EQ(ClearDrawTarget(), 0);
    EXPECT_EQ(DrawTextDefaultFont(0, 0, "\x83\x54\x83\x68", 0xffff, 0), 0);
    EXPECT_EQ(PresentBackBuffer(), 0);
    EXPECT_EQ(PumpWindowMessages(), 0);
    DateTimeRecord now{};
    ASSERT_EQ(GetLocalDateTime(&now), 0);
    EXPECT_GE(now.year, 2024);
    uint32_t t0 = GetMillisecondCount();
    Sleep(20);
    // The unsigned difference stays right if the counter wraps between the two reads. 19 instead
    // of 20 allows for the millisecond in which the first read fell.
    EXPECT_GE(GetMillisecondCount() - t0, 19u);
    // The log is read after the shut-down, as "ended" is among the facts looked for.
    ShutDownLibrary();
    std::string log = Log();
    // Scale 3 is the largest whole factor that fits the dummy driver's display: 320 x 240 times 3
    // is 960 x 720, while times 4 would need 1280 x 960.
    for (const char* fact : {"SDL 2.", "Video: driver dummy", "renderer", "display 1024 x 768",
                             "full screen 1024 x 768, scale 3", "Font: /", "Soundfont: /",
                             "Audio: driver dummy", "Frame pacing: 1 frame shown", "ended"}) {
        EXPECT_NE(log.find(fact), std::string::npos) << fact << " not in:\n" << log;
    }
}

// The log starts with the game's version and the date, says whether a
// joypad was found and names the soundfont's real file.
TEST_F(RealPlatform, TheLogStartsWithVersionAndDateAndNamesJoypadAndSoundfont) {
    ASSERT_EQ(InitLibrary(), 0);
    std::string soundFont = sdlplatform::SoundFont();
    ShutDownLibrary();
    std::string log = Log();
    std::string first = log.substr(0, log.find('\n'));
    // regex_match has to cover the entire line, so anything before the game's name fails too.
    EXPECT_TRUE(std::regex_match(
        first, std::regex(R"(FIVE-A-SIDE 1\.01 starting 20\d\d-\d\d-\d\d \d\d:\d\d:\d\d: SDL 2\..*)")))
        << first;
    EXPECT_NE(log.find("Joypad: none found; the keyboard plays"), std::string::npos) << log;
    ASSERT_FALSE(soundFont.empty()) << log;
    char real[PATH_MAX];
    ASSERT_NE(realpath(soundFont.c_str(), real), nullptr);
    std::string named = "Soundfont: " + soundFont;
    // The log adds the resolved file only when the path found differs from it, for example when it
    // is a symbolic link.
    if (soundFont != real) {
        named += std::string(" (the file ") + real + ")";
    }
    EXPECT_NE(log.find(named + "\n"), std::string::npos) << named << " not in:\n" << log;

    // A joypad there from the start is named.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0);
    // Six axes, fifteen buttons and no hat. The joystick subsystem is counted by its users, so the
    // start made here by the test keeps the virtual device alive while the library starts and
    // shuts down in between.
    int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6, 15, 0);
    ASSERT_GE(device, 0) << SDL_GetError();
    ASSERT_EQ(InitLibrary(), 0);
    ShutDownLibrary();
    SDL_JoystickDetachVirtual(device);
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    EXPECT_NE(Log().find("(game controller)"), std::string::npos) << Log();
    // The first run did write this line, so its absence also shows that a start begins Log.txt
    // afresh.
    EXPECT_EQ(Log().find("Joypad: none found"), std::string::npos) << Log();
}

// With the data missing, the terminal hears it once, with the folders
// searched and what to do; the log names every file.
TEST_F(RealPlatform, MissingDataIsSaidOnceOnTheTerminal) {
    ASSERT_EQ(InitLibrary(), 0);
    // Capturing begins after the start, so that only what the four failed loads print is compared.
    testing::internal::CaptureStderr();
    int tiles[21];
    EXPECT_EQ(LoadImageToHandle("CG\\sora.bmp", 0), -1);
    EXPECT_EQ(LoadImageTiles("CG\\kazu.bmp", 21, 10, 3, 16, 16, tiles, 0), -1);
    EXPECT_EQ(LoadSoundToHandle("Sound\\GOAL_VOICE.wav", 3, -1), -1);
    EXPECT_EQ(PlayMusicFile("s_music.mid", kPlayLoop), -1);
    std::string said = testing::internal::GetCapturedStderr();
    ShutDownLibrary();
    char exe[4096] = {};
    // readlink adds no closing zero: the buffer is zeroed and one byte is kept back for it.
    ASSERT_GT(readlink("/proc/self/exe", exe, sizeof exe - 1), 0);
    std::string exeDir(exe);
    exeDir = exeDir.substr(0, exeDir.rfind('/'));
    // An exact comparison, so the three later failures must have printed nothing. The first
    // missing file is the one named, with its backslash turned into a slash, and the program's
    // folder is the path of the executable without its last part.
    EXPECT_EQ(said, "FIVE-A-SIDE: the game's data is missing: CG/sora.bmp is neither in " +
                        dir_.path() + " (the working folder) nor in " + exeDir +
                        " (the program's folder) (see Log.txt). What to do: start the game from "
                        "the folder that holds CG, Sound and s_music.mid, or build it again so "
                        "that they are copied beside it.\n");
    // Unlike the terminal, the log keeps the names as the caller wrote them, with backslashes.
    for (const char* file : {"CG\\sora.bmp", "CG\\kazu.bmp", "Sound\\GOAL_VOICE.wav", "s_music.mid"}) {
        EXPECT_NE(Log().find(std::string("The game's data is missing: '") + file + "'"),
                  std::string::npos)
            << file << " not in:\n" << Log();
    }
    // A new run says it again.
    ASSERT_EQ(InitLibrary(), 0);
    testing::internal::CaptureStderr();
    LoadImageToHandle("CG\\sora.bmp", 0);
    EXPECT_NE(testing::internal::GetCapturedStderr(), "");
}

TEST_F(RealPlatform, WindowedModeIsTwiceTheSize) {
    struct Case {
        bool byCall;
        bool byEnvironment;
    };
    for (Case c : {Case{true, false}, Case{false, true}}) {
        // Each round turns on one of the two switches and sets the other off, so either must be
        // enough by itself. Both are set before InitLibrary, and 320 x 240 at scale 2 gives 640 x
        // 480.
        ChangeWindowMode(c.byCall ? 1 : 0);
        if (c.byEnvironment) {
            setenv("FIVEASIDE_WINDOWED", "1", 1);
        }
        ASSERT_EQ(InitLibrary(), 0);
        ShutDownLibrary();
        EXPECT_NE(Log().find("window 640 x 480, scale 2"), std::string::npos) << Log();
        unsetenv("FIVEASIDE_WINDOWED");
    }
}

TEST_F(RealPlatform, ClosingTheWindowEndsThePumpEvenWhileMinimised) {
    ASSERT_EQ(InitLibrary(), 0);
    // Takes in the events of the start itself before the focus test queues its own.
    EXPECT_EQ(PumpWindowMessages(), 0);
    // Losing focus in full screen waits until focus comes back.
    Push(SDL_WINDOWEVENT_FOCUS_LOST);
    // The waiting pump keeps this thread busy, so the event that ends the wait has to come from
    // another.
    std::thread back([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        Push(SDL_WINDOWEVENT_FOCUS_GAINED);
    });
    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(PumpWindowMessages(), 0);
    back.join();
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100));

    // Minimised, and then closed: the pump returns at once with the close.
    Push(SDL_WINDOWEVENT_MINIMIZED);
    std::thread closer([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        Push(SDL_WINDOWEVENT_CLOSE);
    });
    // No restore event is sent: a close alone must end the wait of a minimised game, or its window
    // could not be closed from the task bar.
    EXPECT_NE(PumpWindowMessages(), 0);
    closer.join();
    EXPECT_NE(PumpWindowMessages(), 0);  // stays closed
}

TEST_F(RealPlatform, LosingFocusInAWindowDoesNotWait) {
    ChangeWindowMode(1);
    ASSERT_EQ(InitLibrary(), 0);
    // No FOCUS_GAINED follows in this test, so a pump that waited for one would not get past the
    // next call.
    Push(SDL_WINDOWEVENT_FOCUS_LOST);
    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(PumpWindowMessages(), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(90));
    SDL_Event quit{};
    // A quit request for the whole application ends the pump just as closing the window does.
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_NE(PumpWindowMessages(), 0);
}

// SDL_mixer may call the finished callback from its audio thread while the test reads the list, so
// both sides take this lock.
std::mutex g_finishedLock;
std::vector<int> g_finished;

// Notes the channel and does nothing more, since SDL_mixer forbids calling its functions from
// within this callback.
void OnChannelFinished(int channel) {
    std::lock_guard<std::mutex> hold(g_finishedLock);
    g_finished.push_back(channel);
}

// Returns a copy made under the lock, so the caller compares a list that can no longer change.
std::vector<int> Finished() {
    std::lock_guard<std::mutex> hold(g_finishedLock);
    return g_finished;
}

// Two seconds of sound: still playing while the test looks.
TEST_F(RealPlatform, PlaysGoToTheBuffersInTurnAndFromStartRestarts) {
    ASSERT_EQ(InitLibrary(), 0);
    std::string wav = dir_.Write("kick.wav", testfiles::MakeWav(44100));
    int kick = LoadSoundToHandle(wav.c_str(), 3, -1);
    ASSERT_NE(kick, -1);
    int channel[3];
    for (int b = 0; b < 3; ++b) {
        // Each buffer of a sound has a mixer channel of its own. The lookup gives -1 past the last
        // buffer, which the tests use to count them.
        channel[b] = sdlplatform::SoundChannel(kick, b);
        ASSERT_NE(channel[b], -1);
    }
    EXPECT_EQ(sdlplatform::SoundChannel(kick, 3), -1);
    EXPECT_NE(channel[0], channel[1]);
    EXPECT_NE(channel[1], channel[2]);
    Mix_ChannelFinished(OnChannelFinished);

    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(PlaySoundHandle(kick, 1, 1), 0);
        for (int b = 0; b < 3; ++b) {
            // After play i, the buffers 0 to i sound at once: after the second play, channels 0
            // and 1 are busy and 2 is not.
            EXPECT_EQ(Mix_Playing(channel[b]) != 0, b <= i) << "after play " << i;
        }
    }
    EXPECT_TRUE(Finished().empty());
    // The fourth play comes round to the first buffer and starts it again.
    ASSERT_EQ(PlaySoundHandle(kick, 1, 1), 0);
    // Restarting a busy channel ends its old play, which calls the callback once. That tells a
    // restart from a sound that was just left running.
    EXPECT_EQ(Finished(), std::vector<int>{channel[0]});
    EXPECT_NE(Mix_Playing(channel[0]), 0);
    // Not from the start: the second buffer, busy, carries on.
    ASSERT_EQ(PlaySoundHandle(kick, 1, 0), 0);
    // The list has not grown, so the second buffer's play was neither stopped nor started again.
    EXPECT_EQ(Finished(), std::vector<int>{channel[0]});
    // Taken off before the shut-down in TearDown, which would otherwise report the channels it
    // stops to this list.
    Mix_ChannelFinished(nullptr);

    struct Buffers {
        int asked, got;
    };
    // The number asked for is held between 1 and 10. Index got - 1 must have a channel and index
    // got must not, which pins the count: for 50 asked, 9 exists and 10 does not.
    for (Buffers b :
         {Buffers{0, 1}, Buffers{-5, 1}, Buffers{1, 1}, Buffers{10, 10}, Buffers{50, 10}}) {
        int h = LoadSoundToHandle(wav.c_str(), b.asked, -1);
        ASSERT_NE(h, -1);
        EXPECT_NE(sdlplatform::SoundChannel(h, b.got - 1), -1) << b.asked;
        EXPECT_EQ(sdlplatform::SoundChannel(h, b.got), -1) << b.asked;
    }
}

TEST_F(RealPlatform, BadSoundsAndMusicStaySilent) {
    ASSERT_EQ(InitLibrary(), 0);
    std::string junk = dir_.Write("junk.wav", testfiles::Bytes(300, 0x42));
    EXPECT_EQ(LoadSoundToHandle(junk.c_str(), 2, -1), -1);
    EXPECT_EQ(LoadSoundToHandle("SE\\none.wav", 2, -1), -1);
    EXPECT_EQ(LoadSoundToHandle(nullptr, 2, -1), -1);
    EXPECT_EQ(PlaySoundHandle(-1, 1, 1), -1);
    EXPECT_EQ(PlaySoundHandle(12345, 1, 1), -1);
    EXPECT_EQ(PlayMusicFile("BGM\\none.mid", 3), -1);
    EXPECT_EQ(PlayMusicFile(junk.c_str(), 3), -1);
    // Neither refused song may leave the mixer playing.
    EXPECT_EQ(Mix_PlayingMusic(), 0);
    EXPECT_NE(Log().find("SE\\none.wav"), std::string::npos) << Log();
}

// A one-note General MIDI file.
testfiles::Bytes MakeMidi() {
    // The delta time 0x83 0x60 is 3 * 128 + 96 = 480 ticks. With the header's division of 0x01e0,
    // also 480, the note lasts one quarter, half a second at MIDI's default tempo.
    testfiles::Bytes track = {0x00, 0xc0, 0x00,          // piano
                              0x00, 0x90, 60,   100,     // note on
                              0x83, 0x60, 0x80, 60,  0,  // 480 ticks later, off
                              0x00, 0xff, 0x2f, 0x00};   // end
    // Only the lowest byte of the track's length is filled in, so the track must stay under 256
    // bytes; it has 16.
    testfiles::Bytes b = {
        'M', 'T',  'h',  'd', 0,   0,   0,   6, 0, 0, 0,
        1,   0x01, 0xe0, 'M', 'T', 'r', 'k', 0, 0, 0, static_cast<uint8_t>(track.size())};
    for (uint8_t byte : track) {
        b.push_back(byte);
    }
    return b;
}

TEST_F(RealPlatform, MusicPlaysReplacesAndStops) {
    ASSERT_EQ(InitLibrary(), 0);
    std::string mid = dir_.Write("title.mid", MakeMidi());
    ASSERT_EQ(PlayMusicFile(mid.c_str(), 3), 0);
    EXPECT_NE(Mix_PlayingMusic(), 0);
    ASSERT_EQ(PlayMusicFile(mid.c_str(), 1), 0);  // replaces the first
    EXPECT_NE(Mix_PlayingMusic(), 0);
    EXPECT_EQ(StopMusicFile(), 0);
    EXPECT_EQ(Mix_PlayingMusic(), 0);
}

// The disk audio driver writes what would be heard, in real time.
TEST_F(RealPlatform, SoundAndMidiMusicAreHeard) {
    std::string out = dir_.path() + "/heard.raw";
    // SDL reads these variables when audio opens. The driver is put back right after InitLibrary,
    // ahead of the ASSERT, so that a failure here does not leave later tests on the disk driver.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", out.c_str(), 1);
    int result = InitLibrary();
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_EQ(result, 0);
    // Reads the entire output again, stores its length in size and returns how many bytes from
    // position from onwards are not zero. Silence is written as zeros, so the count tells whether
    // something sounded. The stored length serves as the starting point of a later look.
    auto heardSince = [&](size_t from, size_t* size) {
        std::ifstream in(out, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        *size = bytes.size();
        size_t loud = 0;
        for (size_t i = from; i < bytes.size(); ++i) {
            loud += bytes[i] != 0;
        }
        return loud;
    };
    size_t start = 0;
    EXPECT_EQ(heardSince(0, &start), 0u) << "silent before anything plays";
    int beep =
        LoadSoundToHandle(dir_.Write("beep.wav", testfiles::MakeWav(4410, 8000)).c_str(), 1, -1);
    ASSERT_EQ(PlaySoundHandle(beep, 1, 1), 0);
    // The driver writes at playing speed, so the test has to let real time pass before it looks.
    SDL_Delay(400);
    size_t afterSound = 0;
    EXPECT_GT(heardSince(start, &afterSound), 1000u) << "the sound";
    SDL_Delay(300);  // the beep is over
    size_t quiet = 0;
    // Only the length matters here: the music is looked for after it, so the beep cannot be
    // counted as music.
    heardSince(0, &quiet);
    ASSERT_EQ(PlayMusicFile(dir_.Write("tune.mid", MakeMidi()).c_str(), 3), 0);
    SDL_Delay(600);
    size_t end = 0;
    EXPECT_GT(heardSince(quiet, &end), 1000u) << "the music (soundfont?)";
}

// The mixer's synthesiser takes a cut or random song, then loops on it for
// ever once it plays, writing to the terminal, and the game can no longer
// end: such a song is refused before the mixer sees it.
TEST_F(RealPlatform, ABrokenSongIsRefusedWithOneLineAndTheGameStillEnds) {
    ASSERT_EQ(InitLibrary(), 0);
    std::ifstream in(std::string(FIVEASIDE_DATA_DIR) + "/s_music.mid", std::ios::binary);
    testfiles::Bytes song((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GT(song.size(), 1000u);
    testfiles::Bytes random(song.size());
    unsigned seed = 1;
    for (uint8_t& b : random) {
        seed = seed * 1103515245u + 12345u;
        // Takes bits 16 to 23, as the lowest bits of such a generator repeat after a few steps.
        // The fixed seed makes the same bytes on each run.
        b = static_cast<uint8_t>(seed >> 16);
    }
    const std::pair<const char*, testfiles::Bytes> broken[] = {
        {"half.mid", testfiles::Bytes(song.begin(), song.begin() + static_cast<long>(song.size() / 2))},
        {"random.mid", random},
    };
    testing::internal::CaptureStderr();
    for (const auto& [name, bytes] : broken) {
        EXPECT_EQ(PlayMusicFile(dir_.Write(name, bytes).c_str(), kPlayLoop), -1) << name;
        EXPECT_EQ(Mix_PlayingMusic(), 0) << name;
        // Gives the audio thread time to run, so that a song that had been taken after all would
        // show its messages in the captured stderr.
        SDL_Delay(100);
    }
    // A good song must still play after the two refusals, and it is looping when the shut-down is
    // timed.
    ASSERT_EQ(PlayMusicFile(dir_.Write("song.mid", song).c_str(), kPlayLoop), 0);
    EXPECT_NE(Mix_PlayingMusic(), 0);
    auto start = std::chrono::steady_clock::now();
    ShutDownLibrary();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    std::string log = Log();
    for (const auto& [name, bytes] : broken) {
        size_t first = log.find(std::string(name) + "' is not played");
        EXPECT_NE(first, std::string::npos) << name << " not in:\n" << log;
        // Searches on from just behind the first mention, so a second line about the same file is
        // found.
        EXPECT_EQ(log.find(std::string(name) + "'", first + 1), std::string::npos)
            << name << " said twice:\n" << log;
    }
}

// What the synthesiser has to say goes to the log, a few lines at most, and
// never to the terminal.
TEST_F(RealPlatform, TheSynthesisersMessagesStayOutOfTheTerminal) {
    ASSERT_EQ(InitLibrary(), 0);
    using FluidLog = int (*)(int level, const char* format, ...);
    // Looks the function up among the libraries already loaded, so the test needs no link to
    // FluidSynth and can be skipped where the mixer does without it.
    auto fluidLog = reinterpret_cast<FluidLog>(dlsym(RTLD_DEFAULT, "fluid_log"));
    if (fluidLog == nullptr) {
        GTEST_SKIP() << "the mixer plays MIDI without FluidSynth here";
    }
    testing::internal::CaptureStderr();
    fluidLog(3, "information that no one needs");  // levels 3 and 4: information, debug
    fluidLog(4, "debugging that no one needs");
    // Of a thousand errors the first must reach the log and the last must not, with one line
    // between them saying that the rest is left out.
    for (int i = 0; i < 1000; ++i) {
        fluidLog(1, "Doesn't look like a MIDI file %d", i);  // level 1: an error
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    ShutDownLibrary();
    std::string log = Log();
    EXPECT_NE(log.find("Synthesiser: Doesn't look like a MIDI file 0"), std::string::npos) << log;
    EXPECT_NE(log.find("Synthesiser: further messages are not logged"), std::string::npos) << log;
    EXPECT_EQ(log.find("MIDI file 999"), std::string::npos) << log;
    EXPECT_EQ(log.find("no one needs"), std::string::npos) << log;
}

TEST_F(RealPlatform, WithoutAnAudioDeviceTheGameRunsSilently) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    int result = InitLibrary();
    // Put back before the ASSERT, so that the tests after this one have audio again even if the
    // start failed.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_EQ(result, 0);
    std::string wav = dir_.Write("kick.wav", testfiles::MakeWav(100));
    int kick = LoadSoundToHandle(wav.c_str(), 2, -1);
    // The file is a proper sound, so the load fails for want of a device and not because of its
    // content.
    EXPECT_EQ(kick, -1);
    EXPECT_EQ(PlaySoundHandle(kick, 1, 1), -1);
    EXPECT_EQ(PlayMusicFile(dir_.Write("t.mid", MakeMidi()).c_str(), 3), -1);
    EXPECT_EQ(StopMusicFile(), -1);
    // Drawing goes on: a missing audio device turns off sound and music only.
    EXPECT_EQ(PresentBackBuffer(), 0);
    EXPECT_NE(Log().find("No audio device"), std::string::npos) << Log();
}

TEST_F(RealPlatform, WithoutADisplayInitFailsAndSaysSo) {
    setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
    int result = InitLibrary();
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    EXPECT_EQ(result, -1);
    EXPECT_NE(Log().find("Cannot open a display"), std::string::npos) << Log();
    // After a failed start there is nothing to present to, and the call has to report that.
    EXPECT_EQ(PresentBackBuffer(), -1);
    // Nothing is left held: the next start works.
    EXPECT_EQ(InitLibrary(), 0);
}

// With no display and no driver asked for, SDL falls back to its offscreen
// driver and the game would play on unseen (holding the lock): it must stop
// with the no-display message. A driver asked for by name still starts.
TEST_F(RealPlatform, WithNoDisplayTheFallbackDriversAreRefused) {
    // set tells a variable that was missing from one that was empty, since value is "" for both.
    struct Saved {
        const char* name;
        std::string value;
        bool set;
    };
    std::vector<Saved> saved;
    // With all three gone, SDL tries its drivers in its own order and has neither a display nor a
    // name to go by.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
        const char* v = std::getenv(name);
        // The value is copied into a string because unsetenv may make getenv's pointer invalid.
        saved.push_back(Saved{name, v != nullptr ? v : "", v != nullptr});
        unsetenv(name);
    }
    testing::internal::CaptureStderr();
    int result = InitLibrary();
    std::string said = testing::internal::GetCapturedStderr();
    // Restored before the checks, as the skip below leaves the test at once.
    for (const Saved& v : saved) {
        if (v.set) {
            setenv(v.name, v.value.c_str(), 1);
        }
    }
    // A start that worked without naming either fallback driver in the log reached a true display,
    // so there is nothing to test. A start that worked on a fallback driver goes on to the check
    // for -1 and fails there.
    if (result == 0 && Log().find("Video: driver offscreen") == std::string::npos &&
        Log().find("Video: driver dummy") == std::string::npos) {
        GTEST_SKIP() << "this machine has a display without DISPLAY: " << Log();
    }
    EXPECT_EQ(result, -1);
    EXPECT_NE(said.find("FIVE-A-SIDE: Cannot open a display"), std::string::npos) << said;
    EXPECT_NE(Log().find("Cannot open a display"), std::string::npos) << Log();
    EXPECT_EQ(PresentBackBuffer(), -1);

    // Asked for by name, such a driver starts. (The offscreen one would
    // start the same way, through EGL, whose driver the sanitizer build
    // cannot follow once it is unloaded.)
    for (const char* asked : {"dummy"}) {
        setenv("SDL_VIDEODRIVER", asked, 1);
        // Taken away again after the restore, so that the start can only be owed to the driver's
        // name.
        unsetenv("DISPLAY");
        EXPECT_EQ(InitLibrary(), 0) << asked;
        ShutDownLibrary();
        for (const Saved& v : saved) {
            if (v.set) {
                setenv(v.name, v.value.c_str(), 1);
            }
        }
    }
    // The restore skips variables that were not set, so the dummy driver is named again for the
    // tests that follow.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
}

// Log.txt is never written through a symbolic link (one planted in the
// working folder would have the game overwrite its target), nor when it is
// not a plain file; the game then runs without its log and says so on the
// terminal.
TEST_F(RealPlatform, TheLogIsNotWrittenThroughALinkAndAnUnwritableLogIsSaid) {
    std::string victim = dir_.Write("victim.txt", {'k', 'e', 'e', 'p'});
    // In place before the start, because that is when the log is opened.
    ASSERT_EQ(symlink(victim.c_str(), (dir_.path() + "/Log.txt").c_str()), 0);
    testing::internal::CaptureStderr();
    ASSERT_EQ(InitLibrary(), 0);
    ShutDownLibrary();
    std::string said = testing::internal::GetCapturedStderr();
    std::ifstream in(victim);
    std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The target keeps its four bytes, so it was neither emptied nor added to.
    EXPECT_EQ(kept, "keep");
    EXPECT_NE(said.find("FIVE-A-SIDE: cannot write Log.txt in " + dir_.path() +
                        " (it is a symbolic link)"),
              std::string::npos)
        << said;
    // Removes the link itself and leaves its target, which frees the name for the folder tried
    // next.
    ASSERT_EQ(unlink((dir_.path() + "/Log.txt").c_str()), 0);

    // A folder in its place.
    ASSERT_EQ(mkdir((dir_.path() + "/Log.txt").c_str(), 0700), 0);
    testing::internal::CaptureStderr();
    ASSERT_EQ(InitLibrary(), 0);
    ShutDownLibrary();
    said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("cannot write Log.txt"), std::string::npos) << said;
    // rmdir works on an empty folder only, so this also shows that nothing was put inside.
    EXPECT_EQ(rmdir((dir_.path() + "/Log.txt").c_str()), 0);

    // A plain file is written, and only the game's own line reached stderr.
    testing::internal::CaptureStderr();
    ASSERT_EQ(InitLibrary(), 0);
    ShutDownLibrary();
    // The complaint belongs to a run that cannot write its log; a start after it is quiet again.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_NE(Log().find("ended"), std::string::npos);
}

TEST_F(RealPlatform, ShutDownReleasesEveryHandle) {
    std::string bmp = dir_.Write("w.bmp", testfiles::MakeBmp(4, 4, [](int, int) {
                                     return testfiles::Rgb{255, 255, 255};
                                 }));
    std::string wav = dir_.Write("kick.wav", testfiles::MakeWav(100));
    ASSERT_EQ(InitLibrary(), 0);
    int picture = LoadImageToHandle(bmp.c_str(), 0);
    int font = CreateFontToHandle(nullptr, 50, 3, -1, -1, -1, 0, 0, 0);
    int kick = LoadSoundToHandle(wav.c_str(), 2, -1);
    ASSERT_NE(picture, -1);
    ASSERT_NE(font, -1);
    ASSERT_NE(kick, -1);
    ShutDownLibrary();

    ASSERT_EQ(InitLibrary(), 0);  // and it starts again
    ClearDrawTarget();
    // Nothing has been loaded in this second run, so the old numbers must be unknown here and must
    // not reach pictures, fonts or sounds that were freed.
    EXPECT_EQ(DrawImageAt(0, 0, picture, 0), -1);
    EXPECT_EQ(DrawTextWithFont(0, 0, "GOAL", 0xffff, font, 0, 0), -1);
    EXPECT_EQ(PlaySoundHandle(kick, 1, 1), -1);
    // Channel -1 asks for the number of channels playing in all.
    EXPECT_EQ(Mix_Playing(-1), 0);
    ShutDownLibrary();
}

// A virtual game controller, plugged in after the start.
TEST_F(RealPlatform, ControllerPluggedInLaterIsRead) {
    ASSERT_EQ(InitLibrary(), 0);
    EXPECT_EQ(GetPadInputBits(kPadKeyboardAndFirstJoypad), 0);
    int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6, 15, 0);
    ASSERT_GE(device, 0) << SDL_GetError();
    ASSERT_TRUE(SDL_IsGameController(device));
    // The test's own hold on the device, through which it presses buttons and moves sticks. The
    // platform has to open the device for itself, which the pump after this gives it the chance to
    // do.
    SDL_Joystick* stick = SDL_JoystickOpen(device);
    ASSERT_NE(stick, nullptr);
    PumpWindowMessages();

    // The virtual controller's buttons are numbered as SDL's controller buttons.
    struct Case {
        const char* what;
        int button;  // -1: none
        int axis, value;
        int bits;
    };
    // A stick counts as a direction only when pushed far enough: 30000 of 32767 does and 4000 does
    // not. Negative values on the Y axis are up.
    const Case cases[] = {
        {"A", SDL_CONTROLLER_BUTTON_A, -1, 0, 0x10},
        {"B", SDL_CONTROLLER_BUTTON_B, -1, 0, 0x20},
        {"Back", SDL_CONTROLLER_BUTTON_BACK, -1, 0, 0x1000},
        {"Start", SDL_CONTROLLER_BUTTON_START, -1, 0, 0x2000},
        {"d-pad left", SDL_CONTROLLER_BUTTON_DPAD_LEFT, -1, 0, kPadLeft},
        {"stick right", -1, SDL_CONTROLLER_AXIS_LEFTX, 30000, kPadRight},
        {"stick up", -1, SDL_CONTROLLER_AXIS_LEFTY, -30000, kPadUp},
        {"stick nudged", -1, SDL_CONTROLLER_AXIS_LEFTX, 4000, 0},
    };
    for (const Case& c : cases) {
        if (c.button >= 0) {
            SDL_JoystickSetVirtualButton(stick, c.button, 1);
        } else {
            SDL_JoystickSetVirtualAxis(stick, c.axis, static_cast<Sint16>(c.value));
        }
        // A change to the virtual device reaches the readers when SDL updates its joysticks, so a
        // pump stands between each change and the look at the bits.
        PumpWindowMessages();
        EXPECT_EQ(GetPadInputBits(kPadKeyboardAndFirstJoypad), c.bits) << c.what;
        // As an argument 0x1000 chooses the keyboard alone, so the controller must not show. The
        // same number as a result is the bit that Back sets.
        EXPECT_EQ(GetPadInputBits(0x1000), 0) << c.what << ": keyboard only";
        if (c.button >= 0) {
            SDL_JoystickSetVirtualButton(stick, c.button, 0);
        } else {
            SDL_JoystickSetVirtualAxis(stick, c.axis, 0);
        }
        PumpWindowMessages();
        EXPECT_EQ(GetPadInputBits(kPadKeyboardAndFirstJoypad), 0) << c.what << " let go";
    }

    // Unplugged while held: the bits go with it.
    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_A, 1);
    PumpWindowMessages();
    EXPECT_EQ(GetPadInputBits(kPadKeyboardAndFirstJoypad), 0x10);
    SDL_JoystickClose(stick);
    SDL_JoystickDetachVirtual(device);
    // The pump takes in the removal; the button was never let go, so its bit must vanish with the
    // device.
    PumpWindowMessages();
    EXPECT_EQ(GetPadInputBits(kPadKeyboardAndFirstJoypad), 0);
}

TEST_F(RealPlatform, KeysAreUpWithoutAKeyboard) {
    ASSERT_EQ(InitLibrary(), 0);
    PumpWindowMessages();
    EXPECT_EQ(IsKeyDown(kScanEscape), 0);
    EXPECT_EQ(IsKeyDown(kScanReturn), 0);
    // SDL's key table has 512 entries. Numbers outside it, below or above, count as keys that are
    // up and must not be used as an index.
    EXPECT_EQ(IsKeyDown(-3), 0);
    EXPECT_EQ(IsKeyDown(100000), 0);
    EXPECT_EQ(GetPadInputBits(kPadKeyboardAndFirstJoypad), 0);
}

}  // namespace
