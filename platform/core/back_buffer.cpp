/*
 * Holds the one pixel array that the drawing goes into and fills rectangles in it. Solid
 * rectangles and outlines both end in FillClipped, so their corners may lie off the screen; writes
 * through the BackBuffer pointer get no such clipping.
 */
#include "platform/core/back_buffer.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace core {
namespace {

uint16_t g_backBuffer[kScreenWidth * kScreenHeight];

int Clamp8(int v) {
    return std::clamp(v, 0, 255);
}

// Fills the span [x1, x2) x [y1, y2) after clipping it to the screen.
void FillClipped(int x1, int y1, int x2, int y2, uint16_t color) {
    x1 = std::max(x1, 0);
    y1 = std::max(y1, 0);
    x2 = std::min(x2, kScreenWidth);
    y2 = std::min(y2, kScreenHeight);
    if (x1 >= x2 || y1 >= y2) {
        return;
    }
    for (int y = y1; y < y2; ++y) {
        std::fill_n(g_backBuffer + y * kScreenWidth + x1, x2 - x1, color);
    }
}

}  // namespace

uint16_t* BackBuffer() {
    return g_backBuffer;
}

void ClearBackBuffer() {
    std::memset(g_backBuffer, 0, sizeof g_backBuffer);
}

uint16_t Rgb565(int red, int green, int blue) {
    // Orange (255, 128, 0) becomes 31, 32 and 0, packed as 0xFC00. Without the clamp a channel
    // could spill into its neighbour's bits.
    return static_cast<uint16_t>(((Clamp8(red) >> 3) << 11) | ((Clamp8(green) >> 2) << 5) |
                                 (Clamp8(blue) >> 3));
}

void DrawRectangle(int x1, int y1, int x2, int y2, uint16_t color, bool filled) {
    if (x2 < x1) {
        std::swap(x1, x2);
    }
    if (y2 < y1) {
        std::swap(y1, y2);
    }
    // An empty rectangle has no outline either; the edge fills below would still paint pixels for
    // it.
    if (x1 == x2 || y1 == y2) {
        return;
    }
    if (filled) {
        FillClipped(x1, y1, x2, y2, color);
        return;
    }
    FillClipped(x1, y1, x2, y1 + 1, color);  // top
    FillClipped(x1, y2 - 1, x2, y2, color);  // bottom
    FillClipped(x1, y1, x1 + 1, y2, color);  // left
    FillClipped(x2 - 1, y1, x2, y2, color);  // right
}

}  // namespace core
