/*
 * Each drawing or loading call first reports itself through Tell and then forwards to its namesake
 * or near namesake in core, where the work is done. The hook sees the arguments as the caller gave
 * them, including those that core is not handed; colours are cut to 16 bits only on the way to
 * core.
 */
#include "platform/core/calls.h"

#include <cstdarg>
#include <cstdint>

#include "platform/core/back_buffer.h"
#include "platform/core/images.h"
#include "platform/core/text.h"
#include "platform/platform.h"

namespace core {
namespace {

CallHook g_hook = nullptr;

// A null text is told as "", since a std::string must not be built from a null pointer. The list
// behind `args` lives only until the call returns, so a hook that keeps the values has to copy
// them.
void Tell(const char* name, std::initializer_list<long long> args, const char* text = nullptr) {
    if (g_hook != nullptr) {
        g_hook(name, args, text != nullptr ? std::string(text) : std::string());
    }
}

}  // namespace

// There is one hook at a time: setting another replaces it, and the earlier one is no longer told.
void SetCallHook(CallHook hook) {
    g_hook = hook;
}

}  // namespace core

using core::Tell;

// ---- images -------------------------------------------------------------

int LoadImageToHandle(const char* file, int flags) {
    Tell("LoadImageToHandle", {flags}, file);
    return core::LoadImage(file);
}

int LoadImageTiles(const char* file, int tileCount, int columns, int rows, int tileWidth,
                   int tileHeight, int* handles, int flags) {
    // The flags are told but not passed on; the `handles` pointer is passed on but not told.
    Tell("LoadImageTiles", {tileCount, columns, rows, tileWidth, tileHeight, flags}, file);
    return core::LoadImageTiles(file, tileCount, columns, rows, tileWidth, tileHeight, handles);
}

int CreateSubImage(int x, int y, int width, int height, int sourceHandle) {
    Tell("CreateSubImage", {x, y, width, height, sourceHandle});
    return core::CreateSubImage(x, y, width, height, sourceHandle);
}

int DrawImageAt(int x, int y, int handle, int transparent) {
    Tell("DrawImageAt", {x, y, handle, transparent});
    // The last argument chooses mirroring and is all that separates this call from
    // DrawImageMirrored. Any nonzero `transparent` counts as true.
    return core::DrawImage(x, y, handle, transparent != 0, false);
}

int DrawImageMirrored(int x, int y, int handle, int transparent) {
    Tell("DrawImageMirrored", {x, y, handle, transparent});
    return core::DrawImage(x, y, handle, transparent != 0, true);
}

int DrawRectangle(int x1, int y1, int x2, int y2, unsigned int color, int fill) {
    Tell("DrawRectangle", {x1, y1, x2, y2, color, fill});
    // The core:: is essential: without it the name would find this very function, which would call
    // itself without end.
    core::DrawRectangle(x1, y1, x2, y2, static_cast<uint16_t>(color), fill != 0);
    return 0;
}

unsigned int MakeColorValue(int red, int green, int blue) {
    // The result fits in 16 bits, so the casts to uint16_t in the drawing calls lose nothing of a
    // colour made here.
    return core::Rgb565(red, green, blue);
}

// ---- text ---------------------------------------------------------------

// The face, font type, character set, edge size and italic flag are the
// platform's own: one Japanese face, 16 pixels unless a size is given,
// bold from thickness 7, a 1-pixel edge where an edge colour is given.
int CreateFontToHandle(const char* face, int size, int thickness, int fontType, int charSet,
                       int edgeSize, int italic, int reserved1, int reserved2) {
    Tell("CreateFontToHandle",
         {size, thickness, fontType, charSet, edgeSize, italic, reserved1, reserved2}, face);
    // Only size and thickness affect the font; the other arguments go no further than the hook.
    return core::CreateFont(size, thickness);
}

int DrawTextDefaultFont(int x, int y, const char* text, unsigned int color,
                        unsigned int edgeColor) {
    Tell("DrawTextDefaultFont", {x, y, color, edgeColor}, text);
    return core::DrawText(x, y, text, static_cast<uint16_t>(color), core::kDefaultFont,
                          static_cast<uint16_t>(edgeColor));
}

// Texts are drawn across; the vertical flag is not used.
int DrawTextWithFont(int x, int y, const char* text, unsigned int color, int fontHandle,
                     unsigned int edgeColor, int vertical) {
    Tell("DrawTextWithFont", {x, y, color, fontHandle, edgeColor, vertical}, text);
    return core::DrawText(x, y, text, static_cast<uint16_t>(color), fontHandle,
                          static_cast<uint16_t>(edgeColor));
}

int DrawFormattedText(int x, int y, unsigned int color, const char* format, ...) {
    va_list args;
    va_start(args, format);
    // Formatted once into a local string, which keeps the characters alive for both the hook and
    // the drawing.
    std::string text = core::FormatText(format, args);
    va_end(args);
    Tell("DrawFormattedText", {x, y, color}, text.c_str());
    return core::DrawText(x, y, text.c_str(), static_cast<uint16_t>(color), core::kDefaultFont, 0);
}
