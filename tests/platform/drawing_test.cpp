// Pictures in the back buffer: loading every BMP kind, tiles, sub-images,
// transparency, mirroring, clipping, rectangles and colours. Runs on the
// scripted platform, which draws through the same software core as the real
// one.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <climits>
#include <cstdio>
#include <vector>

#include "platform/core/run_log.h"
#include "platform/platform.h"
#include "platform/scripted/scripted.h"
#include "test_files.h"

namespace {

using testfiles::BmpKind;
using testfiles::MakeBmp;
using testfiles::Rgb;

// Paints small generated bitmaps from a pixel function, writes them to a temporary directory,
// loads them through the platform's image calls and reads the RGB565 back buffer to see what a
// draw left there. Expected colours come from the same pixel function, so each check compares a
// drawn pixel with its source pixel after conversion. Tests about skipped or untouched pixels
// first fill the screen with a background colour, then draw, then read back; that order is what
// makes an unwritten pixel visible. The back buffer and the image handles are global to the
// platform, so the fixture resets it around each test that uses them.
constexpr int kW = 320;
constexpr int kH = 240;
// Not zero, so a pixel that was skipped can be told from one that was drawn black.
constexpr uint16_t kBackground = 0x1234;

// Goes through MakeColorValue itself, so comparisons made with it cannot show an error in that
// conversion. The Color test pins the conversion with literal values instead.
uint16_t To565(Rgb c) {
    return static_cast<uint16_t>(MakeColorValue(c.r, c.g, c.b));
}

class Drawing : public ::testing::Test {
protected:
    void SetUp() override { scripted::Reset(); }
    void TearDown() override { scripted::Reset(); }

    // Returns the path by value. A caller that passes c_str() straight on may do so only within
    // the same full expression, because the temporary string dies at its end.
    std::string Picture(const std::string& name, int w, int h, const testfiles::PixelFn& f,
                        BmpKind kind = BmpKind::Rgb24) {
        return dir_.Write(name, MakeBmp(w, h, f, kind));
    }
    // The second corner is exclusive, so passing 320 and 240 still covers column 319 and row 239.
    // Tests that use this rely on DrawRectangle, which the rectangle test checks against the whole
    // screen.
    static void FillBackground() { DrawRectangle(0, 0, kW, kH, kBackground, 1); }
    // Copies the buffer, so a picture taken before a draw can be compared with one taken after.
    // Rows follow one another without gaps: pixel (x, y) is at y * kW + x.
    static std::vector<uint16_t> Screen() {
        return std::vector<uint16_t>(scripted::BackBuffer(), scripted::BackBuffer() + kW * kH);
    }

    // GoogleTest builds a new fixture object for each test, so each gets its own directory object.
    testfiles::TempDir dir_;
};

TEST(Color, MakeColorValueIsRgb565) {
    struct Case {
        int r, g, b;
        unsigned int want;
    };
    // Red and blue keep their top 5 bits and green its top 6. (8, 4, 8) is the smallest colour
    // with a bit in every channel: 1 << 11, 1 << 5 and 1 make 0x0821, while (7, 3, 7) loses all
    // its bits. Values out of range are clamped, not wrapped: (300, -5, 256) counts as (255, 0,
    // 255), which is 0xf81f.
    const Case cases[] = {
        {0, 0, 0, 0x0000},   {255, 255, 255, 0xffff}, {255, 0, 0, 0xf800},
        {0, 255, 0, 0x07e0}, {0, 0, 255, 0x001f},     {8, 4, 8, 0x0821},
        {7, 3, 7, 0x0000},   {128, 128, 128, 0x8410}, {300, -5, 256, 0xf81f},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MakeColorValue(c.r, c.g, c.b), c.want) << c.r << "," << c.g << "," << c.b;
    }
}

// A picture with a black pixel, a near-black one, a dark grey and red, in
// every file kind: the colours come through and only exact black is skipped.
TEST_F(Drawing, EveryBmpKindKeepsColoursAndSkipsOnlyExactBlack) {
    // (1,1,1) also becomes 0 in RGB565, so whether a pixel is see-through has to be decided from
    // the file's full colour, before conversion. A test on the converted value would skip the
    // second pixel too.
    const std::array<Rgb, 4> row = {Rgb{0, 0, 0}, Rgb{1, 1, 1}, Rgb{8, 8, 8}, Rgb{255, 0, 0}};
    for (BmpKind kind : {BmpKind::Rgb24, BmpKind::Rgb32, BmpKind::Palette8}) {
        SCOPED_TRACE(static_cast<int>(kind));
        int handle = LoadImageToHandle(
            Picture(
                "row.bmp", 4, 2, [&](int x, int) { return row[static_cast<size_t>(x)]; }, kind)
                .c_str(),
            0);
        ASSERT_NE(handle, -1);
        FillBackground();
        ASSERT_EQ(DrawImageAt(10, 20, handle, 1), 0);
        EXPECT_EQ(scripted::PixelAt(10, 20), kBackground);  // (0,0,0) skipped
        EXPECT_EQ(scripted::PixelAt(11, 20), 0);            // (1,1,1) drawn, RGB565 0
        EXPECT_EQ(scripted::PixelAt(12, 20), To565(row[2]));
        // Read from the second row; the pixel function ignores y, so both rows hold the same
        // colours.
        EXPECT_EQ(scripted::PixelAt(13, 21), 0xf800);
        // Drawn over the same spot without a new fill. Pixel (10, 20) still holds the background
        // from the draw before, so finding 0 there shows that black was written.
        ASSERT_EQ(DrawImageAt(10, 20, handle, 0), 0);
        EXPECT_EQ(scripted::PixelAt(10, 20), 0);  // opaque draws black too
    }
}

// Tile t is filled with colour (t * 20 + 20, y * 100, x * 100) so both the
// tile and the position inside it can be told apart.
Rgb TileColor(int tile, int x, int y) {
    // The added 20 keeps red above zero, so even tile 0 at (0, 0) is not black. Tiles up to 11 fit
    // a byte (11 * 20 + 20 = 240). Positions may wrap and stay distinct: x from 0 to 5 gives 0,
    // 100, 200, 44, 144 and 244.
    return Rgb{static_cast<uint8_t>(tile * 20 + 20), static_cast<uint8_t>(y * 100),
               static_cast<uint8_t>(x * 100)};
}

TEST_F(Drawing, TilesAreCutRowByRowFromTheTopLeft) {
    constexpr int kTw = 3;
    constexpr int kTh = 2;
    struct Case {
        const char* what;
        int count, columns, rows, tileWidth, pictureW, pictureH;
        bool ok;
    };
    // The picture has to hold the tiles asked for, not the whole grid: 3 tiles of a 4 x 2 grid
    // load from 9 x 2 pixels. A short last row still needs its full height, so 6 tiles in 4
    // columns need 4 pixel rows and 3 are refused. The grid limits the count as well: 9 tiles fail
    // for 4 x 2 even though the 12 x 6 picture has room for them.
    const Case cases[] = {
        {"full grid", 8, 4, 2, kTw, 12, 4, true},
        {"short last row", 6, 4, 2, kTw, 12, 4, true},
        {"fewer tiles than one row", 3, 4, 2, kTw, 9, 2, true},
        {"picture one pixel too narrow", 8, 4, 2, kTw, 11, 4, false},
        {"picture one pixel too short", 8, 4, 2, kTw, 12, 3, false},
        {"short last row, picture too short for it", 6, 4, 2, kTw, 12, 3, false},
        {"more tiles than the grid holds", 9, 4, 2, kTw, 12, 6, false},
        {"no columns", 4, 0, 2, kTw, 12, 4, false},
        {"zero tile width", 4, 4, 1, 0, 12, 4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Used only to paint the picture; the loader still gets c.columns, so the "no columns"
        // case reaches it as 0.
        int columns = c.columns > 0 ? c.columns : 1;
        std::string file = Picture("tiles.bmp", c.pictureW, c.pictureH, [&](int x, int y) {
            return TileColor((y / kTh) * columns + x / kTw, x % kTw, y % kTh);
        });
        // Filled with a value that is not -1, so a refused load passes only if it overwrites every
        // entry.
        std::vector<int> handles(static_cast<size_t>(c.count), 1234);
        int result = LoadImageTiles(file.c_str(), c.count, c.columns, c.rows, c.tileWidth, kTh,
                                    handles.data(), 0);
        if (!c.ok) {
            EXPECT_EQ(result, -1);
            for (int h : handles) {
                EXPECT_EQ(h, -1);
            }
            continue;
        }
        ASSERT_EQ(result, 0);
        for (int t = 0; t < c.count; ++t) {
            // Wipes the tile before. The two checks past the tile's edge expect 0, and no tile
            // colour converts to 0, so a leftover or an oversized tile would show.
            ClearDrawTarget();
            ASSERT_EQ(DrawImageAt(0, 0, handles[static_cast<size_t>(t)], 0), 0);
            EXPECT_EQ(scripted::PixelAt(0, 0), To565(TileColor(t, 0, 0))) << "tile " << t;
            EXPECT_EQ(scripted::PixelAt(kTw - 1, kTh - 1), To565(TileColor(t, kTw - 1, kTh - 1)));
            EXPECT_EQ(scripted::PixelAt(kTw, 0), 0) << "tile is wider than " << kTw;
            EXPECT_EQ(scripted::PixelAt(0, kTh), 0) << "tile is taller than " << kTh;
        }
    }
}

TEST_F(Drawing, SubImagesAreRectanglesOfTheirSource) {
    // Picture pixel (4, 3) is black: see-through where it lands.
    auto f = [](int x, int y) { return x == 4 && y == 3 ? Rgb{0, 0, 0} : TileColor(0, x, y); };
    std::string file = Picture("sub.bmp", 6, 4, f);
    int tiles[2];
    // Cuts the 6 x 4 picture into two tiles of 3 x 4, so tiles[1] starts at picture column 3. The
    // sub-image at (1, 2) inside it therefore starts at picture pixel (4, 2).
    ASSERT_EQ(LoadImageTiles(file.c_str(), 2, 2, 1, 3, 4, tiles, 0), 0);
    // Inside the second tile, relative to it: picture pixels (4..5, 2..3).
    int sub = CreateSubImage(1, 2, 2, 2, tiles[1]);
    ASSERT_NE(sub, -1);
    FillBackground();
    DrawImageAt(0, 0, sub, 1);
    EXPECT_EQ(scripted::PixelAt(0, 0), To565(TileColor(0, 4, 2)));
    EXPECT_EQ(scripted::PixelAt(1, 1), To565(TileColor(0, 5, 3)));
    // Screen (0, 1) is picture pixel (4, 3), the black one. The next check reads just past the
    // sub-image's width of 2, where the source picture has ended.
    EXPECT_EQ(scripted::PixelAt(0, 1), kBackground);
    EXPECT_EQ(scripted::PixelAt(2, 0), kBackground);
    FillBackground();
    DrawImageMirrored(0, 0, sub, 1);
    // Mirroring swaps the two columns inside the same 2 x 2 box: picture pixel (4, 2) moves from
    // screen column 0 to column 1, and the see-through pixel from (0, 1) to (1, 1).
    EXPECT_EQ(scripted::PixelAt(1, 0), To565(TileColor(0, 4, 2)));
    EXPECT_EQ(scripted::PixelAt(0, 1), To565(TileColor(0, 5, 3)));
    EXPECT_EQ(scripted::PixelAt(1, 1), kBackground);

    // The source, tiles[1], is 3 x 4, so x 2 with width 2 already reaches column 3, one too far.
    // For x 1 with width INT_MAX the sum does not fit an int; if it wrapped to a negative number,
    // a check of the form x + w <= 3 would let it pass.
    struct Bad {
        int x, y, w, h, src;
    };
    // Rectangles that leave their source, also where x + width overflows.
    for (const Bad& b :
         {Bad{2, 0, 2, 1, tiles[1]}, Bad{0, 3, 1, 2, tiles[1]}, Bad{-1, 0, 1, 1, tiles[1]},
          Bad{0, 0, 0, 1, tiles[1]}, Bad{0, 0, 1, 1, -1}, Bad{0, 0, 1, 1, 999},
          Bad{1, 0, INT_MAX, 1, tiles[1]}, Bad{0, 1, 1, INT_MAX, tiles[1]},
          Bad{INT_MAX, 0, 1, 1, tiles[1]}, Bad{0, INT_MAX, 1, 1, tiles[1]},
          Bad{3, 0, 1, 1, tiles[1]}, Bad{INT_MIN, 0, 1, 1, tiles[1]},
          Bad{0, 0, INT_MIN, 1, tiles[1]}}) {
        EXPECT_EQ(CreateSubImage(b.x, b.y, b.w, b.h, b.src), -1)
            << b.x << "," << b.y << " " << b.w << "x" << b.h << " of " << b.src;
    }
    // A sub-image of a sub-image stays inside the first: the whole of it is
    // the largest there is.
    EXPECT_NE(CreateSubImage(0, 0, 2, 2, sub), -1);
    EXPECT_EQ(CreateSubImage(1, 0, 2, 1, sub), -1);
    EXPECT_EQ(CreateSubImage(0, 0, 3, 1, sub), -1);
}

// What a w x h picture drawn at x, y should leave on the screen, pixel by
// pixel, worked out the slow way.
std::vector<uint16_t> Expected(int x, int y, int w, int h, bool mirrored, bool transparent,
                               const testfiles::PixelFn& f) {
    // Starts as FillBackground leaves the screen, so the result can be compared with a whole
    // screen and not only with the drawn box.
    std::vector<uint16_t> out(static_cast<size_t>(kW * kH), kBackground);
    for (int sy = 0; sy < kH; ++sy) {
        for (int sx = 0; sx < kW; ++sx) {
            // Computed in 64 bits because x may be INT_MIN: 0 - INT_MIN is 2147483648, one more
            // than an int holds.
            long long px = static_cast<long long>(sx) - x;
            long long py = static_cast<long long>(sy) - y;
            if (px < 0 || py < 0 || px >= w || py >= h) {
                continue;
            }
            // Only the source column is reversed; the box on the screen stays put. With w 5, the
            // leftmost screen column (px 0) takes source column 4.
            Rgb c = f(static_cast<int>(mirrored ? w - 1 - px : px), static_cast<int>(py));
            if (transparent && c.r == 0 && c.g == 0 && c.b == 0) {
                continue;
            }
            out[static_cast<size_t>(sy * kW + sx)] = To565(c);
        }
    }
    return out;
}

TEST_F(Drawing, DrawsAreClippedAtEveryEdgeAndMirrorInPlace) {
    constexpr int kPw = 5;
    constexpr int kPh = 3;
    // Every pixel different; the middle column of the top row is black.
    auto f = [](int x, int y) {
        // The only see-through pixel. Column 2 of 5 mirrors onto itself (5 - 1 - 2 = 2), so the
        // hole stays in place when mirrored while the other columns change sides.
        if (x == 2 && y == 0) {
            return Rgb{0, 0, 0};
        }
        return Rgb{static_cast<uint8_t>(40 + x * 40), static_cast<uint8_t>(60 + y * 60), 200};
    };
    int handle = LoadImageToHandle(Picture("clip.bmp", kPw, kPh, f).c_str(), 0);
    ASSERT_NE(handle, -1);
    struct Where {
        const char* what;
        int x, y;
    };
    // The picture is 5 x 3. At x -2 columns 2 to 4 remain, at x 318 columns 0 and 1. The "off"
    // cases sit at the first position with nothing visible: x -5 and 320, y -3 and 240.
    const Where places[] = {
        {"inside", 100, 100},
        {"left edge", -2, 50},
        {"right edge", 318, 50},
        {"top edge", 50, -1},
        {"bottom edge", 50, 238},
        {"top-left corner", -3, -2},
        {"bottom-right corner", 317, 239},
        {"off left", -5, 50},
        {"off right", 320, 50},
        {"off top", 50, -3},
        {"off bottom", 50, 240},
        {"far off", -100000, 100000},
        // Where x + width and y + height overflow an int.
        {"at the largest int", INT_MAX, INT_MAX},
        {"just short of the largest int", INT_MAX - 2, 50},
        {"at the smallest int", INT_MIN, INT_MIN},
        {"smallest x, inside y", INT_MIN, 50},
    };
    for (const Where& p : places) {
        for (bool mirrored : {false, true}) {
            for (bool transparent : {false, true}) {
                SCOPED_TRACE(std::string(p.what) + (mirrored ? " mirrored" : "") +
                             (transparent ? " transparent" : ""));
                FillBackground();
                int t = transparent ? 1 : 0;
                // Returns 0 even when no pixel lands on the screen: being clipped away entirely is
                // not a failure.
                ASSERT_EQ(mirrored ? DrawImageMirrored(p.x, p.y, handle, t)
                                   : DrawImageAt(p.x, p.y, handle, t),
                          0);
                // Compares all 320 x 240 pixels, so a write outside the clipped box, such as one
                // running on into the next row, fails as well.
                EXPECT_EQ(Screen(), Expected(p.x, p.y, kPw, kPh, mirrored, transparent, f));
            }
        }
    }
}

TEST_F(Drawing, RectanglesCoverX1ToX2MinusOne) {
    struct Case {
        const char* what;
        int x1, y1, x2, y2, fill;
        int left, top, right, bottom;  // expected covered box, inclusive; right < left: none
    };
    // The corners are sorted first, then the larger one is left out, so (15, 23) to (10, 20)
    // covers the same 10..14 by 20..22 as the unswapped call. Equal x values cover nothing,
    // whatever the height. Rows that expect nothing have right -1, which keeps the loop over x
    // below from running.
    const Case cases[] = {
        {"filled", 10, 20, 15, 23, 1, 10, 20, 14, 22},
        {"outline", 10, 20, 15, 23, 0, 10, 20, 14, 22},
        {"corners swapped", 15, 23, 10, 20, 1, 10, 20, 14, 22},
        {"one pixel", 7, 8, 8, 9, 1, 7, 8, 7, 8},
        {"empty", 7, 8, 7, 20, 1, 0, 0, -1, -1},
        {"clipped filled", -5, -5, 3, 2, 1, 0, 0, 2, 1},
        {"clipped outline", 316, 236, 330, 250, 0, 316, 236, 319, 239},
        {"whole screen", -100, -100, 1000, 1000, 1, 0, 0, 319, 239},
        {"off screen", 320, 0, 400, 10, 1, 0, 0, -1, -1},
    };
    const uint16_t kColor = 0xabcd;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FillBackground();
        DrawRectangle(c.x1, c.y1, c.x2, c.y2, kColor, c.fill);
        // The outline is the border of the unclipped rectangle.
        int ox1 = std::min(c.x1, c.x2), ox2 = std::max(c.x1, c.x2) - 1;
        int oy1 = std::min(c.y1, c.y2), oy2 = std::max(c.y1, c.y2) - 1;
        std::vector<uint16_t> want(static_cast<size_t>(kW * kH), kBackground);
        for (int y = c.top; y <= c.bottom; ++y) {
            for (int x = c.left; x <= c.right; ++x) {
                // Clipping does not create new edges. For "clipped outline" the right and bottom
                // borders lie at 329 and 249, off the screen, so only column 316 and row 236 are
                // drawn, and no line appears at 319 or 239.
                bool border = x == ox1 || x == ox2 || y == oy1 || y == oy2;
                if (c.fill || border) {
                    want[static_cast<size_t>(y * kW + x)] = kColor;
                }
            }
        }
        EXPECT_EQ(Screen(), want);
    }
}

// Files that are not pictures give -1 and handles that draw nothing.
TEST_F(Drawing, BadPictureFilesGiveMinusOne) {
    auto good = MakeBmp(8, 8, [](int, int) { return Rgb{200, 100, 50}; });
    // Overwrites bytes in a copy, so each case spoils one place and the rest stays valid. It never
    // lengthens the file: at plus the number of bytes must stay within it.
    auto with = [&](size_t at, std::initializer_list<uint8_t> bytes) {
        auto b = good;
        std::copy(bytes.begin(), bytes.end(), b.begin() + static_cast<long>(at));
        return b;
    };
    struct Case {
        const char* what;
        testfiles::Bytes bytes;
    };
    // The numbers given to with are byte offsets of BMP header fields, whose values are
    // little-endian. The huge width is thus 0x7f000000, and the pixel data offset 0x00010000 is
    // 65536, far beyond this small file.
    const std::vector<Case> cases = {
        {"empty file", {}},
        {"truncated header", testfiles::Bytes(good.begin(), good.begin() + 20)},
        {"truncated pixels", testfiles::Bytes(good.begin(), good.begin() + 54 + 40)},
        {"not a BMP", with(0, {'P', 'N'})},
        {"huge width", with(18, {0x00, 0x00, 0x00, 0x7f})},
        {"zero width", with(18, {0, 0, 0, 0})},
        {"zero height", with(22, {0, 0, 0, 0})},
        {"7 bits a pixel", with(28, {7, 0})},
        {"unknown compression", with(30, {9, 0, 0, 0})},
        {"pixel data past the end", with(10, {0x00, 0x00, 0x01, 0x00})},
        {"header size nonsense", with(14, {0xff, 0xff, 0xff, 0x7f})},
    };
    int good_handle = LoadImageToHandle(dir_.Write("good.bmp", good).c_str(), 0);
    ASSERT_NE(good_handle, -1) << "the unspoilt file must load";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string file = dir_.Write("bad.bmp", c.bytes);
        EXPECT_EQ(LoadImageToHandle(file.c_str(), 0), -1);
        // Four tiles of 4 x 4 in a 2 x 2 grid fit the unspoilt 8 x 8 picture exactly, so a refusal
        // can only come from the file. The 7s show whether each entry is set to -1.
        int tiles[4] = {7, 7, 7, 7};
        EXPECT_EQ(LoadImageTiles(file.c_str(), 4, 2, 2, 4, 4, tiles, 0), -1);
        for (int t : tiles) {
            EXPECT_EQ(t, -1);
        }
    }
    int tiles[2] = {7, 7};
    EXPECT_EQ(LoadImageToHandle((dir_.path() + "/missing.bmp").c_str(), 0), -1);
    EXPECT_EQ(LoadImageTiles((dir_.path() + "/missing.bmp").c_str(), 2, 2, 1, 4, 4, tiles, 0), -1);
    EXPECT_EQ(tiles[0], -1);
    EXPECT_EQ(tiles[1], -1);
    EXPECT_EQ(LoadImageToHandle(nullptr, 0), -1);

    FillBackground();
    auto before = Screen();
    // 0 is refused like -1 although a good picture is loaded at this point, so a zeroed handle
    // variable draws nothing.
    for (int h : {-1, 0, 9999}) {
        EXPECT_EQ(DrawImageAt(0, 0, h, 0), -1);
        EXPECT_EQ(DrawImageMirrored(0, 0, h, 1), -1);
    }
    EXPECT_EQ(Screen(), before);
}

// On Linux ru_maxrss is in kilobytes. It is a high-water mark that never falls, so a difference
// between two calls counts only growth beyond the highest use so far in the process.
long PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

// Small files whose headers declare huge pictures: a 64-byte RLE8 file of
// 16384 x 16384 once cost 9 s and 2 GB, a 146-byte RLE4 file of 2566 x 4100
// seconds more. They are refused from the header, at once, and the log says
// why.
TEST_F(Drawing, PicturesThatDeclareAHugeSizeAreRefusedBeforeDecoding) {
    std::vector<std::string> lines;
    core::SetLogObserver([&](const std::string& line) { lines.push_back(line); });
    struct Case {
        const char* what;
        testfiles::Bytes bytes;
    };
    // Two separate bounds are tried. 16385 x 1 has few pixels and is refused for the length of its
    // side. 2048 x 2049 has modest sides but 4196352 pixels, one row more than 2048 x 2048 =
    // 4194304.
    const Case cases[] = {
        {"RLE8, 16384 x 16384 in 64 bytes", testfiles::MakeRleBmp(16384, 16384, 8, 64)},
        {"RLE4, 2566 x 4100 in 146 bytes", testfiles::MakeRleBmp(2566, 4100, 4, 146)},
        {"RLE8, 16385 x 1", testfiles::MakeRleBmp(16385, 1, 8, 64)},
        {"RLE8, 4 million pixels and one row more", testfiles::MakeRleBmp(2048, 2049, 8, 64)},
    };
    const long before = PeakMegabytes();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        lines.clear();
        std::string file = dir_.Write("huge.bmp", c.bytes);
        // Started after the file is written, so the 200 ms cover just the two refused loads.
        auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(LoadImageToHandle(file.c_str(), 0), -1);
        int tile = 7;
        EXPECT_EQ(LoadImageTiles(file.c_str(), 1, 1, 1, 16, 16, &tile, 0), -1);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(200));
        // One line for each of the two refused calls; neither may stay silent or log twice.
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_NE(lines[0].find("more than the game takes"), std::string::npos) << lines[0];
    }
    // Decoding 16384 x 16384 at a single byte a pixel would already take 256 MB, so the limit of
    // 32 leaves no room for it.
    EXPECT_LT(PeakMegabytes() - before, 32) << "megabytes taken while refusing them";
    // Within the bound the same kind of file is read (its pixels all black).
    lines.clear();
    // Also 64 bytes long for 307200 pixels, which shows that the files above were refused for
    // their declared size and not for having too little data.
    EXPECT_NE(LoadImageToHandle(dir_.Write("wide.bmp", testfiles::MakeRleBmp(640, 480, 8, 64)).c_str(), 0),
              -1);
    // The message is evaluated only when the check fails, so lines[0] is not touched while the
    // list is empty.
    EXPECT_TRUE(lines.empty()) << lines[0];
    // The callback refers to the local list of lines, so it is replaced before that list goes
    // away.
    core::SetLogObserver(nullptr);
}

TEST_F(Drawing, ShutDownReleasesEveryHandle) {
    int handle = LoadImageToHandle(Picture("p.bmp", 4, 4,
                                           [](int, int) {
                                               return Rgb{255, 255, 255};
                                           })
                                       .c_str(),
                                   0);
    ASSERT_NE(handle, -1);
    ShutDownLibrary();
    // The fill comes after the shutdown: the back buffer can still be drawn to, while the handle
    // is gone. The picture is white, so any pixel it left would differ from the background.
    FillBackground();
    EXPECT_EQ(DrawImageAt(0, 0, handle, 0), -1);
    EXPECT_EQ(scripted::PixelAt(0, 0), kBackground);
}

// The game names files with backslashes; they resolve from the working
// directory.
TEST_F(Drawing, BackslashNamesResolveFromTheWorkingDirectory) {
    std::string sub = dir_.path() + "/CG";
    ASSERT_EQ(mkdir(sub.c_str(), 0700), 0);
    {
        FILE* f = std::fopen((sub + "/sora.bmp").c_str(), "wb");
        auto b = MakeBmp(2, 2, [](int, int) { return Rgb{0, 255, 0}; });
        std::fwrite(b.data(), 1, b.size(), f);
        std::fclose(f);
    }
    char old[4096];
    ASSERT_NE(getcwd(old, sizeof old), nullptr);
    // The working directory belongs to the whole process. It is put back right after the load,
    // before the handle is checked, so a failed load does not leave later tests in this directory.
    ASSERT_EQ(chdir(dir_.path().c_str()), 0);
    // On a POSIX system a backslash is an ordinary character in a file name, so without
    // translation this would ask for one file called CG\sora.bmp in the current directory.
    int handle = LoadImageToHandle("CG\\sora.bmp", 0);
    ASSERT_EQ(chdir(old), 0);
    std::remove((sub + "/sora.bmp").c_str());
    rmdir(sub.c_str());
    ASSERT_NE(handle, -1);
    // The file has already been deleted, so the pixels must come from what the load kept in
    // memory.
    DrawImageAt(0, 0, handle, 0);
    EXPECT_EQ(scripted::PixelAt(1, 1), 0x07e0);
}

}  // namespace
