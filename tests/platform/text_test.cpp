// Text: Shift-JIS bytes become glyphs in the back buffer, edges, fonts and
// the formatted-text buffer.
#include "platform/core/text.h"

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/scripted/scripted.h"

namespace {

constexpr int kW = 320;
constexpr int kH = 240;
// "サドンデス" and "(←→)" in code page 932.
const char kSuddenDeath[] = "\x83\x54\x83\x68\x83\x93\x83\x66\x83\x58";
const char kArrows[] = "(\x81\xa9\x81\xa8)";

struct Box {
    int count = 0;
    int left = kW, top = kH, right = -1, bottom = -1;
};

// Where pixels of `color` are on the screen.
Box Find(uint16_t color) {
    Box b;
    for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) {
            if (scripted::PixelAt(x, y) == color) {
                ++b.count;
                b.left = std::min(b.left, x);
                b.right = std::max(b.right, x);
                b.top = std::min(b.top, y);
                b.bottom = std::max(b.bottom, y);
            }
        }
    }
    return b;
}

std::vector<uint16_t> Screen() {
    return std::vector<uint16_t>(scripted::BackBuffer(), scripted::BackBuffer() + kW * kH);
}

class Text : public ::testing::Test {
protected:
    void SetUp() override { scripted::Reset(); }
    void TearDown() override { scripted::Reset(); }
};

TEST(Cp932, ConvertsToUtf8) {
    struct Case {
        const char* cp932;
        const char* utf8;
    };
    const Case cases[] = {
        {kSuddenDeath, "\xe3\x82\xb5\xe3\x83\x89\xe3\x83\xb3\xe3\x83\x87\xe3\x82\xb9"},
        {kArrows, "(\xe2\x86\x90\xe2\x86\x92)"},
        {"GOAL 3-2", "GOAL 3-2"},
        {"\x81\x60", "\xef\xbd\x9e"},  // CP932's wave dash is the full-width tilde
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(core::Cp932ToUtf8(c.cp932), c.utf8);
    }
    // A lead byte with no second byte at the end is left out: the text is
    // kept up to it and nothing past the end is read.
    EXPECT_EQ(core::Cp932ToUtf8("AB\x83"), "AB");
    EXPECT_EQ(core::Cp932ToUtf8("\x83"), "");
    EXPECT_EQ(core::Cp932ToUtf8("\x83\x54\x83"), "\xe3\x82\xb5");
}

TEST_F(Text, ShiftJisTextDrawsInsideItsLine) {
    struct Case {
        const char* what;
        const char* text;
        int font;  // 0 default, else banner size
        int minWidth, lineHeight;
    };
    const Case cases[] = {
        {"katakana", kSuddenDeath, 0, 60, 16},     {"arrows", kArrows, 0, 24, 16},
        {"latin", "SCORE 12-3", 0, 60, 16},        {"banner katakana", kSuddenDeath, 50, 200, 50},
        {"banner latin", " GOAL!! ", 50, 120, 50},
    };
    const uint16_t kColor = 0xffe0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        scripted::Reset();
        int font = c.font ? CreateFontToHandle(nullptr, c.font, 3, -1, -1, -1, 0, 0, 0) : 0;
        ASSERT_NE(font, -1);
        int result = c.font ? DrawTextWithFont(20, 30, c.text, kColor, font, 0, 0)
                            : DrawTextDefaultFont(20, 30, c.text, kColor, 0);
        ASSERT_EQ(result, 0);
        Box b = Find(kColor);
        EXPECT_GT(b.count, 30);
        EXPECT_GE(b.left, 20);
        EXPECT_GE(b.top, 30);
        EXPECT_LT(b.bottom, 30 + c.lineHeight + 2);
        EXPECT_GE(b.right - b.left + 1, c.minWidth);
        // Only the text's colour and the untouched background: crisp, no blending.
        EXPECT_EQ(b.count + Find(0).count, kW * kH);
    }
}

// Rendered texts are kept between frames; the same text in another font
// or colour must still come out in that font and colour.
TEST_F(Text, SameTextInTwoFontsKeepsEachFontsSize) {
    int banner = CreateFontToHandle(nullptr, 50, 3, -1, -1, -1, 0, 0, 0);
    ASSERT_NE(banner, -1);
    for (int round = 0; round < 2; ++round) {
        ClearDrawTarget();
        DrawTextDefaultFont(0, 0, "GOAL", 0x001f, 0);
        DrawTextWithFont(0, 100, "GOAL", 0x07e0, banner, 0, 0);
        Box small = Find(0x001f);
        Box big = Find(0x07e0);
        EXPECT_LT(small.bottom - small.top, 16) << round;
        EXPECT_GT(big.bottom - big.top, 25) << round;
        EXPECT_GT(big.right - big.left, 2 * (small.right - small.left)) << round;
    }
}

TEST_F(Text, EdgeOutlinesTheGlyphsWithoutCoveringThem) {
    const uint16_t kColor = 0xffff;
    const uint16_t kEdge = 0x001f;
    DrawTextDefaultFont(40, 40, kSuddenDeath, kColor, 0);
    auto plain = Screen();
    ClearDrawTarget();
    DrawTextDefaultFont(40, 40, kSuddenDeath, kColor, kEdge);
    auto edged = Screen();
    int edgePixels = 0;
    for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) {
            size_t i = static_cast<size_t>(y * kW + x);
            // The glyphs are unchanged by the edge.
            ASSERT_EQ(plain[i] == kColor, edged[i] == kColor) << x << "," << y;
            if (edged[i] != kEdge) {
                continue;
            }
            ++edgePixels;
            // Every edge pixel touches a glyph pixel.
            bool touches = false;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    touches = touches || scripted::PixelAt(x + dx, y + dy) == kColor;
                }
            }
            ASSERT_TRUE(touches) << x << "," << y;
        }
    }
    EXPECT_GT(edgePixels, 50);
}

TEST_F(Text, TextIsClippedAtTheScreenEdges) {
    for (auto [x, y] :
         {std::pair{-30, -8}, std::pair{300, 230}, std::pair{-1000, 5}, std::pair{5, 100000}}) {
        EXPECT_EQ(DrawTextDefaultFont(x, y, kSuddenDeath, 0xffff, 0xf800), 0);
    }
    EXPECT_GT(Find(0xffff).count, 0);
}

// Positions where x + a run's end overflows an int draw nothing and do not
// wrap round onto the screen.
TEST_F(Text, TextAtTheEndsOfTheIntRangeDrawsNothing) {
    int banner = CreateFontToHandle(nullptr, 50, 3, -1, -1, -1, 0, 0, 0);
    ASSERT_NE(banner, -1);
    for (auto [x, y] : {std::pair{INT_MAX - 2, 0}, std::pair{INT_MAX, INT_MAX},
                        std::pair{0, INT_MAX - 2}, std::pair{INT_MIN, 0},
                        std::pair{INT_MIN, INT_MIN}, std::pair{0, INT_MIN + 3}}) {
        SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
        EXPECT_EQ(DrawTextDefaultFont(x, y, kSuddenDeath, 0xffff, 0xf800), 0);
        EXPECT_EQ(DrawTextWithFont(x, y, " GOAL!! ", 0xffff, banner, 0xf800, 0), 0);
        EXPECT_EQ(DrawFormattedText(x, y, 0xffff, "%d", 12345), 0);
        EXPECT_EQ(Find(0xffff).count + Find(0xf800).count, 0);
    }
}

// Texts far larger than the screen: many lines with an edge, a big font with
// many lines, a very long line. Each draws what falls on the screen, only in
// its two colours, and keeps to 2048 pixels each way from its top-left.
TEST_F(Text, TextsOfAnySizeDrawSafely) {
    int big = CreateFontToHandle(nullptr, 200, 3, -1, -1, -1, 0, 0, 0);
    ASSERT_NE(big, -1);
    auto lines = [](int count, const std::string& line) {
        std::string text;
        for (int i = 0; i < count; ++i) {
            text += line + "\n";
        }
        return text;
    };
    struct Case {
        const char* what;
        std::string text;
        int font;
        int y;             // where it is drawn
        bool showsOnScreen;
    };
    const Case cases[] = {
        {"2,500 lines with an edge", lines(2500, "GOAL"), 0, 0, true},
        {"2,500 lines, line 100 at the top", lines(2500, "GOAL"), 0, -1600, true},
        {"2,500 lines, line 2000 at the top", lines(2500, "GOAL"), 0, -32000, false},
        {"220 lines of 200 pixels", lines(220, "W"), big, 0, true},
        {"220 lines of 200 pixels, far down", lines(220, "W"), big, -40000, false},
        {"one line of 100,000 letters", std::string(100000, 'W'), 0, 10, true},
        {"one line of 20,000 katakana", [] {
             std::string t;
             for (int i = 0; i < 4000; ++i) {
                 t += kSuddenDeath;
             }
             return t;
         }(),
         big, 0, true},
        {"100,000 empty lines", std::string(100000, '\n'), 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearDrawTarget();
        auto start = std::chrono::steady_clock::now();
        ASSERT_EQ(c.font == 0 ? DrawTextDefaultFont(0, c.y, c.text.c_str(), 0xffff, 0xf800)
                              : DrawTextWithFont(0, c.y, c.text.c_str(), 0xffff, c.font, 0xf800, 0),
                  0);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
        Box glyph = Find(0xffff);
        Box edge = Find(0xf800);
        EXPECT_EQ(glyph.count > 0, c.showsOnScreen);
        EXPECT_EQ(edge.count > 0, c.showsOnScreen);
        EXPECT_EQ(glyph.count + edge.count + Find(0).count, kW * kH);
        int width = 0;
        int height = 0;
        ASSERT_TRUE(core::MeasureText(c.text.c_str(), c.font, &width, &height));
        EXPECT_LE(width, 2048);
        EXPECT_LE(height, 2048);
    }
}

TEST_F(Text, BadFontHandlesAndNullTextDrawNothing) {
    for (int handle : {-1, 7, 1000}) {
        EXPECT_EQ(DrawTextWithFont(0, 0, "GOAL", 0xffff, handle, 0, 0), -1);
    }
    EXPECT_EQ(DrawTextDefaultFont(0, 0, nullptr, 0xffff, 0), -1);
    EXPECT_EQ(DrawTextDefaultFont(0, 0, "", 0xffff, 0), 0);
    EXPECT_EQ(Find(0xffff).count, 0);
}

TEST_F(Text, FormattedTextIsTruncatedTo1023Bytes) {
    const std::string longText(5000, 'A');
    ASSERT_EQ(DrawFormattedText(0, 0, 0xffff, "%s", longText.c_str()), 0);
    ASSERT_EQ(DrawFormattedText(0, 20, 0xffff, "%.1023s", longText.c_str()), 0);
    ASSERT_EQ(DrawFormattedText(0, 40, 0xffff, "%d-%d %s", 3, 2, kArrows), 0);
    auto calls = scripted::CallsNamed("DrawFormattedText");
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].text, std::string(1023, 'A'));
    EXPECT_EQ(calls[1].text, std::string(1023, 'A'));
    EXPECT_EQ(calls[2].text, std::string("3-2 ") + kArrows);
    // The long line runs off the right, but its start is drawn.
    Box b = Find(0xffff);
    EXPECT_LT(b.left, 4);
    EXPECT_LT(b.top, 16);
}

TEST_F(Text, ReleasedFontHandlesDrawNothing) {
    int font = CreateFontToHandle(nullptr, 24, 3, -1, -1, -1, 0, 0, 0);
    ASSERT_NE(font, -1);
    ShutDownLibrary();
    EXPECT_EQ(DrawTextWithFont(0, 0, "GOAL", 0xffff, font, 0, 0), -1);
    EXPECT_EQ(Find(0xffff).count, 0);
    // The default font stays usable after a shut-down.
    EXPECT_EQ(DrawTextDefaultFont(0, 0, "GOAL", 0xffff, 0), 0);
}

}  // namespace
