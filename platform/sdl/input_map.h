// How keys and joypads become the game's pad bits, as plain tables and
// functions (checked by tests without a window).
//
// Keyboard: arrows and keypad 2/4/6/8 the directions; Z 0x10, X 0x20,
// C 0x40, A 0x80, S 0x100, D 0x200, Q 0x400, W 0x800, Escape 0x1000,
// Space 0x2000.
//
// Game controller: d-pad and left stick (past kStickDeadZone) the
// directions; button n gives 0x10 << n in this order:
//   0 A, 1 B, 2 X, 3 Y, 4 left shoulder, 5 right shoulder, 6 left stick
//   press, 7 right stick press, 8 Back, 9 Start, 10 left trigger,
//   11 right trigger (triggers past half way).
// So A and B are the keyboard's Z and X, Back is Escape and Start is Space.
//
// A joystick without a controller mapping: hat 0 and axes 0/1 the
// directions, its own button n gives 0x10 << n (n < kMaxJoystickButtons).
#pragma once

#include <SDL.h>

#include <cstddef>

namespace sdlplatform {

constexpr int kStickDeadZone = 10000;  // of 32767
constexpr int kTriggerThreshold = 16384;
constexpr int kControllerButtons = 12;
constexpr int kMaxJoystickButtons = 16;

struct KeyBinding {
    SDL_Scancode key;
    int bits;
};

// Every key that sets pad bits.
const KeyBinding* KeyBindings(size_t* count);
// Pad bits for a key-state array as SDL_GetKeyboardState returns it.
int KeyboardPadBits(const Uint8* keys, int keyCount);

// A game controller's state, read through SDL_GameController.
struct ControllerState {
    bool dpadUp = false, dpadDown = false, dpadLeft = false, dpadRight = false;
    bool buttons[kControllerButtons] = {};  // in the order above
    int leftX = 0, leftY = 0;               // -32768..32767, down positive
    int leftTrigger = 0, rightTrigger = 0;  // 0..32767
};
// The controller button behind index n of the order above (triggers are
// axes: SDL_CONTROLLER_BUTTON_INVALID for 10 and 11).
SDL_GameControllerButton ControllerButtonAt(int n);
int ControllerPadBits(const ControllerState& state);

// A plain joystick's state.
struct JoystickState {
    Uint8 hat = SDL_HAT_CENTERED;
    int axisX = 0, axisY = 0;
    Uint32 buttons = 0;  // bit n: button n held
};
int JoystickPadBits(const JoystickState& state);

// SDL scan code for a PC keyboard (set 1) scan code, with the extended
// keys as 0x80 | code (arrows 0xC8 up, 0xCB left, 0xCD right, 0xD0 down).
// SDL_SCANCODE_UNKNOWN when there is no such key.
SDL_Scancode ScanCodeToSdl(int pcScanCode);

}  // namespace sdlplatform
