// The scripted platform's own controls: per-frame input, the virtual clock,
// forced chance, the record of calls, closing the window and Reset.
#include "platform/scripted/scripted.h"

#include <gtest/gtest.h>

#include "platform/platform.h"
#include "test_files.h"

namespace {

using scripted::FrameInput;

// Drives the scripted platform through the calls the game makes and reads the outcome back through
// the scripted:: controls. Input, clock, random queue, call record and handles are shared by the
// whole process, so the fixture resets them before and after each of its tests. PumpWindowMessages
// moves the frame count on and brings in the next scripted input, while GetMillisecondCount and
// Sleep move the clock. A setting such as SetInputScript or SetClock has to be made before the
// call it is meant to affect.
class Scripted : public ::testing::Test {
protected:
    void SetUp() override { scripted::Reset(); }
    void TearDown() override { scripted::Reset(); }
};

TEST_F(Scripted, ScriptGivesFrameNEntryNMinusOneThenTheHeldInput) {
    scripted::SetInput(FrameInput{kPadButton2, false, false});
    scripted::SetInputScript({FrameInput{kPadLeft, false, false}, FrameInput{0, true, false},
                              FrameInput{kPadUp | kPadButton1, false, true}});
    struct Step {
        int pad;
        bool ret, esc;
    };
    // Before the first pump, then after pumps 1, 2, 3, 4, 5.
    const Step want[] = {
        {kPadButton2, false, false},
        {kPadLeft, false, false},
        {0, true, false},
        {kPadUp | kPadButton1 | 0x1000, false, true},
        {kPadButton2, false, false},
        {kPadButton2, false, false},
    };
    // Each round looks first and pumps last, so round 0 sees the held input before any pump and
    // round 3 sees the third script entry.
    for (int frame = 0; frame < 6; ++frame) {
        SCOPED_TRACE(frame);
        EXPECT_EQ(scripted::CurrentFrame(), frame);
        // Escape shows in the pad bits too: the third entry has esc set and 0x1000 appears beside
        // Up and Button1, while Return in the second entry leaves the pad at 0.
        EXPECT_EQ(GetPadInputBits(kPadKeyboardAndFirstJoypad), want[frame].pad);
        EXPECT_EQ(IsKeyDown(kScanReturn) != 0, want[frame].ret);
        EXPECT_EQ(IsKeyDown(kScanEscape) != 0, want[frame].esc);
        EXPECT_EQ(PumpWindowMessages(), 0);
    }
}

// Only Return and Escape are scripted keys: a test that reads another must
// not pass on a made-up "up".
TEST(ScriptedDeathTest, AKeyWithNoScriptStopsTheTestLoudly) {
    scripted::Reset();
    for (int key : {44, 0, -1, 57}) {
        // The call runs in a child process, which is the one that dies. The pattern is a regular
        // expression, hence the escaped brackets.
        EXPECT_DEATH(IsKeyDown(key), "IsKeyDown\\(" + std::to_string(key) + "\\) has no script")
            << key;
    }
}

TEST_F(Scripted, ClockAdvancesOnReadsAndSleepsAndWraps) {
    EXPECT_EQ(GetMillisecondCount(), 0u);
    EXPECT_EQ(GetMillisecondCount(), 1u);
    // A read returns the clock and then moves it by the step, which is 1 at first. The next read
    // gives 2 and leaves 7; Now() looks without moving it, and Sleep(16) brings it to 23.
    scripted::SetMsPerRead(5);
    EXPECT_EQ(GetMillisecondCount(), 2u);
    EXPECT_EQ(scripted::Now(), 7u);
    Sleep(16);
    Sleep(-3);  // no going back
    EXPECT_EQ(scripted::Now(), 23u);
    scripted::SetClock(0xfffffffeu);
    // Adding the step of 5 to 0xfffffffe passes 2^32 by 3, which is what the next read returns.
    EXPECT_EQ(GetMillisecondCount(), 0xfffffffeu);
    EXPECT_EQ(GetMillisecondCount(), 3u);  // wrapped
    auto sleeps = scripted::CallsNamed("Sleep");
    ASSERT_EQ(sleeps.size(), 2u);
    EXPECT_EQ(sleeps[0].args, std::vector<long long>{16});
    // The record holds the time at which a sleep began, so 7 and not 23. The sleep of -3 is
    // recorded too.
    EXPECT_EQ(sleeps[0].time, 7u);
    EXPECT_EQ(sleeps[1].time, 23u);
}

TEST_F(Scripted, RandomModesAndTheRecordOfDraws) {
    // Draws take the queue in order: 3 fits in 0 to 9, 50 is cut to 9, -4 is raised to 0, and an
    // empty queue gives 0.
    scripted::ForceRandom({3, 50, -4});
    EXPECT_EQ(RandomUpTo(9), 3);
    EXPECT_EQ(RandomUpTo(9), 9);  // clamped
    EXPECT_EQ(RandomUpTo(9), 0);
    EXPECT_EQ(RandomUpTo(9), 0);  // used up
    scripted::SetRandomMode(scripted::RandomMode::Max);
    EXPECT_EQ(RandomUpTo(6), 6);
    EXPECT_EQ(RandomUpTo(-2), 0);
    scripted::SetRandomMode(scripted::RandomMode::Min);
    EXPECT_EQ(RandomUpTo(6), 0);
    // Four forced draws and three by mode make seven. Each keeps the max as it was asked, even -2,
    // and the value as it was returned: 9 for the forced 50.
    const auto& draws = scripted::RandomDraws();
    ASSERT_EQ(draws.size(), 7u);
    EXPECT_EQ(draws[1].max, 9);
    EXPECT_EQ(draws[1].value, 9);
    EXPECT_EQ(draws[5].max, -2);
    scripted::ClearRandomDraws();
    EXPECT_TRUE(scripted::RandomDraws().empty());

    // Back to the generator: as a fresh one seeded the same way.
    scripted::SetRandomMode(scripted::RandomMode::Seeded);
    SeedRandom(11);
    int a = RandomUpTo(1000);
    scripted::Reset();
    SeedRandom(11);
    EXPECT_EQ(RandomUpTo(1000), a);
}

TEST_F(Scripted, RecordsCallsWithArgumentsAndTexts) {
    ChangeWindowMode(1);
    InitLibrary();
    SetScreenMode(320, 240, 16, 60);
    DrawRectangle(1, 2, 3, 4, 0xf800, 1);
    DrawImageAt(5, 6, 77, 1);
    DrawImageMirrored(7, 8, 78, 0);
    DrawTextDefaultFont(9, 10, "GOAL", 0xffff, 0x1f);
    DrawFormattedText(11, 12, 0x07e0, "%d-%d", 2, 1);
    // The picture, text and colour calls live in platform_core and are
    // recorded through its hook, the same way.
    int tiles[2];
    // The file does not exist in this test: a load that fails is recorded like one that works.
    LoadImageToHandle("CG\\none.bmp", 0);
    LoadImageTiles("CG\\none.bmp", 2, 2, 1, 16, 8, tiles, 0);
    CreateSubImage(1, 2, 3, 4, 5);
    scripted::SetClock(500);
    CreateFontToHandle(nullptr, 50, 3, -1, -1, -1, 0, -1, -1);
    DrawTextWithFont(13, 14, "WIN", 0xf800, 1, 0xffff, 0);
    DrawTextDefaultFont(15, 16, nullptr, 0xffff, 0);
    EXPECT_EQ(MakeColorValue(255, 0, 0), 0xf800u);  // a computation, not recorded
    PlaySoundHandle(3, 1, 1);
    PlayMusicFile("BGM\\title.mid", 3);
    StopMusicFile();
    PresentBackBuffer();
    ShutDownLibrary();
    // args holds the whole-number arguments in call order. A drawn text or a path goes to text, a
    // null one as "", while the null font name and the tiles array leave no trace.
    struct Want {
        const char* name;
        std::vector<long long> args;
        const char* text;
    };
    const Want want[] = {
        {"ChangeWindowMode", {1}, ""},
        {"InitLibrary", {}, ""},
        {"SetScreenMode", {320, 240, 16, 60}, ""},
        {"DrawRectangle", {1, 2, 3, 4, 0xf800, 1}, ""},
        {"DrawImageAt", {5, 6, 77, 1}, ""},
        {"DrawImageMirrored", {7, 8, 78, 0}, ""},
        {"DrawTextDefaultFont", {9, 10, 0xffff, 0x1f}, "GOAL"},
        {"DrawFormattedText", {11, 12, 0x07e0}, "2-1"},
        {"LoadImageToHandle", {0}, "CG\\none.bmp"},
        {"LoadImageTiles", {2, 2, 1, 16, 8, 0}, "CG\\none.bmp"},
        {"CreateSubImage", {1, 2, 3, 4, 5}, ""},
        {"CreateFontToHandle", {50, 3, -1, -1, -1, 0, -1, -1}, ""},
        {"DrawTextWithFont", {13, 14, 0xf800, 1, 0xffff, 0}, "WIN"},
        {"DrawTextDefaultFont", {15, 16, 0xffff, 0}, ""},
        {"PlaySoundHandle", {3, 1, 1}, ""},
        {"PlayMusicFile", {3}, "BGM\\title.mid"},
        {"StopMusicFile", {}, ""},
        {"PresentBackBuffer", {}, ""},
        {"ShutDownLibrary", {}, ""},
    };
    const auto& calls = scripted::Calls();
    // ASSERT, because the loop below indexes want with the positions of calls.
    ASSERT_EQ(calls.size(), std::size(want));
    for (size_t i = 0; i < calls.size(); ++i) {
        EXPECT_EQ(calls[i].name, want[i].name) << i;
        EXPECT_EQ(calls[i].args, want[i].args) << want[i].name;
        EXPECT_EQ(calls[i].text, want[i].text) << want[i].name;
    }
    EXPECT_EQ(scripted::CallsNamed("DrawImageAt").size(), 1u);
    // Nothing read the clock or slept before SetClock(500), so the calls made earlier carry time
    // 0.
    EXPECT_EQ(scripted::CallsNamed("CreateSubImage")[0].time, 0u);
    EXPECT_EQ(scripted::CallsNamed("CreateFontToHandle")[0].time, 500u);
    scripted::ClearCalls();
    EXPECT_TRUE(scripted::Calls().empty());
}

TEST_F(Scripted, WindowClosesAtTheGivenFrameOrWhenTheHookSaysSo) {
    scripted::SetWindowClosedAtFrame(3);
    EXPECT_EQ(PumpWindowMessages(), 0);
    EXPECT_EQ(PumpWindowMessages(), 0);
    EXPECT_NE(PumpWindowMessages(), 0);
    EXPECT_NE(PumpWindowMessages(), 0);

    scripted::Reset();
    std::vector<int> seen;
    scripted::SetPumpHook([&](int frame) {
        seen.push_back(frame);
        return frame == 2;
    });
    EXPECT_EQ(PumpWindowMessages(), 0);
    EXPECT_NE(PumpWindowMessages(), 0);
    EXPECT_NE(PumpWindowMessages(), 0);  // closed stays closed
    // The hook still runs at the third pump, and its false there does not open the window again.
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
}

TEST_F(Scripted, InitCanBeMadeToFail) {
    EXPECT_EQ(InitLibrary(), 0);
    scripted::SetInitFails(true);
    EXPECT_EQ(InitLibrary(), -1);
    scripted::Reset();
    EXPECT_EQ(InitLibrary(), 0);
}

TEST_F(Scripted, DateTimeIsSetByTheTest) {
    DateTimeRecord d{};
    ASSERT_EQ(GetLocalDateTime(&d), 0);
    // Until a test sets a date, a fixed one is given, so results do not hang on the day of the
    // run.
    EXPECT_EQ(d.year, 2026);
    EXPECT_EQ(d.hour, 12);
    scripted::SetLocalDateTime(1999, 12, 31, 23, 59, 58);
    ASSERT_EQ(GetLocalDateTime(&d), 0);
    EXPECT_EQ(d.year, 1999);
    EXPECT_EQ(d.month, 12);
    EXPECT_EQ(d.day, 31);
    EXPECT_EQ(d.second, 58);
    EXPECT_EQ(GetLocalDateTime(nullptr), -1);
}

TEST_F(Scripted, SoundsMustDecodeAndMusicMustBeWellFormed) {
    testfiles::TempDir dir;
    std::string wav = dir.Write("kick.wav", testfiles::MakeWav(100));
    std::string junk = dir.Write("junk.wav", testfiles::Bytes(200, 0x55));
    auto truncated = testfiles::MakeWav(100);
    // The usual header of a PCM WAV file is 44 bytes, so 30 bytes end before any sample.
    truncated.resize(30);
    std::string cut = dir.Write("cut.wav", truncated);
    std::string mid = dir.Write("title.mid", testfiles::MakeMidi(testfiles::OneNoteTrack()));
    std::string stub = dir.Write("stub.mid", testfiles::Bytes{'M', 'T', 'h', 'd'});

    int kick = LoadSoundToHandle(wav.c_str(), 3, -1);
    EXPECT_NE(kick, -1);
    EXPECT_EQ(LoadSoundToHandle(junk.c_str(), 1, -1), -1);
    EXPECT_EQ(LoadSoundToHandle(cut.c_str(), 1, -1), -1);
    EXPECT_EQ(LoadSoundToHandle((dir.path() + "/none.wav").c_str(), 1, -1), -1);
    EXPECT_EQ(PlaySoundHandle(kick, 1, 1), 0);
    EXPECT_EQ(PlaySoundHandle(-1, 1, 1), -1);
    EXPECT_EQ(PlayMusicFile(mid.c_str(), 3), 0);
    EXPECT_EQ(PlayMusicFile(stub.c_str(), 3), -1);
    EXPECT_EQ(PlayMusicFile((dir.path() + "/none.mid").c_str(), 3), -1);
    // The play of handle -1 counts as well.
    EXPECT_EQ(scripted::CallsNamed("PlaySoundHandle").size(), 2u);
}

// Reset is a fresh process: handles start over and old ones draw nothing.
TEST_F(Scripted, ResetForgetsEverything) {
    testfiles::TempDir dir;
    std::string file = dir.Write("w.bmp", testfiles::MakeBmp(2, 2, [](int, int) {
                                     return testfiles::Rgb{255, 255, 255};
                                 }));
    int first = LoadImageToHandle(file.c_str(), 0);
    // The same file loaded again gets a handle of its own. After Reset it is the one tried, before
    // any new load could hand its number out again.
    int second = LoadImageToHandle(file.c_str(), 0);
    ASSERT_NE(second, -1);
    scripted::SetClock(500);
    scripted::SetInput(FrameInput{kPadDown, true, true});
    PumpWindowMessages();
    DrawImageAt(0, 0, first, 0);

    scripted::Reset();
    EXPECT_EQ(scripted::PixelAt(0, 0), 0);
    EXPECT_EQ(DrawImageAt(0, 0, second, 0), -1);
    EXPECT_EQ(scripted::PixelAt(0, 0), 0);
    EXPECT_EQ(scripted::Now(), 0u);
    EXPECT_EQ(scripted::CurrentFrame(), 0);
    EXPECT_EQ(GetPadInputBits(kPadKeyboardAndFirstJoypad), 0);
    EXPECT_EQ(scripted::Calls().size(), 1u);  // the draw just made
    // Numbering starts over, so a handle kept across Reset can come to name a different picture.
    EXPECT_EQ(LoadImageToHandle(file.c_str(), 0), first);
}

}  // namespace
