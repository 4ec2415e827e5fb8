#include "score.h"

#include "platform/platform.h"
#include "resources.h"
#include "state.h"

namespace {

// "サドンデス" in code page 932.
const char kSuddenDeathText[] = "\x83\x54\x83\x68\x83\x93\x83\x66\x83\x58";

constexpr int kSeparatorTile = 20;
constexpr int kResultFrames = 200;

void Carry(int32_t& ones, int32_t& tens, int32_t& tensShown) {
    if (ones == 10) {
        ones = 0;
        tens += 1;
        tensShown = 1;
    }
}

void DrawDigit(int x, int tile) {
    DrawImageAt(x, 5, TileAt(digitImages, kDigitTileCount, tile), 1);
}

void ShowResult(const char* text, unsigned int color, int sound) {
    resultClock += 1;
    freeze = Freeze::All;
    DrawFormattedText(240, 10, colorRed, "%d", 0);  // a red 0 where the clock stood
    DrawTextWithFont(30, 80, text, color, bannerFont, 0, 0);
    if (resultClock == 1) {
        PlaySoundHandle(sound, kPlayBackground, 1);
    }
}

}  // namespace

void DrawScore() {
    Carry(humanOnes, humanTens, humanTensShown);
    humanScore = humanTens * 10 + humanOnes;
    Carry(cpuOnes, cpuTens, cpuTensShown);
    cpuScore = cpuTens * 10 + cpuOnes;

    if (humanScore > cpuScore) {
        humanLead = kLeadValue;
        cpuLead = 0;
    } else if (humanScore < cpuScore) {
        humanLead = 0;
        cpuLead = kLeadValue;
    } else {
        humanLead = 0;
        cpuLead = 0;
    }

    // The human's score ends against the separator; the computer's starts
    // right after it.
    if (humanTensShown == 1) {
        DrawDigit(0, humanLead + humanTens);
    }
    DrawDigit(16, humanLead + humanOnes);
    if (cpuTensShown == 0) {
        DrawDigit(48, cpuLead + cpuOnes);
    } else {
        DrawDigit(48, cpuLead + cpuTens);
        DrawDigit(64, cpuLead + cpuOnes);
    }
    DrawDigit(32, kSeparatorTile);
}

void DrawClockAndResult() {
    const int32_t t = matchClock / 100;

    if (matchClock > 0 && matchPhase != MatchPhase::Over) {
        DrawFormattedText(220, 10, colorWhite, " Time %d", t);
    }
    // Decided in every frame: this also undoes a kick-off that the ball
    // asked for earlier in the frame once the time is up.
    if (t <= 0 && (humanLead == kLeadValue || cpuLead == kLeadValue)) {
        matchPhase = MatchPhase::Over;
    }
    if (t > 0) {
        return;
    }

    // The result waits until the goal banner is down.
    if (humanLead == kLeadValue && matchPhase == MatchPhase::Over && banner != Banner::Up) {
        ShowResult(" YOU WIN!! ", MakeColorValue(255, 255, 255), winSound);
    } else if (cpuLead == kLeadValue && matchPhase == MatchPhase::Over && banner != Banner::Up) {
        ShowResult(" YOU LOSE ", MakeColorValue(180, 0, 0), loseSound);
    } else {
        DrawTextDefaultFont(220, 10, kSuddenDeathText, colorRed, 0);
    }

    if (resultClock >= kResultFrames) {
        titleStep = TitleStep::Waiting;
        screenMode = ScreenMode::Title;
    }
}
