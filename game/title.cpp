#include "title.h"

#include "platform/platform.h"
#include "resources.h"
#include "state.h"
#include "tables.h"

namespace {

// "(←→)" in code page 932.
const char kArrowsText[] = "(\x81\xa9\x81\xa8)";

// A moved cursor waits this many frames, counting the move's own, before
// it takes another key.
constexpr int kRepeatDelay = 20;
// Z hands over to the match in this frame, counting Z's own.
constexpr int kHandOverFrame = 50;

void TakeKeys(int pad) {
    if (titleStep == TitleStep::Waiting && (pad & kPadButton1) != 0) {
        uiCounter = 0;
        titleStep = TitleStep::StartAccepted;
        level = cursor;
    }
    if (titleStep != TitleStep::Waiting) {
        return;
    }
    if ((pad & kPadLeft) != 0) {
        if (cursor >= 1 && cursor <= 7) {
            cursor -= 1;
            titleStep = TitleStep::MovedLeft;
        }
    } else if (pad != 0) {
        // Right, and just as well any other key or button of the pad.
        if (cursor >= 0 && cursor <= 6) {
            cursor += 1;
            titleStep = TitleStep::MovedRight;
        }
    }
}

}  // namespace

void UpdateTitle() {
    if (musicState == MusicState::Playing) {
        StopMusicFile();
        musicState = MusicState::Stopped;
    }

    // A move made later in this frame shows from the next one.
    const char* levelName = kLevelNames[cursor];
    const int pad = GetPadInputBits(kPadKeyboardAndFirstJoypad);

    DrawImageAt(0, 0, titleImage, 0);
    if ((uiCounter / 5) % 2 == 0) {
        DrawTextDefaultFont(100, 140, "START(Z KEY)", colorWhite, 0);
    }
    DrawTextDefaultFont(100, 170, levelName, colorWhite, 0);
    DrawTextDefaultFont(190, 170, kArrowsText, colorWhite, 0);
    DrawTextDefaultFont(100, 200, "END(ESC)", colorWhite, 0);
    DrawTextDefaultFont(240, 100, "Ver1.01", colorBlue, 0);
    DrawTextDefaultFont(239, 99, "Ver1.01", colorBlack, 0);

    TakeKeys(pad);

    if (titleStep == TitleStep::MovedLeft || titleStep == TitleStep::MovedRight) {
        cursorDelay -= 1;
    }
    if (cursorDelay <= -kRepeatDelay) {
        titleStep = TitleStep::Waiting;
        cursorDelay = 0;
    } else if (titleStep == TitleStep::StartAccepted) {
        uiCounter += 1;
    }

    if (uiCounter == 1) {
        PlaySoundHandle(kickOffSound, kPlayBackground, 1);
    }

    if (uiCounter >= kHandOverFrame) {
        DrawRectangle(0, 0, 320, 240, colorBlack, 1);
        uiCounter = 0;
        musicState = MusicState::ToStart;
        screenMode = ScreenMode::MatchStart;
        keeperTouches[0] = 0;
        keeperTouches[1] = 0;
        missingPlayers = 0;
    }
}
