// The game's 320 x 240 RGB565 back buffer and the plain drawing on it.
#pragma once

#include <cstdint>

namespace core {

constexpr int kScreenWidth = 320;
constexpr int kScreenHeight = 240;

// Row-major, kScreenWidth * kScreenHeight pixels.
uint16_t* BackBuffer();
void ClearBackBuffer();

// RGB565 from 8-bit channels (each clamped to 0..255):
// (r >> 3) << 11 | (g >> 2) << 5 | b >> 3.
uint16_t Rgb565(int red, int green, int blue);

// Fills x1..x2-1, y1..y2-1 (corners in either order), or with `filled`
// false draws the 1-pixel outline of that rectangle. Clipped to the screen.
void DrawRectangle(int x1, int y1, int x2, int y2, uint16_t color, bool filled);

}  // namespace core
