#include "platform/core/text.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <list>
#include <unordered_map>
#include <vector>

#include "platform/core/back_buffer.h"
#include "platform/core/run_log.h"

namespace core {
namespace {

constexpr int kBoldThickness = 7;
// Rendered texts kept; a match frame shows a dozen or so.
constexpr size_t kCacheSize = 256;
// A glyph pixel is drawn where the rendered coverage is at least this.
constexpr Uint8 kCoverageThreshold = 128;

// A rendered text is kept to this many pixels each way from its top-left;
// what lies further is not drawn. The screen is 320 x 240 and no text of the
// game comes near, but a text of any length or font size stays bounded in
// memory and in its arithmetic.
constexpr int kMaxTextExtent = 2048;
// Characters of one line measured against that width; every glyph is at
// least a pixel wide at any size, so no line that fits has more.
constexpr size_t kMaxLineCharacters = kMaxTextExtent;

struct Run {
    int32_t y;
    int32_t x;
    int32_t length;
};

// A rendered text as runs of set pixels, relative to its top-left.
struct Rendered {
    int width = 0;
    int height = 0;
    std::vector<Run> glyph;
    std::vector<Run> edge;  // relative to the same top-left; built on first use
    bool edgeBuilt = false;
};

struct OpenFont {
    int size;
    bool bold;
    TTF_Font* font;
    int lift = 0;  // rows cut from the top so the em square starts at the text's top
};

struct CacheEntry {
    std::string key;
    Rendered rendered;
};

bool g_started = false;
bool g_usable = false;
std::string g_fontFile;
std::string g_largeFontFile;  // the face of large texts (banners)
std::vector<OpenFont> g_open;   // kept open across ReleaseFonts
std::vector<size_t> g_handles;  // handle h -> g_open[g_handles[h - 1]]
size_t g_default = 0;           // g_open index of the default font
std::list<CacheEntry> g_lru;    // most recent first
std::unordered_map<std::string, std::list<CacheEntry>::iterator> g_cache;

// The file of the face that fontconfig matches to `query`, when `accept`
// takes the match; empty otherwise (fontconfig always offers something).
std::string MatchFontFile(const char* query, bool (*accept)(FcPattern* match)) {
    std::string file;
    if (!FcInit()) {
        return file;
    }
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(query));
    if (pattern != nullptr) {
        FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        FcPattern* match = FcFontMatch(nullptr, pattern, &result);
        if (match != nullptr) {
            FcChar8* path = nullptr;
            if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && accept(match)) {
                file = reinterpret_cast<const char*>(path);
            }
            FcPatternDestroy(match);
        }
        FcPatternDestroy(pattern);
    }
    // Nothing else uses fontconfig: let it go now, not at exit.
    FcFini();
    return file;
}

// A match without katakana would draw boxes: take it as none.
bool HasKatakana(FcPattern* match) {
    FcCharSet* chars = nullptr;
    return FcPatternGetCharSet(match, FC_CHARSET, 0, &chars) == FcResultMatch &&
           FcCharSetHasChar(chars, 0x30b5);
}

std::string FindFontFile() {
    if (const char* forced = std::getenv("FIVEASIDE_FONT"); forced != nullptr && *forced) {
        return forced;
    }
    return MatchFontFile(":lang=ja", HasKatakana);
}

// Large texts (the banners) are drawn in a heavy face that is monospaced
// like the default one, a half-width letter half its height: M+ 1 Code Bold
// (fonts-mplus). Without it they are drawn in the default face, emboldened.
// FIVEASIDE_LARGE_FONT names a file instead; FIVEASIDE_FONT alone names the
// file of every text.
constexpr int kLargeFontSize = 32;
constexpr const char* kLargeFace = "M PLUS 1 Code:bold";
// A face's em square sits this far below its ascent line (0.88 of the size).
constexpr int kEmTopPercent = 88;

bool IsLargeFace(FcPattern* match) {
    FcChar8* family = nullptr;
    int weight = 0;
    return FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch &&
           FcPatternGetInteger(match, FC_WEIGHT, 0, &weight) == FcResultMatch &&
           FcStrCmpIgnoreCase(family, reinterpret_cast<const FcChar8*>("M PLUS 1 Code")) == 0 &&
           weight >= FC_WEIGHT_BOLD;
}

std::string FindLargeFontFile() {
    if (const char* forced = std::getenv("FIVEASIDE_LARGE_FONT"); forced != nullptr && *forced) {
        return forced;
    }
    if (const char* forced = std::getenv("FIVEASIDE_FONT"); forced != nullptr && *forced) {
        return forced;
    }
    return MatchFontFile(kLargeFace, IsLargeFace);
}

// Index into g_open of the font of that size, opened on first use; -1 on failure.
long OpenSize(int size, bool bold) {
    for (size_t i = 0; i < g_open.size(); ++i) {
        if (g_open[i].size == size && g_open[i].bold == bold) {
            return static_cast<long>(i);
        }
    }
    const bool large = size >= kLargeFontSize;
    const bool ownFace = large && !g_largeFontFile.empty();
    const std::string& file = ownFace ? g_largeFontFile : g_fontFile;
    TTF_Font* font = TTF_OpenFont(file.c_str(), size);
    if (font == nullptr) {
        Log("Font '%s' at %d px could not be opened: %s.", file.c_str(), size, TTF_GetError());
        return -1;
    }
    TTF_SetFontHinting(font, TTF_HINTING_MONO);
    if (bold || (large && !ownFace)) {
        TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    }
    // A face with a tall ascent is lifted so its letters stand in the same
    // box as the default face's.
    const int lift = std::max(0, TTF_FontAscent(font) - (size * kEmTopPercent + 50) / 100);
    g_open.push_back(OpenFont{size, bold, font, ownFace ? lift : 0});
    return static_cast<long>(g_open.size() - 1);
}

long FontIndex(int handle) {
    if (!InitText()) {
        return -1;
    }
    if (handle == kDefaultFont) {
        return static_cast<long>(g_default);
    }
    if (handle < 1 || static_cast<size_t>(handle) > g_handles.size()) {
        return -1;
    }
    return static_cast<long>(g_handles[static_cast<size_t>(handle) - 1]);
}

// Adds the set pixels of one rendered line as runs at vertical offset `top`,
// as far as kMaxTextExtent reaches, and grows the text's size to cover it.
void AddLineRuns(SDL_Surface* surface, int top, Rendered* out) {
    const int width = std::min(surface->w, kMaxTextExtent);
    const int height = std::min(surface->h, kMaxTextExtent - top);
    SDL_LockSurface(surface);
    for (int y = 0; y < height; ++y) {
        if (top + y < 0) {
            continue;  // above the text's top: cut off by the face's lift
        }
        const auto* row =
            reinterpret_cast<const uint32_t*>(static_cast<const unsigned char*>(surface->pixels) +
                                              static_cast<ptrdiff_t>(y) * surface->pitch);
        int x = 0;
        while (x < width) {
            if ((row[x] >> 24) < kCoverageThreshold) {
                ++x;
                continue;
            }
            int start = x;
            while (x < width && (row[x] >> 24) >= kCoverageThreshold) {
                ++x;
            }
            out->glyph.push_back(Run{top + y, start, x - start});
        }
    }
    SDL_UnlockSurface(surface);
    out->width = std::max(out->width, width);
    out->height = std::max(out->height, top + height);
}

// The first `count` characters of a UTF-8 line.
std::string FirstCharacters(const std::string& line, size_t count) {
    size_t seen = 0;
    for (size_t i = 0; i < line.size(); ++i) {
        if ((static_cast<unsigned char>(line[i]) & 0xc0) != 0x80 && seen++ == count) {
            return line.substr(0, i);
        }
    }
    return line;
}

// The part of a line that fits in kMaxTextExtent pixels.
std::string FittingPart(TTF_Font* font, const std::string& line) {
    std::string part = FirstCharacters(line, kMaxLineCharacters);
    int extent = 0;
    int count = 0;
    if (TTF_MeasureUTF8(font, part.c_str(), kMaxTextExtent, &extent, &count) == 0 &&
        count >= 0) {
        part = FirstCharacters(part, static_cast<size_t>(count));
    }
    return part;
}

Rendered Render(const OpenFont& open, const char* text) {
    TTF_Font* font = open.font;
    Rendered out;
    std::string utf8 = Cp932ToUtf8(text);
    int lineSkip = TTF_FontLineSkip(font);
    int top = -open.lift;
    size_t begin = 0;
    while (top < kMaxTextExtent) {
        size_t end = utf8.find('\n', begin);
        std::string line = FittingPart(
            font, utf8.substr(begin, end == std::string::npos ? std::string::npos : end - begin));
        if (!line.empty()) {
            // Blended gives ARGB coverage, thresholded to hard pixels.
            SDL_Surface* surface =
                TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255});
            if (surface != nullptr) {
                AddLineRuns(surface, top, &out);
                SDL_FreeSurface(surface);
            }
        }
        if (end == std::string::npos) {
            break;
        }
        top += std::max(lineSkip, 1);
        begin = end + 1;
    }
    return out;
}

// Grows the glyph by one pixel in all eight directions and keeps what the
// glyph itself does not cover, a row at a time (three glyph rows in view).
void BuildEdge(Rendered* r) {
    r->edgeBuilt = true;
    if (r->glyph.empty()) {
        return;
    }
    std::vector<Run> runs = r->glyph;
    std::sort(runs.begin(), runs.end(),
              [](const Run& a, const Run& b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
    // Column c of a row is pixel c - 1: one spare column on either side.
    const size_t w = static_cast<size_t>(r->width) + 2;
    std::vector<uint8_t> above(w), here(w), below(w), either(w);
    size_t next = 0;  // the first run of a row not yet read
    auto readRow = [&](int y, std::vector<uint8_t>* row) {
        std::fill(row->begin(), row->end(), 0);
        while (next < runs.size() && runs[next].y < y) {
            ++next;
        }
        while (next < runs.size() && runs[next].y == y) {
            const Run& run = runs[next++];
            std::fill_n(row->begin() + run.x + 1, run.length, 1);
        }
    };
    readRow(0, &below);
    for (int y = -1; y <= r->height; ++y) {
        above.swap(here);
        here.swap(below);
        readRow(y + 1, &below);
        for (size_t c = 0; c < w; ++c) {
            either[c] = above[c] | here[c] | below[c];
        }
        size_t c = 0;
        while (c < w) {
            auto on = [&](size_t i) {
                bool grown = either[i] || (i > 0 && either[i - 1]) || (i + 1 < w && either[i + 1]);
                return grown && !here[i];
            };
            if (!on(c)) {
                ++c;
                continue;
            }
            size_t start = c;
            while (c < w && on(c)) {
                ++c;
            }
            r->edge.push_back(Run{y, static_cast<int32_t>(start) - 1, static_cast<int32_t>(c - start)});
        }
    }
}

Rendered& Cached(long fontIndex, const char* text) {
    std::string key = std::to_string(fontIndex);
    key.push_back('\0');
    key += text;
    auto found = g_cache.find(key);
    if (found != g_cache.end()) {
        g_lru.splice(g_lru.begin(), g_lru, found->second);
        return found->second->rendered;
    }
    if (g_lru.size() >= kCacheSize) {
        g_cache.erase(g_lru.back().key);
        g_lru.pop_back();
    }
    g_lru.push_front(CacheEntry{key, Render(g_open[static_cast<size_t>(fontIndex)], text)});
    g_cache.emplace(key, g_lru.begin());
    return g_lru.front().rendered;
}

// In 64 bits: a text may be drawn at any int position.
void DrawRuns(int x, int y, const std::vector<Run>& runs, uint16_t color) {
    uint16_t* screen = BackBuffer();
    for (const Run& run : runs) {
        const long long sy = static_cast<long long>(y) + run.y;
        if (sy < 0 || sy >= kScreenHeight) {
            continue;
        }
        const long long left = static_cast<long long>(x) + run.x;
        const long long x0 = std::max(left, 0LL);
        const long long x1 = std::min(left + run.length, static_cast<long long>(kScreenWidth));
        if (x0 < x1) {
            std::fill(screen + sy * kScreenWidth + x0, screen + sy * kScreenWidth + x1, color);
        }
    }
}

}  // namespace

bool InitText() {
    if (g_started) {
        return g_usable;
    }
    g_started = true;
    // Fonts still open at exit (the scripted platform never shuts down) are
    // closed then, before the globals that hold them go.
    static bool closeAtExit = false;
    if (!closeAtExit) {
        closeAtExit = true;
        std::atexit(ShutDownText);
    }
    if (TTF_WasInit() == 0 && TTF_Init() != 0) {
        Log("Text is off: SDL2_ttf did not start (%s). What to do: reinstall libsdl2-ttf.",
            TTF_GetError());
        return false;
    }
    g_fontFile = FindFontFile();
    g_largeFontFile = FindLargeFontFile();
    if (g_fontFile.empty()) {
        Log("No Japanese font found: texts are not drawn. "
            "What to do: install fonts-vlgothic (apt-get install fonts-vlgothic).");
        return false;
    }
    long index = OpenSize(kDefaultFontSize, false);
    if (index < 0) {
        Log("Texts are not drawn. What to do: install fonts-vlgothic, or point FIVEASIDE_FONT "
            "at a Japanese TrueType font.");
        return false;
    }
    g_default = static_cast<size_t>(index);
    g_usable = true;
    Log("Font: %s; large texts: %s", g_fontFile.c_str(),
        g_largeFontFile.empty() ? "the same, emboldened (fonts-mplus has a better one)"
                                : g_largeFontFile.c_str());
    return true;
}

const std::string& FontFile() {
    return g_fontFile;
}

int CreateFont(int size, int thickness) {
    if (!InitText()) {
        return -1;
    }
    size = std::clamp(size <= 0 ? kDefaultFontSize : size, 4, 200);
    long index = OpenSize(size, thickness >= kBoldThickness);
    if (index < 0) {
        return -1;
    }
    g_handles.push_back(static_cast<size_t>(index));
    return static_cast<int>(g_handles.size());
}

int DrawText(int x, int y, const char* text, uint16_t color, int font, uint16_t edgeColor) {
    long index = FontIndex(font);
    if (index < 0 || text == nullptr) {
        return -1;
    }
    if (*text == '\0') {
        return 0;
    }
    Rendered& r = Cached(index, text);
    if (edgeColor != 0) {
        if (!r.edgeBuilt) {
            BuildEdge(&r);
        }
        DrawRuns(x, y, r.edge, edgeColor);
    }
    DrawRuns(x, y, r.glyph, color);
    return 0;
}

bool MeasureText(const char* text, int font, int* width, int* height) {
    long index = FontIndex(font);
    if (index < 0 || text == nullptr) {
        return false;
    }
    const Rendered& r = Cached(index, text);
    if (width != nullptr) {
        *width = r.width;
    }
    if (height != nullptr) {
        *height = r.height;
    }
    return true;
}

std::string FormatText(const char* format, va_list args) {
    if (format == nullptr) {
        return std::string();
    }
    char buffer[kFormattedTextSize];
    int n = std::vsnprintf(buffer, sizeof buffer, format, args);
    if (n < 0) {
        return std::string();
    }
    return std::string(buffer);
}

std::string Cp932ToUtf8(const char* text) {
    if (text == nullptr || *text == '\0') {
        return std::string();
    }
    char* converted = SDL_iconv_string("UTF-8", "CP932", text, SDL_strlen(text) + 1);
    if (converted == nullptr) {
        return std::string();
    }
    std::string out(converted);
    SDL_free(converted);
    return out;
}

void ReleaseFonts() {
    g_handles.clear();
    g_cache.clear();
    g_lru.clear();
}

void ShutDownText() {
    ReleaseFonts();
    for (OpenFont& f : g_open) {
        TTF_CloseFont(f.font);
    }
    g_open.clear();
    if (g_started && TTF_WasInit() != 0) {
        TTF_Quit();
    }
    g_started = false;
    g_usable = false;
    g_fontFile.clear();
    g_largeFontFile.clear();
}

}  // namespace core
