// The committed pictures, checked the way the game uses them: decoded by
// SDL, cut into tiles of a fixed size, drawn with (0, 0, 0) as the colour
// key, faces put on bodies at fixed offsets, text drawn over the title.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

struct Rgb {
    int r, g, b;
    bool clear() const { return r == 0 && g == 0 && b == 0; }
    double luminance() const { return 0.299 * r + 0.587 * g + 0.114 * b; }
};

struct Picture {
    int w = 0, h = 0, bits = 0;
    std::vector<Rgb> px;
    Rgb at(int x, int y) const { return px[static_cast<std::size_t>(y * w + x)]; }
    bool clearAt(int x, int y) const { return x < 0 || y < 0 || x >= w || y >= h || at(x, y).clear(); }
};

std::string path(const std::string& name) { return std::string(FIVEASIDE_DATA_DIR) + "/CG/" + name; }

Picture load(const std::string& name) {
    Picture p;
    SDL_Surface* s = SDL_LoadBMP(path(name).c_str());
    if (!s) return p;
    p.bits = s->format->BitsPerPixel;
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    if (!rgb) return p;
    p.w = rgb->w;
    p.h = rgb->h;
    for (int y = 0; y < p.h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(rgb->pixels) + y * rgb->pitch;
        for (int x = 0; x < p.w; ++x) p.px.push_back({row[4 * x], row[4 * x + 1], row[4 * x + 2]});
    }
    SDL_FreeSurface(rgb);
    return p;
}

// Fraction of a tile's pixels that are drawn (not the colour key).
double coverage(const Picture& p, int x0, int y0, int w, int h) {
    int n = 0;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) n += !p.at(x, y).clear();
    return static_cast<double>(n) / (w * h);
}

struct Grid {
    const char* file;
    int width, height;  // the whole picture
    int tileW, tileH;
    bool keyed;                 // drawn with (0, 0, 0) transparent
    std::vector<int> mustDraw;  // tiles the game shows
};

std::vector<int> range(int from, int to) {
    std::vector<int> v;
    for (int i = from; i <= to; ++i) v.push_back(i);
    return v;
}

const Grid kGrids[] = {
    {"sora.bmp", 320, 240, 320, 240, false, {0}},
    {"gimen.bmp", 160, 44, 32, 44, false, range(0, 4)},
    {"goal_post.bmp", 96, 64, 96, 64, true, {0}},
    {"ball.bmp", 20, 10, 10, 10, true, {0, 1}},
    {"kazu.bmp", 160, 48, 16, 16, true, range(0, 20)},
    {"title.bmp", 320, 240, 320, 240, false, {0}},
    {"sen_syu.bmp", 288, 112, 48, 28, true, range(0, 23)},
    {"kao.bmp", 700, 20, 20, 20, true, range(0, 34)},
    {"keeper.bmp", 192, 96, 48, 48, true, range(0, 7)},
    {"ase.bmp", 40, 20, 20, 20, true, {0, 1}},
};

void PrintTo(const Grid& g, std::ostream* os) { *os << g.file; }

class PictureFiles : public ::testing::TestWithParam<Grid> {};

TEST_P(PictureFiles, DecodeAsTwentyFourBitAtTheSizeOfTheirGrid) {
    const Grid& g = GetParam();
    Picture p = load(g.file);
    ASSERT_FALSE(p.px.empty()) << path(g.file) << ": " << SDL_GetError();
    EXPECT_EQ(p.bits, 24);
    EXPECT_EQ(p.w, g.width);
    EXPECT_EQ(p.h, g.height);
    EXPECT_EQ(p.w % g.tileW, 0);
    EXPECT_EQ(p.h % g.tileH, 0);
}

// Each tile the game shows suits the way it is drawn: a keyed tile stands
// on a clear background and is not empty; an opaque tile is painted edge
// to edge (a black pixel there would be drawn as a hole of black) and is a
// picture, not one flat colour.
TEST_P(PictureFiles, ShownTilesSuitHowTheyAreDrawn) {
    const Grid& g = GetParam();
    Picture p = load(g.file);
    ASSERT_EQ(p.w, g.width);
    const int cols = g.width / g.tileW;
    for (int t : g.mustDraw) {
        int x0 = (t % cols) * g.tileW, y0 = (t / cols) * g.tileH;
        double cov = coverage(p, x0, y0, g.tileW, g.tileH);
        if (!g.keyed) {
            EXPECT_EQ(cov, 1.0) << g.file << " tile " << t << " has colour-key pixels";
            bool varied = false;
            const Rgb first = p.at(x0, y0);
            for (int y = y0; y < y0 + g.tileH && !varied; ++y)
                for (int x = x0; x < x0 + g.tileW && !varied; ++x) {
                    const Rgb c = p.at(x, y);
                    varied = c.r != first.r || c.g != first.g || c.b != first.b;
                }
            EXPECT_TRUE(varied) << g.file << " tile " << t << " is one flat colour";
        } else {
            EXPECT_GT(cov, 0.04) << g.file << " tile " << t << " is (nearly) empty";
            EXPECT_LT(cov, 0.9) << g.file << " tile " << t << " has no transparent background";
            for (auto [cx, cy] : {std::pair{0, 0}, {g.tileW - 1, 0}, {0, g.tileH - 1}, {g.tileW - 1, g.tileH - 1}})
                EXPECT_TRUE(p.at(x0 + cx, y0 + cy).clear())
                    << g.file << " tile " << t << " corner " << cx << "," << cy << " is not transparent";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Data, PictureFiles, ::testing::ValuesIn(kGrids),
                         [](const ::testing::TestParamInfo<Grid>& param) {
                             std::string n = param.param.file;
                             n = n.substr(0, n.find('.'));
                             n.erase(std::remove(n.begin(), n.end(), '_'), n.end());
                             return n;
                         });

TEST(Pictures, OpaquePicturesHaveNoColourKeyPixels) {
    // sora, gimen and title are drawn whole; a pure black pixel there is a
    // part of the picture nothing was painted on.
    for (const char* f : {"sora.bmp", "gimen.bmp", "title.bmp"}) {
        Picture p = load(f);
        ASSERT_FALSE(p.px.empty()) << f;
        EXPECT_EQ(coverage(p, 0, 0, p.w, p.h), 1.0) << f;
    }
}

TEST(Pictures, ScoreRowThreeHoldsOnlyTheSeparator) {
    Picture p = load("kazu.bmp");
    ASSERT_EQ(p.w, 160);
    EXPECT_GT(coverage(p, 0, 32, 16, 16), 0.04);
    for (int t = 21; t < 30; ++t)
        EXPECT_EQ(coverage(p, (t % 10) * 16, 32, 16, 16), 0.0) << "tile " << t << " should be empty";
    // All twenty digits differ from each other, and the leader's row is brighter.
    double lum[2] = {0, 0};
    int n[2] = {0, 0};
    for (int a = 0; a < 20; ++a) {
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                Rgb c = p.at((a % 10) * 16 + x, (a / 10) * 16 + y);
                if (!c.clear() && c.luminance() > 60) {
                    lum[a / 10] += c.luminance();
                    ++n[a / 10];
                }
            }
        for (int b = a + 1; b < 20; ++b) {
            if (a % 10 == b % 10) continue;
            // Compare the bright strokes, not the outline around them.
            int diff = 0;
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 16; ++x)
                    diff += (p.at((a % 10) * 16 + x, (a / 10) * 16 + y).luminance() > 60) !=
                            (p.at((b % 10) * 16 + x, (b / 10) * 16 + y).luminance() > 60);
            EXPECT_GT(diff, 10) << "digits " << a << " and " << b << " look alike";
        }
    }
    EXPECT_GT(lum[1] / n[1], lum[0] / n[0] + 10) << "the leader's digits are not brighter";
}

TEST(Pictures, BallFramesDifferSoItRolls) {
    Picture p = load("ball.bmp");
    ASSERT_EQ(p.w, 20);
    int diff = 0;
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) {
            Rgb a = p.at(x, y), b = p.at(10 + x, y);
            diff += a.r != b.r || a.g != b.g || a.b != b.b;
            // Same round outline in both frames.
            EXPECT_EQ(a.clear(), b.clear()) << x << "," << y;
        }
    EXPECT_GT(diff, 6);
}

// Field players: body at y 168 with its feet on the ground line (196), the
// face 18 px above at x + 11. The body has no head: its top is the neck and
// collar the face's neck runs into.
TEST(Pictures, FieldPlayersStandOnTheGroundAndMeetTheirFaces) {
    Picture bodies = load("sen_syu.bmp"), faces = load("kao.bmp");
    ASSERT_EQ(bodies.w, 288);
    ASSERT_EQ(faces.w, 700);
    for (int t = 0; t < 24; ++t) {
        int x0 = (t % 6) * 48, y0 = (t / 6) * 28;
        int top = 28, bottom = -1;
        for (int y = 0; y < 28; ++y)
            for (int x = 0; x < 48; ++x)
                if (!bodies.at(x0 + x, y0 + y).clear()) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        int frame = t % 12;
        if (frame <= 7 || frame >= 10) {
            EXPECT_GE(bottom, 26) << "body " << t << " floats above the ground";
        }
        EXPECT_LE(top, 3) << "body " << t << " leaves a gap under the face";
        // In the poses the game uses, all the body draws in its top rows is
        // the collar, under the face.
        if (frame > 6) continue;
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 48; ++x)
                if (!bodies.at(x0 + x, y0 + y).clear()) {
                    EXPECT_GE(x, 11) << "body " << t;
                    EXPECT_LE(x, 30) << "body " << t;
                }
    }
    // Every face's neck reaches its bottom row and lands on the standing
    // body's collar (rows 1..3 of the body, under face rows 19..21).
    for (int f = 0; f < 35; ++f) {
        int joined = 0;
        for (int x = 0; x < 20; ++x) {
            if (faces.at(f * 20 + x, 19).clear()) continue;
            for (int team = 0; team < 2; ++team)
                for (int y = 1; y <= 3; ++y)
                    if (!bodies.at(48 + 11 + x, team * 56 + y).clear()) {  // tiles 1 and 13
                        ++joined;
                        break;
                    }
        }
        EXPECT_GE(joined, 6) << "face " << f << " does not meet the body's neck";
    }
}

// Keepers: the face is drawn at x + 13, y + 1 under the body, so the body
// must leave that square open (a collar may cover its last rows).
TEST(Pictures, KeepersLeaveRoomForTheFaceAndStandOnTheGround) {
    Picture k = load("keeper.bmp");
    ASSERT_EQ(k.w, 192);
    for (int t = 0; t < 8; ++t) {
        int x0 = (t % 4) * 48, y0 = (t / 4) * 48;
        for (int y = 1; y <= 18; ++y)
            for (int x = 13; x <= 32; ++x)
                EXPECT_TRUE(k.at(x0 + x, y0 + y).clear()) << "keeper " << t << " covers its face at " << x << "," << y;
        int bottom = -1;
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 48; ++x)
                if (!k.at(x0 + x, y0 + y).clear()) bottom = std::max(bottom, y);
        EXPECT_GE(bottom, 46) << "keeper " << t << " floats";
    }
    // The two keepers wear different kits.
    auto mean = [&](int row) {
        double r = 0, g = 0, b = 0;
        int n = 0;
        for (int y = 22; y < 32; ++y)
            for (int x = 16; x < 30; ++x) {
                Rgb c = k.at(x, row * 48 + y);
                if (c.clear() || c.luminance() < 50) continue;
                r += c.r, g += c.g, b += c.b, ++n;
            }
        return Rgb{static_cast<int>(r / n), static_cast<int>(g / n), static_cast<int>(b / n)};
    };
    Rgb a = mean(0), b = mean(1);
    EXPECT_GT(std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b), 120);
}

TEST(Pictures, HumanAndComputerKitsAreClearlyDifferent) {
    Picture p = load("sen_syu.bmp");
    ASSERT_EQ(p.w, 288);
    auto shirt = [&](int tile) {  // the chest of the standing pose
        double r = 0, g = 0, b = 0;
        int n = 0;
        int x0 = (tile % 6) * 48, y0 = (tile / 6) * 28;
        for (int y = 4; y < 10; ++y)
            for (int x = 16; x < 27; ++x) {
                Rgb c = p.at(x0 + x, y0 + y);
                if (c.clear() || c.luminance() < 40) continue;
                r += c.r, g += c.g, b += c.b, ++n;
            }
        return Rgb{static_cast<int>(r / n), static_cast<int>(g / n), static_cast<int>(b / n)};
    };
    Rgb human = shirt(1), computer = shirt(13);
    EXPECT_GT(std::abs(human.r - computer.r) + std::abs(human.g - computer.g) + std::abs(human.b - computer.b), 150);
}

// The goal is the right one: its mouth faces left, open in front of the
// near post; the net behind lets the stand show through; it stands on the
// ground strip.
TEST(Pictures, GoalMouthIsOpenOnTheLeftAndNetBehind) {
    Picture g = load("goal_post.bmp");
    ASSERT_GE(g.w, 96);
    ASSERT_GE(g.h, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 20; ++x) EXPECT_TRUE(g.at(x, y).clear()) << "something in front of the mouth at " << x << "," << y;
    double net = coverage(g, 40, 20, 40, 36);
    EXPECT_GT(net, 0.15) << "no net";
    EXPECT_LT(net, 0.8) << "the net is solid";
    EXPECT_GT(coverage(g, 0, 62, 96, 2), 0.3) << "the goal does not reach the ground";
}

// Ground tiles lie side by side: tile 0 everywhere, 1 and 2 at halfway, 3 at
// the penalty areas. Every joint must look like any column step inside a tile.
TEST(Pictures, GroundTilesJoinWithoutSeams) {
    Picture p = load("gimen.bmp");
    ASSERT_EQ(p.w, 160);
    auto colDiff = [&](int xa, int xb) {
        double d = 0;
        for (int y = 0; y < 44; ++y) {
            Rgb a = p.at(xa, y), b = p.at(xb, y);
            d += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
        }
        return d / 44;
    };
    double inner = 0;
    for (int x = 0; x + 1 < 32; ++x) inner = std::max(inner, colDiff(x, x + 1));
    struct Joint {
        int left, right;
    };
    for (Joint j : {Joint{0, 0}, {0, 1}, {2, 0}, {0, 3}, {3, 0}})
        EXPECT_LE(colDiff(j.left * 32 + 31, j.right * 32), inner + 4)
            << "seam between tile " << j.left << " and tile " << j.right;
    // The halfway line runs down the boundary between tiles 1 and 2.
    int bright = 0;
    for (int y = 4; y < 44; ++y) bright += p.at(63, y).luminance() > 200 && p.at(64, y).luminance() > 200;
    EXPECT_GE(bright, 36);
}

struct Area {
    const char* file;
    const char* what;
    int x0, y0, x1, y1;  // inclusive
    bool dark;           // white text goes here; otherwise dark text does
};

// Where the game writes text, the picture must let it read.
TEST(Pictures, TextAreasAreReadable) {
    const Area areas[] = {
        {"title.bmp", "white menu text", 100, 140, 250, 216, true},
        {"title.bmp", "dark blue version", 239, 99, 300, 116, false},
    };
    for (const Area& a : areas) {
        Picture p = load(a.file);
        ASSERT_FALSE(p.px.empty()) << a.file;
        double sum = 0, lo = 255, hi = 0;
        int n = 0;
        for (int y = a.y0; y <= a.y1; ++y)
            for (int x = a.x0; x <= a.x1; ++x) {
                double l = p.at(x, y).luminance();
                sum += l, lo = std::min(lo, l), hi = std::max(hi, l), ++n;
            }
        if (a.dark) {
            EXPECT_LT(sum / n, 60) << a.what;
            EXPECT_LT(hi, 140) << a.what;
        } else {
            EXPECT_GT(sum / n, 190) << a.what;
            EXPECT_GT(lo, 150) << a.what;
        }
    }
}

}  // namespace
