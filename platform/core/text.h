// Text in the back buffer, through SDL2_ttf and the Japanese font that
// fontconfig finds (lang=ja; FIVEASIDE_FONT=/path/font.ttf overrides it).
// Texts of 32 pixels and more (the banners) take a heavy face of the same
// widths, M+ 1 Code Bold (FIVEASIDE_LARGE_FONT overrides it).
//
// The game's texts are code page 932 (Shift-JIS) bytes; they are turned into
// UTF-8 only here. Glyphs are rendered without smoothing, so text is crisp
// at 1x; a non-zero edge colour draws a 1-pixel outline around them.
// Rendered lines are kept in a small cache: the same texts come every frame.
// A text is drawn as far as 2048 pixels right and down from its top-left;
// the rest of a longer line or of a text with more lines is left out.
#pragma once

#include <cstdarg>
#include <cstdint>
#include <string>

namespace core {

constexpr int kDefaultFontSize = 16;
// The handle of the default font (16 px); CreateFont handles start at 1.
constexpr int kDefaultFont = 0;
// The formatted-text buffer, terminating zero included.
constexpr int kFormattedTextSize = 1024;

// Starts SDL2_ttf and finds the font; true when texts can be drawn. Called
// by the first text call, or early to get the font into the run log.
bool InitText();
// The font file in use ("" when none was found).
const std::string& FontFile();

// A font `size` pixels high; thickness 7 and up is bold. -1 without a font.
int CreateFont(int size, int thickness);

// Draws CP932 `text` with its top-left at x, y ('\n' starts a new line).
// -1 for an invalid font handle or when there is no font.
int DrawText(int x, int y, const char* text, uint16_t color, int font, uint16_t edgeColor);

// Width and height in pixels that `text` covers (edge not counted).
bool MeasureText(const char* text, int font, int* width, int* height);

// vsnprintf into kFormattedTextSize bytes, truncated safely.
std::string FormatText(const char* format, va_list args) __attribute__((format(printf, 1, 0)));
std::string Cp932ToUtf8(const char* text);

// Forgets the font handles and the cached texts.
void ReleaseFonts();
// ReleaseFonts, closes every font and stops SDL2_ttf.
void ShutDownText();

}  // namespace core
