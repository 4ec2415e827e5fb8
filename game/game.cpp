#include "game.h"

#include <cstdint>

#include "match.h"
#include "platform/platform.h"
#include "resources.h"
#include "state.h"
#include "title.h"

void LoadResources() {
    LoadFieldImages();
    LoadImageTiles("CG\\kazu.bmp", 21, 10, 3, 16, 16, digitImages, 0);
    bannerFont = CreateFontToHandle(nullptr, 50, 3, -1, -1, -1, 0, -1, -1);
    Sleep(2);
    colorWhite = MakeColorValue(255, 255, 255);
    colorBlack = MakeColorValue(1, 1, 1);  // not 0: that is the transparent black
    colorBlue = MakeColorValue(50, 50, 200);
    colorRed = MakeColorValue(200, 40, 40);
    goalSound = LoadSoundToHandle("Sound\\GOAL_VOICE.wav", 3, -1);
    winSound = LoadSoundToHandle("Sound\\YOU_WIN.wav", 3, -1);
    loseSound = LoadSoundToHandle("Sound\\YOU_LOSE.wav", 3, -1);
    kickOffSound = LoadSoundToHandle("Sound\\KICK_OFF.wav", 3, -1);
    SelectDrawTarget(kDrawTargetBack);
    Sleep(20);
    titleImage = LoadImageToHandle("CG\\title.bmp", 0);
}

namespace {

void RunScreenMode() {
    switch (screenMode) {
        case ScreenMode::Title:
            UpdateTitle();
            break;
        case ScreenMode::MatchStart:
            // The match is set up and its first frame drawn in one pass.
            StartMatch();
            UpdateMatch();
            break;
        case ScreenMode::Match:
            UpdateMatch();
            break;
        default:
            break;
    }
}

void WaitUntil(uint32_t stamp, uint32_t milliseconds) {
    // Unsigned differences: the millisecond count wraps.
    while (GetMillisecondCount() - stamp < milliseconds) {
    }
}

}  // namespace

int RunGame() {
    ChangeWindowMode(0);
    if (InitLibrary() == -1) {
        return -1;
    }
    SetScreenMode(320, 240, 16, 60);
    Sleep(1);

    // Two runs started in the same second of the minute play alike.
    DateTimeRecord now = {};
    GetLocalDateTime(&now);
    SeedRandom(now.second);

    cursor = level;
    LoadResources();

    // Every frame lasts at least 17 ms and is shown no sooner than 15 ms
    // after the last; nothing in the game moves by time, so a slow frame
    // just slows the game.
    uint32_t stamp = GetMillisecondCount();
    while (PumpWindowMessages() == 0) {
        if (IsKeyDown(kScanEscape) != 0) {
            break;
        }
        RunScreenMode();
        Sleep(2);
        WaitUntil(stamp, 15);
        PresentBackBuffer();
        WaitUntil(stamp, 17);
        stamp = GetMillisecondCount();
        ClearDrawTarget();
        Sleep(7);
    }

    ShutDownLibrary();
    return 0;
}
