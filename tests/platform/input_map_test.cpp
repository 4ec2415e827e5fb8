// The real platform's input tables: keys and pads to pad bits, and PC scan
// codes to SDL keys. No window needed.
#include "platform/sdl/input_map.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/platform.h"

namespace {

using sdlplatform::ControllerState;
using sdlplatform::JoystickState;

// Feeds hand-made keyboard, controller and joystick states to the functions that fold them into
// one mask of pad bits, and checks the table from PC scan codes to SDL keys. The three input
// sources share a layout: button n is 0x10 << n, and the directions have bits of their own. Within
// a source, everything held is combined with OR, so two inputs for one direction set its bit once.
// Each test goes through a table of single inputs or combines several, and tries values at or past
// the ends of what is accepted.
TEST(KeyboardPadBits, EachKeyGivesItsBitAndKeysAdd) {
    struct Case {
        SDL_Scancode key;
        int bits;
    };
    const Case cases[] = {
        {SDL_SCANCODE_DOWN, kPadDown},
        {SDL_SCANCODE_KP_2, kPadDown},
        {SDL_SCANCODE_LEFT, kPadLeft},
        {SDL_SCANCODE_KP_4, kPadLeft},
        {SDL_SCANCODE_RIGHT, kPadRight},
        {SDL_SCANCODE_KP_6, kPadRight},
        {SDL_SCANCODE_UP, kPadUp},
        {SDL_SCANCODE_KP_8, kPadUp},
        {SDL_SCANCODE_Z, 0x10},
        {SDL_SCANCODE_X, 0x20},
        {SDL_SCANCODE_C, 0x40},
        {SDL_SCANCODE_A, 0x80},
        {SDL_SCANCODE_S, 0x100},
        {SDL_SCANCODE_D, 0x200},
        {SDL_SCANCODE_Q, 0x400},
        {SDL_SCANCODE_W, 0x800},
        {SDL_SCANCODE_ESCAPE, 0x1000},
        {SDL_SCANCODE_SPACE, 0x2000},
        {SDL_SCANCODE_RETURN, 0},
        {SDL_SCANCODE_KP_5, 0},
        {SDL_SCANCODE_E, 0},
    };
    // Collects every key of the table, while a fresh array in the loop holds one key at a time; a
    // wrong bit is thus pinned to its key before the combination is tried.
    std::vector<Uint8> keys(SDL_NUM_SCANCODES, 0);
    int all = 0;
    for (const Case& c : cases) {
        std::vector<Uint8> one(SDL_NUM_SCANCODES, 0);
        one[c.key] = 1;
        EXPECT_EQ(sdlplatform::KeyboardPadBits(one.data(), SDL_NUM_SCANCODES), c.bits)
            << SDL_GetScancodeName(c.key);
        keys[c.key] = 1;
        // OR and not a sum, because several keys share a bit: Down and keypad 2 both give
        // kPadDown.
        all |= c.bits;
    }
    EXPECT_EQ(sdlplatform::KeyboardPadBits(keys.data(), SDL_NUM_SCANCODES), all);
    // A short key array is not read past its end: Z (29) and the arrows are beyond it.
    EXPECT_EQ(sdlplatform::KeyboardPadBits(keys.data(), SDL_SCANCODE_Z),
              0x80 | 0x40 | 0x200 | 0x400 | 0x100 | 0x800 | 0x20);
    // With a length of 0 no element may be read, so a null array simply gives no bits.
    EXPECT_EQ(sdlplatform::KeyboardPadBits(nullptr, 0), 0);
}

TEST(ControllerPadBits, ButtonsInOrderDpadAndStickPastTheDeadZone) {
    struct Case {
        const char* what;
        ControllerState state;
        int bits;
    };
    // Starts from a default state and changes one thing, so each row shows the effect of that
    // input alone. This relies on the default state giving no bits, which the first row checks.
    auto with = [](auto change) {
        ControllerState s;
        change(s);
        return s;
    };
    // The dead zone includes its limit: dz and -dz give nothing, and one step further, -dz - 1 or
    // dz + 1, gives a direction.
    const int dz = sdlplatform::kStickDeadZone;
    // The right trigger is an axis that acts as button 11, giving 0x10 << 11 = 0x8000 once pressed
    // far enough; a light touch of 1000 on the left trigger gives nothing. Negative Y is up, as
    // SDL reports it.
    const Case cases[] = {
        {"nothing", ControllerState{}, 0},
        {"A", with([](ControllerState& s) { s.buttons[0] = true; }), 0x10},
        {"B", with([](ControllerState& s) { s.buttons[1] = true; }), 0x20},
        {"X", with([](ControllerState& s) { s.buttons[2] = true; }), 0x40},
        {"Y", with([](ControllerState& s) { s.buttons[3] = true; }), 0x80},
        {"Back", with([](ControllerState& s) { s.buttons[8] = true; }), 0x1000},
        {"Start", with([](ControllerState& s) { s.buttons[9] = true; }), 0x2000},
        {"right trigger", with([](ControllerState& s) { s.rightTrigger = 30000; }), 0x10 << 11},
        {"trigger touched", with([](ControllerState& s) { s.leftTrigger = 1000; }), 0},
        {"d-pad up left", with([](ControllerState& s) { s.dpadUp = s.dpadLeft = true; }),
         kPadUp | kPadLeft},
        {"d-pad down right", with([](ControllerState& s) { s.dpadDown = s.dpadRight = true; }),
         kPadDown | kPadRight},
        {"stick left", with([&](ControllerState& s) { s.leftX = -dz - 1; }), kPadLeft},
        {"stick right", with([&](ControllerState& s) { s.leftX = 32767; }), kPadRight},
        {"stick up", with([&](ControllerState& s) { s.leftY = -32768; }), kPadUp},
        {"stick down", with([&](ControllerState& s) { s.leftY = dz + 1; }), kPadDown},
        {"stick inside dead zone", with([&](ControllerState& s) {
             // Both axes rest on the limit, one on each side of zero, so a comparison that let the
             // limit itself through would show in either direction.
             s.leftX = dz;
             s.leftY = -dz;
         }),
         0},
        {"stick and d-pad agree", with([&](ControllerState& s) {
             s.leftX = -32768;
             s.dpadLeft = true;
         }),
         kPadLeft},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(sdlplatform::ControllerPadBits(c.state), c.bits) << c.what;
    }
    // A button's place here is its bit number, so it has to agree with the indices in the table
    // above: Back at 8 gives 0x10 << 8 = 0x1000 and Start at 9 gives 0x2000. Moving an entry would
    // change what a pad button does.
    const SDL_GameControllerButton order[] = {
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
    };
    for (int n = 0; n < 10; ++n) {
        EXPECT_EQ(sdlplatform::ControllerButtonAt(n), order[n]) << n;
    }
    EXPECT_EQ(sdlplatform::ControllerButtonAt(12), SDL_CONTROLLER_BUTTON_INVALID);
}

TEST(JoystickPadBits, RawButtonsHatAndAxes) {
    JoystickState s;
    EXPECT_EQ(sdlplatform::JoystickPadBits(s), 0);
    // Raw buttons keep their number: 0, 3 and 15 give 0x10, 0x80 and 0x80000. Button 20 would be
    // 0x1000000 and must leave no trace in the mask.
    s.buttons = (1u << 0) | (1u << 3) | (1u << 15) | (1u << 20);  // 20 is past the last used
    EXPECT_EQ(sdlplatform::JoystickPadBits(s), 0x10 | 0x80 | (0x10 << 15));
    // Cleared so the buttons above do not mix into the directions below.
    s = JoystickState{};
    s.hat = SDL_HAT_RIGHTUP;
    // Positive Y is down while the hat points up and right. Both are reported: opposite directions
    // from two sources do not cancel each other.
    s.axisY = 32767;
    EXPECT_EQ(sdlplatform::JoystickPadBits(s), kPadRight | kPadUp | kPadDown);
}

TEST(ScanCodes, PcScanCodesMapToSdlKeys) {
    struct Case {
        int pc;
        SDL_Scancode sdl;
    };
    // The arrow keys carry the code of the matching keypad key plus 0x80: 0x48 is keypad 8 and
    // 0xc8 is Up. Mixing up the pair would confuse two physical keys. The last rows are codes
    // without a key: 0 and 0x54 inside the byte range, -1 and 256 just outside it, which must not
    // index a table.
    const Case cases[] = {
        {kScanEscape, SDL_SCANCODE_ESCAPE},
        {kScanReturn, SDL_SCANCODE_RETURN},
        {0x02, SDL_SCANCODE_1},
        {0x0a, SDL_SCANCODE_9},
        {0x0b, SDL_SCANCODE_0},
        {0x10, SDL_SCANCODE_Q},
        {0x19, SDL_SCANCODE_P},
        {0x1e, SDL_SCANCODE_A},
        {0x26, SDL_SCANCODE_L},
        {0x2c, SDL_SCANCODE_Z},
        {0x32, SDL_SCANCODE_M},
        {0x39, SDL_SCANCODE_SPACE},
        {0x3b, SDL_SCANCODE_F1},
        {0x44, SDL_SCANCODE_F10},
        {0x57, SDL_SCANCODE_F11},
        {0x2a, SDL_SCANCODE_LSHIFT},
        {0x48, SDL_SCANCODE_KP_8},
        {0xc8, SDL_SCANCODE_UP},
        {0xd0, SDL_SCANCODE_DOWN},
        {0xcb, SDL_SCANCODE_LEFT},
        {0xcd, SDL_SCANCODE_RIGHT},
        {0x9c, SDL_SCANCODE_KP_ENTER},
        {0, SDL_SCANCODE_UNKNOWN},
        {0x54, SDL_SCANCODE_UNKNOWN},
        {-1, SDL_SCANCODE_UNKNOWN},
        {256, SDL_SCANCODE_UNKNOWN},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(sdlplatform::ScanCodeToSdl(c.pc), c.sdl) << "0x" << std::hex << c.pc;
    }
    // No two PC codes name the same key.
    std::vector<int> seen(SDL_NUM_SCANCODES, -1);
    for (int pc = 0; pc < 256; ++pc) {
        SDL_Scancode key = sdlplatform::ScanCodeToSdl(pc);
        if (key == SDL_SCANCODE_UNKNOWN) {
            // Many codes have no key and share SDL_SCANCODE_UNKNOWN, so they do not count as
            // duplicates.
            continue;
        }
        // The array remembers which code claimed a key, so a failure names both codes; -1 means
        // the key is still free.
        EXPECT_EQ(seen[key], -1) << pc << " and " << seen[key];
        seen[key] = pc;
    }
}

}  // namespace
