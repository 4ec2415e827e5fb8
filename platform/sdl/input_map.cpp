/*
 * Turns the state of a keyboard, a mapped game controller or a plain joystick into one set of pad
 * bits, and PC scan codes into SDL ones. Each pad-bit function starts from zero and ORs in a bit
 * for each input held, so several inputs may share a bit and the results of two devices can be
 * ORed together by the caller. Nothing here reads a device: the caller fills in the state. Apart
 * from the scan code table, built on first use, the data is constant and no call depends on an
 * earlier one.
 */
#include "platform/sdl/input_map.h"

#include <array>

#include "platform/platform.h"

namespace sdlplatform {
namespace {

constexpr int kDown = kPadDown;
constexpr int kLeft = kPadLeft;
constexpr int kRight = kPadRight;
constexpr int kUp = kPadUp;
constexpr int kFirstButton = kPadButton1;

const KeyBinding kKeys[] = {
    {SDL_SCANCODE_DOWN, kDown},          {SDL_SCANCODE_KP_2, kDown},
    {SDL_SCANCODE_LEFT, kLeft},          {SDL_SCANCODE_KP_4, kLeft},
    {SDL_SCANCODE_RIGHT, kRight},        {SDL_SCANCODE_KP_6, kRight},
    {SDL_SCANCODE_UP, kUp},              {SDL_SCANCODE_KP_8, kUp},
    {SDL_SCANCODE_Z, kPadButton1},       {SDL_SCANCODE_X, kPadButton2},
    {SDL_SCANCODE_C, kPadButton3},       {SDL_SCANCODE_A, kPadButton4},
    {SDL_SCANCODE_S, kPadButton5},       {SDL_SCANCODE_D, kPadButton6},
    {SDL_SCANCODE_Q, kPadButton7},       {SDL_SCANCODE_W, kPadButton8},
    {SDL_SCANCODE_ESCAPE, kPadButton9},  {SDL_SCANCODE_SPACE, kPadButton10},
};

// Indexed by pad button number, so the order decides which bit each button sets. The two INVALID
// entries hold places 10 and 11 for the triggers, which SDL reports as axes; without them the
// table would be shorter than the controller's button count.
const SDL_GameControllerButton kButtonOrder[kControllerButtons] = {
    SDL_CONTROLLER_BUTTON_A,
    SDL_CONTROLLER_BUTTON_B,
    SDL_CONTROLLER_BUTTON_X,
    SDL_CONTROLLER_BUTTON_Y,
    SDL_CONTROLLER_BUTTON_LEFTSHOULDER,
    SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
    SDL_CONTROLLER_BUTTON_LEFTSTICK,
    SDL_CONTROLLER_BUTTON_RIGHTSTICK,
    SDL_CONTROLLER_BUTTON_BACK,
    SDL_CONTROLLER_BUTTON_START,
    SDL_CONTROLLER_BUTTON_INVALID,
    SDL_CONTROLLER_BUTTON_INVALID,
};

// The axes are tested separately, so a diagonal sets two bits: x 12000, y -15000 gives right and
// up. The comparisons are strict: 10000 is still at rest, 10001 counts. Down is positive, hence up
// for negative y.
int StickBits(int x, int y) {
    int bits = 0;
    if (x < -kStickDeadZone) {
        bits |= kLeft;
    }
    if (x > kStickDeadZone) {
        bits |= kRight;
    }
    if (y < -kStickDeadZone) {
        bits |= kUp;
    }
    if (y > kStickDeadZone) {
        bits |= kDown;
    }
    return bits;
}

// PC set-1 scan codes; the extended (E0-prefixed) keys at 0x80 | code.
std::array<SDL_Scancode, 256> MakeScanTable() {
    std::array<SDL_Scancode, 256> t{};
    // Codes that no step below fills stay UNKNOWN, which is how a caller learns that there is no
    // such key.
    t.fill(SDL_SCANCODE_UNKNOWN);
    const char* const letters[] = {"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};
    // Set-1 codes run along the physical rows, while SDL's letters run alphabetically, so each row
    // needs its first code and its letters. W is at index 1 of the first row: entry 0x10 + 1 =
    // 0x11 gets SDL_SCANCODE_A + 22, which is SDL_SCANCODE_W.
    const int firstCode[] = {0x10, 0x1e, 0x2c};
    for (int row = 0; row < 3; ++row) {
        for (int i = 0; letters[row][i] != '\0'; ++i) {
            t[static_cast<size_t>(firstCode[row] + i)] =
                static_cast<SDL_Scancode>(SDL_SCANCODE_A + (letters[row][i] - 'A'));
        }
    }
    // Digits 1 to 9 are consecutive in both numberings: 0x02 to 0x0a here. Zero follows 9, not
    // precedes 1.
    for (int i = 0; i < 9; ++i) {
        t[static_cast<size_t>(0x02 + i)] = static_cast<SDL_Scancode>(SDL_SCANCODE_1 + i);
    }
    t[0x0b] = SDL_SCANCODE_0;
    // F1 to F10 take 0x3b to 0x44; F11 and F12 lie apart at 0x57 and 0x58 and are in the list
    // below.
    for (int i = 0; i < 10; ++i) {
        t[static_cast<size_t>(0x3b + i)] = static_cast<SDL_Scancode>(SDL_SCANCODE_F1 + i);
    }
    const std::pair<int, SDL_Scancode> others[] = {
        {0x01, SDL_SCANCODE_ESCAPE},
        {0x0c, SDL_SCANCODE_MINUS},
        {0x0d, SDL_SCANCODE_EQUALS},
        {0x0e, SDL_SCANCODE_BACKSPACE},
        {0x0f, SDL_SCANCODE_TAB},
        {0x1a, SDL_SCANCODE_LEFTBRACKET},
        {0x1b, SDL_SCANCODE_RIGHTBRACKET},
        {0x1c, SDL_SCANCODE_RETURN},
        {0x1d, SDL_SCANCODE_LCTRL},
        {0x27, SDL_SCANCODE_SEMICOLON},
        {0x28, SDL_SCANCODE_APOSTROPHE},
        {0x29, SDL_SCANCODE_GRAVE},
        {0x2a, SDL_SCANCODE_LSHIFT},
        {0x2b, SDL_SCANCODE_BACKSLASH},
        {0x33, SDL_SCANCODE_COMMA},
        {0x34, SDL_SCANCODE_PERIOD},
        {0x35, SDL_SCANCODE_SLASH},
        {0x36, SDL_SCANCODE_RSHIFT},
        {0x37, SDL_SCANCODE_KP_MULTIPLY},
        {0x38, SDL_SCANCODE_LALT},
        {0x39, SDL_SCANCODE_SPACE},
        {0x3a, SDL_SCANCODE_CAPSLOCK},
        {0x45, SDL_SCANCODE_NUMLOCKCLEAR},
        {0x46, SDL_SCANCODE_SCROLLLOCK},
        {0x47, SDL_SCANCODE_KP_7},
        {0x48, SDL_SCANCODE_KP_8},
        {0x49, SDL_SCANCODE_KP_9},
        {0x4a, SDL_SCANCODE_KP_MINUS},
        {0x4b, SDL_SCANCODE_KP_4},
        {0x4c, SDL_SCANCODE_KP_5},
        {0x4d, SDL_SCANCODE_KP_6},
        {0x4e, SDL_SCANCODE_KP_PLUS},
        {0x4f, SDL_SCANCODE_KP_1},
        {0x50, SDL_SCANCODE_KP_2},
        {0x51, SDL_SCANCODE_KP_3},
        {0x52, SDL_SCANCODE_KP_0},
        {0x53, SDL_SCANCODE_KP_PERIOD},
        {0x57, SDL_SCANCODE_F11},
        {0x58, SDL_SCANCODE_F12},
        // Extended keys.
        {0x9c, SDL_SCANCODE_KP_ENTER},
        {0x9d, SDL_SCANCODE_RCTRL},
        {0xb5, SDL_SCANCODE_KP_DIVIDE},
        {0xb8, SDL_SCANCODE_RALT},
        {0xc7, SDL_SCANCODE_HOME},
        {0xc8, SDL_SCANCODE_UP},
        {0xc9, SDL_SCANCODE_PAGEUP},
        {0xcb, SDL_SCANCODE_LEFT},
        {0xcd, SDL_SCANCODE_RIGHT},
        {0xcf, SDL_SCANCODE_END},
        {0xd0, SDL_SCANCODE_DOWN},
        {0xd1, SDL_SCANCODE_PAGEDOWN},
        {0xd2, SDL_SCANCODE_INSERT},
        {0xd3, SDL_SCANCODE_DELETE},
    };
    for (const auto& [code, key] : others) {
        t[static_cast<size_t>(code)] = key;
    }
    return t;
}

}  // namespace

const KeyBinding* KeyBindings(size_t* count) {
    *count = sizeof kKeys / sizeof kKeys[0];
    return kKeys;
}

int KeyboardPadBits(const Uint8* keys, int keyCount) {
    if (keys == nullptr) {
        return 0;
    }
    int bits = 0;
    for (const KeyBinding& k : kKeys) {
        // The length is tested before the array is read, so a short key array just leaves its
        // missing keys unheld. An arrow and its keypad twin set the same bit, and opposite
        // directions can both be set.
        if (k.key < keyCount && keys[k.key]) {
            bits |= k.bits;
        }
    }
    return bits;
}

SDL_GameControllerButton ControllerButtonAt(int n) {
    // Any index outside 0 to 11 gets the same answer as a trigger's, so callers need only one
    // test.
    if (n < 0 || n >= kControllerButtons) {
        return SDL_CONTROLLER_BUTTON_INVALID;
    }
    return kButtonOrder[n];
}

int ControllerPadBits(const ControllerState& s) {
    int bits = StickBits(s.leftX, s.leftY);
    bits |= (s.dpadDown ? kDown : 0) | (s.dpadLeft ? kLeft : 0) | (s.dpadRight ? kRight : 0) |
            (s.dpadUp ? kUp : 0);
    // Button 9, Start, gives 0x10 << 9 = 0x2000, the bit of the Space key.
    for (int n = 0; n < kControllerButtons; ++n) {
        if (s.buttons[n]) {
            bits |= kFirstButton << n;
        }
    }
    // Triggers count as buttons 10 and 11 only above the threshold: 16384 is not held, 16385 is.
    if (s.leftTrigger > kTriggerThreshold) {
        bits |= kFirstButton << 10;
    }
    if (s.rightTrigger > kTriggerThreshold) {
        bits |= kFirstButton << 11;
    }
    return bits;
}

int JoystickPadBits(const JoystickState& s) {
    int bits = StickBits(s.axisX, s.axisY);
    // The hat is a bit mask in which a diagonal is two directions together, so each direction is
    // masked out rather than compared with the whole value.
    bits |= ((s.hat & SDL_HAT_DOWN) ? kDown : 0) | ((s.hat & SDL_HAT_LEFT) ? kLeft : 0) |
            ((s.hat & SDL_HAT_RIGHT) ? kRight : 0) | ((s.hat & SDL_HAT_UP) ? kUp : 0);
    for (int n = 0; n < kMaxJoystickButtons; ++n) {
        if (s.buttons & (1u << n)) {
            bits |= kFirstButton << n;
        }
    }
    return bits;
}

SDL_Scancode ScanCodeToSdl(int pcScanCode) {
    // Built once, on the first call, and only read afterwards.
    static const std::array<SDL_Scancode, 256> table = MakeScanTable();
    if (pcScanCode < 0 || pcScanCode >= 256) {
        return SDL_SCANCODE_UNKNOWN;
    }
    return table[static_cast<size_t>(pcScanCode)];
}

}  // namespace sdlplatform
