// The game's whole view of the machine: window, drawing, text, sound,
// music, input, time and chance. Free functions and integer handles.
//
// Two implementations exist: the real one on SDL2 (platform/sdl) and a
// scripted one for tests (platform/scripted). Both draw into the same
// 320 x 240 RGB565 back buffer in software (platform/core).
//
// Every call that can fail returns -1 on failure. A draw with an invalid
// handle draws nothing.
#pragma once

#include <cstdint>

// Local date and time: year, month, day, hour, minute, second.
struct DateTimeRecord {
    int32_t year;
    int32_t month;
    int32_t day;
    int32_t hour;
    int32_t minute;
    int32_t second;
};

// Draw target for SelectDrawTarget: the back screen.
constexpr int kDrawTargetBack = -2;
// Input types for GetPadInputBits, which may be combined.
constexpr int kPadFirstJoypad = 0x1;
constexpr int kPadKeyboard = 0x1000;
constexpr int kPadKeyboardAndFirstJoypad = kPadKeyboard | kPadFirstJoypad;  // 0x1001
// PC keyboard scan codes for IsKeyDown.
constexpr int kScanEscape = 1;
constexpr int kScanReturn = 28;

// Pad bits (levels, not presses). The joypad's button n (from 0) gives
// kPadButton1 << n; the keyboard's keys give the buttons' bits below.
constexpr int kPadDown = 0x1;     // down arrow, keypad 2
constexpr int kPadLeft = 0x2;     // left arrow, keypad 4
constexpr int kPadRight = 0x4;    // right arrow, keypad 6
constexpr int kPadUp = 0x8;       // up arrow, keypad 8
constexpr int kPadButton1 = 0x10;  // Z
constexpr int kPadButton2 = 0x20;  // X
constexpr int kPadButton3 = 0x40;  // C
constexpr int kPadButton4 = 0x80;  // A
constexpr int kPadButton5 = 0x100;  // S
constexpr int kPadButton6 = 0x200;  // D
constexpr int kPadButton7 = 0x400;  // Q
constexpr int kPadButton8 = 0x800;  // W
constexpr int kPadButton9 = 0x1000;  // Escape
constexpr int kPadButton10 = 0x2000;  // Space

// ---- start and end ------------------------------------------------------
// 0 full screen (the default), 1 a window. Call before InitLibrary.
int ChangeWindowMode(int windowed);
// Window, graphics, sound, input. 0 on success, -1 on failure.
int InitLibrary();
int SetScreenMode(int width, int height, int colorBits, int refreshRate);
int SelectDrawTarget(int target);
// Handles pending window events. 0 while the program may go on, non-zero
// once the window was closed. Waits while the window is inactive.
int PumpWindowMessages();
int ShutDownLibrary();

// ---- frame --------------------------------------------------------------
int PresentBackBuffer();
int ClearDrawTarget();

// ---- time and chance ----------------------------------------------------
// A free-running 32-bit millisecond count; it wraps, so use unsigned
// differences.
uint32_t GetMillisecondCount();
int GetLocalDateTime(DateTimeRecord* record);
int SeedRandom(int seed);
// Uniform over 0..max inclusive (0 when max <= 0).
int RandomUpTo(int max);
void Sleep(int milliseconds);

// ---- input --------------------------------------------------------------
int IsKeyDown(int scanCode);
int GetPadInputBits(int inputType);

// ---- images -------------------------------------------------------------
int LoadImageToHandle(const char* file, int flags);
int LoadImageTiles(const char* file, int tileCount, int columns, int rows, int tileWidth,
                   int tileHeight, int* handles, int flags);
int CreateSubImage(int x, int y, int width, int height, int sourceHandle);
int DrawImageAt(int x, int y, int handle, int transparent);
int DrawImageMirrored(int x, int y, int handle, int transparent);
int DrawRectangle(int x1, int y1, int x2, int y2, unsigned int color, int fill);
unsigned int MakeColorValue(int red, int green, int blue);

// ---- text ---------------------------------------------------------------
// Texts are code page 932 (Shift-JIS) bytes.
int CreateFontToHandle(const char* face, int size, int thickness, int fontType, int charSet,
                       int edgeSize, int italic, int reserved1, int reserved2);
int DrawTextDefaultFont(int x, int y, const char* text, unsigned int color,
                        unsigned int edgeColor);
int DrawTextWithFont(int x, int y, const char* text, unsigned int color, int fontHandle,
                     unsigned int edgeColor, int vertical);
int DrawFormattedText(int x, int y, unsigned int color, const char* format, ...)
    __attribute__((format(printf, 4, 5)));

// ---- sound and music ----------------------------------------------------
// Play types: in the background (a sound), looped (the music).
constexpr int kPlayBackground = 1;
constexpr int kPlayLoop = 3;
// Playback buffers a sound can have (LoadSoundToHandle clamps to 1..this):
// so many plays of it can overlap.
constexpr int kMaxSoundBuffers = 10;
int LoadSoundToHandle(const char* file, int bufferCount, int reserved);
int PlaySoundHandle(int soundHandle, int playType, int fromStart);
int PlayMusicFile(const char* file, int playType);
int StopMusicFile();
