// The big pictures: the stadium behind the match, the pitch strip, and the
// title screen.
#include <algorithm>
#include <cmath>

#include "art.h"

namespace datagen {

namespace {

const Rgb kSkyTop{58, 124, 222}, kSkyLow{172, 218, 252};
const Rgb kGrassLight{98, 190, 74}, kGrassDark{80, 168, 60};
const Rgb kLine{244, 250, 240};

void drawSkyGradient(Image& img, int top, int bottom, Rgb hi, Rgb lo) {
    for (int y = top; y < bottom; ++y) {
        double t = (y - top) / static_cast<double>(std::max(1, bottom - top - 1));
        // A few flat bands rather than a smooth ramp: it reads as pixel art.
        t = std::floor(t * 10.0) / 10.0;
        for (int x = 0; x < img.width(); ++x) img.set(x, y, mix(hi, lo, t));
    }
}

void drawCloud(Image& img, int cx, int cy, int size, std::uint32_t seed) {
    Rng rng(seed);
    Mask m(img.width(), img.height());
    int puffs = 3 + size;
    for (int i = 0; i < puffs; ++i) {
        double dx = (i - (puffs - 1) / 2.0) * (4.0 + size);
        double r = 4.0 + size * 1.6 + rng.below(4);
        m.ellipse(cx + dx, cy - r * 0.35 + rng.below(3), r * 1.15, r * 0.8);
    }
    // Flat bottom.
    for (int y = cy + 3; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) m.unput(x, y);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            if (!m.at(x, y)) continue;
            Rgb c{255, 255, 255};
            if (!m.at(x, y + 2) || y >= cy + 1) c = {214, 232, 248};
            if (!m.at(x, y + 1)) c = {190, 214, 240};
            img.set(x, y, c);
        }
}

void drawFloodlight(Image& img, int x, int top, int bottom) {
    const Rgb steel{112, 120, 140}, steelDark{70, 76, 96};
    // A lattice mast.
    for (int y = top + 10; y < bottom; ++y) {
        img.set(x - 2, y, steelDark);
        img.set(x + 2, y, steelDark);
        if ((y - top) % 6 == 0) img.line(x - 2, y, x + 2, y + 5, steel);
        if ((y - top) % 6 == 3) img.line(x + 2, y, x - 2, y + 5, steel);
    }
    // The lamp bank, lit even by day.
    img.fillRect(x - 11, top, 23, 12, kInk);
    img.fillRect(x - 10, top + 1, 21, 10, Rgb{60, 66, 86});
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 5; ++i) {
            int lx = x - 9 + i * 4, ly = top + 2 + j * 4;
            img.fillRect(lx, ly, 3, 3, Rgb{255, 250, 200});
            img.set(lx, ly, Rgb{255, 255, 255});
            img.set(lx + 2, ly + 2, Rgb{240, 210, 120});
        }
}

// How a block of the crowd is lit and how far it fades into the haze of
// the floodlights: the far tiers are calm, so what is drawn over them reads.
struct CrowdTone {
    double light;
    Rgb haze;
    double shirt, skin, hair;  // how much of each goes into the haze
    Rgb seats, step;
};

const CrowdTone kSunlitTone{1.0, {84, 94, 138}, 0.5, 0.42, 0.4, {40, 52, 96}, {62, 74, 118}};
const CrowdTone kShadedTone{0.68, {84, 94, 138}, 0.5, 0.42, 0.4, {27, 35, 65}, {42, 50, 80}};

// One row of fans, their heads at y.
void drawCrowdRow(Image& img, int y, int offset, const CrowdTone& tone, Rng& rng) {
    static const Rgb shirts[] = {{36, 104, 228}, {36, 104, 228}, {226, 44, 44}, {226, 44, 44},
                                 {250, 250, 250}, {255, 214, 40}, {60, 60, 74},  {90, 200, 110},
                                 {250, 140, 40},  {120, 180, 250}};
    static const Rgb skins[] = {{255, 220, 186}, {246, 196, 150}, {222, 160, 108},
                                {176, 110, 70},  {122, 76, 50}};
    static const Rgb hairs[] = {{44, 36, 42}, {100, 60, 34}, {160, 104, 52}, {246, 206, 92},
                                {218, 104, 40}};
    const double light = tone.light;
    for (int x = offset - 4; x < img.width(); x += 5) {
        if (rng.below(23) == 0) continue;  // an empty seat
        // Muted toward the seats, so the players in front stand out.
        Rgb shirt = mix(shade(shirts[rng.below(10)], light), tone.haze, tone.shirt);
        Rgb skin = mix(shade(skins[rng.below(5)], light), tone.haze, tone.skin);
        Rgb hair = mix(shade(hairs[rng.below(5)], light), tone.haze, tone.hair);
        int bob = rng.below(4) == 0 ? -1 : 0;
        img.fillRect(x, y + 3 + bob, 4, 3, shirt);
        img.fillRect(x + 1, y + bob, 2, 3, skin);
        img.set(x + 1, y + bob, hair);
        img.set(x + 2, y + bob, hair);
        if (rng.below(5) == 0) {  // arms up
            img.set(x, y + 1 + bob, skin);
            img.set(x + 3, y + 1 + bob, skin);
            img.set(x, y + 2 + bob, shirt);
            img.set(x + 3, y + 2 + bob, shirt);
        }
    }
}

void drawCrowd(Image& img, int top, int bottom, const CrowdTone& tone, Rng& rng) {
    img.fillRect(0, top, img.width(), bottom - top, tone.seats);
    int row = 0;
    for (int y = top + 1; y + 6 <= bottom; y += 6, ++row) {
        img.fillRect(0, y + 5, img.width(), 1, tone.step);
        drawCrowdRow(img, y, (row % 2) * 2, tone, rng);
    }
}

void drawFlag(Image& img, int x, int y, Rgb a, Rgb b) {
    img.line(x, y, x, y + 14, Rgb{200, 200, 210});
    for (int j = 0; j < 7; ++j)
        for (int i = 1; i <= 10; ++i) {
            int wave = (i / 3) % 2;
            img.set(x + i, y + j + wave, j < 3 || (j == 3 && i % 2) ? a : b);
        }
}

void drawBoards(Image& img, int top, int bottom) {
    struct Board {
        const char* text;
        Rgb bg, fg;
    };
    // Dark boards with bright lettering: the players' legs pass in front.
    static const Board boards[] = {
        {"FIVE-A-SIDE", {26, 36, 92}, {255, 214, 60}},
        {"GOAL!", {92, 26, 40}, {255, 236, 236}},
        {"KICK OFF", {30, 70, 52}, {150, 240, 150}},
        {"SUPER", {58, 34, 88}, {255, 160, 220}},
        {"BALL", {30, 64, 96}, {130, 220, 255}},
        {"FUN CUP", {84, 52, 24}, {255, 200, 110}},
    };
    const int w = 64;
    int h = bottom - top;
    for (int i = 0; i * w < img.width(); ++i) {
        const Board& b = boards[i % 6];
        int x = i * w;
        img.fillRect(x, top, w, h, b.bg);
        img.fillRect(x, top, w, 1, shade(b.bg, 1.3));
        img.fillRect(x, bottom - 2, w, 2, shade(b.bg, 0.7));
        img.fillRect(x + w - 1, top, 1, h, kInk);
        int tw = textWidth(b.text, 1, 1);
        // The lettering sits inside the board, clear of its top edge.
        drawText(img, x + (w - tw) / 2, top + std::max(1, (h - 7) / 2), b.text, b.fg);
    }
    img.fillRect(0, top - 1, img.width(), 1, kInk);
}

void drawGrass(Image& img, int top) {
    for (int y = top; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            Rgb c = ((x / 16) % 2) ? kGrassDark : kGrassLight;
            img.set(x, y, shade(c, 0.9 + 0.1 * (y - top) / 44.0));
        }
}

}  // namespace

void drawStadium(Image& img, int standTop, int boardsTop, std::uint32_t seed) {
    Rng rng(seed);
    drawSkyGradient(img, 0, standTop, kSkyTop, kSkyLow);
    // Keep the top band clear: the score, the power and the clock are
    // drawn there, the power and clock in white.
    drawCloud(img, 184, 54, 2, seed + 1);
    drawCloud(img, 40, 52, 0, seed + 2);
    drawCloud(img, 256, 62, 1, seed + 3);
    drawFloodlight(img, 96, standTop - 58, standTop + 4);
    drawFloodlight(img, 300, standTop - 58, standTop + 4);

    // The roof over the stand: a fascia with a stripe, then deep shade.
    const int roof = standTop, roofH = 9;
    img.fillRect(0, roof, img.width(), roofH, Rgb{62, 70, 92});
    img.fillRect(0, roof, img.width(), 1, kInk);
    img.fillRect(0, roof + 2, img.width(), 2, Rgb{236, 236, 244});
    img.fillRect(0, roof + 5, img.width(), 1, Rgb{36, 104, 228});
    img.fillRect(0, roof + 6, img.width(), 1, Rgb{226, 44, 44});
    img.fillRect(0, roof + roofH - 1, img.width(), 1, kInk);
    // Upper tier in the roof's shade, a balcony, a lower tier in the sun.
    int upperTop = roof + roofH, split = upperTop + (boardsTop - upperTop) * 4 / 10;
    drawCrowd(img, upperTop, split, kShadedTone, rng);
    img.fillRect(0, split, img.width(), 5, Rgb{190, 192, 204});
    img.fillRect(0, split, img.width(), 1, Rgb{230, 232, 240});
    img.fillRect(0, split + 4, img.width(), 1, Rgb{120, 122, 140});
    for (int x = 8; x < img.width(); x += 40) {
        // Banners hung over the balcony in both teams' colours.
        bool blue = (x / 40) % 2 == 0;
        img.fillRect(x, split + 1, 18, 3, blue ? Rgb{36, 104, 228} : Rgb{226, 44, 44});
        img.fillRect(x + 3, split + 2, 12, 1, Rgb{255, 255, 255});
    }
    drawCrowd(img, split + 5, boardsTop - 1, kSunlitTone, rng);
    // Roof pillars.
    for (int x = 60; x < img.width(); x += 100) {
        img.fillRect(x, upperTop, 3, split - upperTop, Rgb{96, 104, 126});
        img.fillRect(x + 2, upperTop, 1, split - upperTop, Rgb{62, 70, 92});
    }
    // A few flags waving in the crowd.
    for (int i = 0; i < 5; ++i) {
        int fx = 24 + i * 62 + rng.below(14);
        bool blue = i % 2 == 0;
        drawFlag(img, fx, split + 6 + rng.below(8), blue ? Rgb{36, 104, 228} : Rgb{226, 44, 44},
                 blue ? Rgb{250, 250, 250} : Rgb{60, 60, 74});
    }
}

namespace {

// The match is played at night under the floodlights. The dark sky carries
// the score, the power and the clock (white, and red for sudden death); the
// far tier lies pale and calm in the glare, where the goal and result
// banners are written in white or dark red; the perimeter wall behind the
// players' heads is plain, so every face and hair colour keeps its outline.
constexpr int kNightRoofTop = 52;    // the fascia of the roof
constexpr int kFarTierTop = 61;      // the upper tier, under the banners
constexpr int kBalconyTop = 130;     // the balcony between the tiers
constexpr int kNearTierTop = 135;    // the lower tier, a couple of rows
constexpr int kRailTop = 145;        // the rail along the front of the stand
constexpr int kWallTop = 147;        // the perimeter wall behind the heads
constexpr int kBoardsTop = 176;      // advertising boards
constexpr int kBoardsBottom = 189;   // then the far turf up to the ground tiles

// Rectangles where the game writes in the sky: the score, the power and the
// clock or sudden-death text. Stars and glare keep out of them.
bool inSkyText(int x, int y) {
    return (y >= 2 && y <= 24 && x <= 84) || (y >= 8 && y <= 28 && x >= 146 && x <= 178) ||
           (y >= 8 && y <= 28 && x >= 216 && x <= 304);
}

void drawNightSky(Image& img, int bottom) {
    const Rgb top{6, 9, 30}, low{34, 44, 96};
    for (int y = 0; y < bottom; ++y) {
        // Dark and flat where the texts are, brightening toward the roof.
        double t = std::clamp((y - 24) / static_cast<double>(bottom - 25), 0.0, 1.0);
        t = std::floor(t * t * 6.0) / 6.0;
        for (int x = 0; x < img.width(); ++x) img.set(x, y, mix(top, low, t));
    }
    Rng rng(0x57a2u);
    for (int i = 0; i < 70; ++i) {
        int x = rng.below(img.width()), y = rng.below(bottom - 10);
        bool bright = rng.below(4) == 0;
        if (inSkyText(x, y) || inSkyText(x + 1, y)) continue;
        img.set(x, y, mix(img.get(x, y), Rgb{220, 228, 255}, bright ? 0.9 : 0.45));
    }
    // A crescent moon between the power and the clock.
    const double mx = 196.0, my = 14.0;
    for (int y = 6; y <= 22; ++y)
        for (int x = 186; x <= 206; ++x) {
            double d0 = std::hypot(x + 0.5 - mx, y + 0.5 - my);
            double d1 = std::hypot(x + 0.5 - (mx + 3.2), y + 0.5 - (my - 2.0));
            if (d0 <= 6.2 && d1 > 5.6) img.set(x, y, d0 > 5.2 ? Rgb{214, 210, 170} : Rgb{250, 244, 206});
        }
}

void drawNightFloodlight(Image& img, int x, int lampTop, int bottom) {
    const Rgb steel{78, 86, 112}, steelDark{44, 50, 72};
    for (int y = lampTop + 12; y < bottom; ++y) {
        img.set(x - 2, y, steelDark);
        img.set(x + 2, y, steelDark);
        if ((y - lampTop) % 6 == 0) img.line(x - 2, y, x + 2, y + 5, steel);
        if ((y - lampTop) % 6 == 3) img.line(x + 2, y, x - 2, y + 5, steel);
    }
    // Glare around the lamp bank.
    for (int y = lampTop - 3; y < lampTop + 15; ++y)
        for (int i = x - 15; i <= x + 15; ++i) {
            if (inSkyText(i, y) || !img.inside(i, y)) continue;
            double dx = (i + 0.5 - x) / 15.0, dy = (y + 0.5 - (lampTop + 6)) / 9.0;
            double r = dx * dx + dy * dy;
            if (r < 1.0) img.set(i, y, mix(img.get(i, y), Rgb{120, 130, 170}, 0.35 * (1.0 - r)));
        }
    img.fillRect(x - 11, lampTop, 23, 12, kInk);
    img.fillRect(x - 10, lampTop + 1, 21, 10, Rgb{60, 66, 86});
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 5; ++i) {
            int lx = x - 9 + i * 4, ly = lampTop + 2 + j * 4;
            img.fillRect(lx, ly, 3, 3, Rgb{255, 250, 210});
            img.set(lx, ly, Rgb{255, 255, 255});
            img.set(lx + 2, ly + 2, Rgb{240, 214, 130});
        }
}

// The upper tier in the glare: pale and low in contrast.
const CrowdTone kGlareTone{1.0, {154, 168, 202}, 0.78, 0.76, 0.68, {140, 152, 184}, {154, 166, 196}};

void drawPerimeterWall(Image& img, int top, int bottom) {
    const Rgb wall{118, 138, 166}, seam{108, 127, 154}, lit{128, 148, 176};
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < img.width(); ++x) {
            Rgb c = wall;
            if (y == top) c = lit;
            else if ((y - top) % 10 == 9 || x % 80 == 79) c = seam;
            img.set(x, y, c);
        }
    img.fillRect(0, bottom - 1, img.width(), 1, shade(wall, 0.8));
}

}  // namespace

Image drawSky() {
    Image img(kScreenW, kScreenH);
    Rng rng(0xfa57u);
    drawNightSky(img, kNightRoofTop);
    drawNightFloodlight(img, 112, 28, kNightRoofTop);
    drawNightFloodlight(img, 292, 28, kNightRoofTop);

    // The roof's fascia, lit from below.
    const int roof = kNightRoofTop;
    img.fillRect(0, roof, img.width(), kFarTierTop - roof, Rgb{88, 96, 122});
    img.fillRect(0, roof, img.width(), 1, kInk);
    img.fillRect(0, roof + 2, img.width(), 2, Rgb{236, 236, 244});
    img.fillRect(0, roof + 5, img.width(), 1, Rgb{36, 104, 228});
    img.fillRect(0, roof + 6, img.width(), 1, Rgb{226, 44, 44});
    img.fillRect(0, kFarTierTop - 1, img.width(), 1, Rgb{70, 78, 104});

    drawCrowd(img, kFarTierTop, kBalconyTop, kGlareTone, rng);
    // Balcony with the teams' banners.
    const int split = kBalconyTop;
    img.fillRect(0, split, img.width(), kNearTierTop - split, Rgb{190, 192, 204});
    img.fillRect(0, split, img.width(), 1, Rgb{230, 232, 240});
    img.fillRect(0, kNearTierTop - 1, img.width(), 1, Rgb{120, 122, 140});
    for (int x = 8; x < img.width(); x += 40) {
        bool blue = (x / 40) % 2 == 0;
        img.fillRect(x, split + 1, 18, 3, blue ? Rgb{36, 104, 228} : Rgb{226, 44, 44});
        img.fillRect(x + 3, split + 2, 12, 1, Rgb{255, 255, 255});
    }
    drawCrowd(img, kNearTierTop, kRailTop, kSunlitTone, rng);
    for (int i = 0; i < 5; ++i) {
        int fx = 24 + i * 62 + rng.below(14);
        bool blue = i % 2 == 0;
        drawFlag(img, fx, kNearTierTop + 1, blue ? Rgb{36, 104, 228} : Rgb{226, 44, 44},
                 blue ? Rgb{250, 250, 250} : Rgb{60, 60, 74});
    }
    // The rail, then the wall down to the boards.
    img.fillRect(0, kRailTop, img.width(), 1, Rgb{214, 218, 228});
    img.fillRect(0, kRailTop + 1, img.width(), 1, Rgb{96, 104, 124});
    drawPerimeterWall(img, kWallTop, kBoardsTop - 1);
    drawBoards(img, kBoardsTop, kBoardsBottom);
    // The far turf in the stand's shadow, up to the line the players run on.
    for (int y = kBoardsBottom; y < kScreenH; ++y)
        for (int x = 0; x < kScreenW; ++x) {
            Rgb c = shade(mix(kGrassLight, kGrassDark, 0.6), 0.62 + 0.03 * (y - kBoardsBottom));
            if (y == kBoardsBottom) c = shade(c, 0.75);
            img.set(x, y, c);
        }
    return img;
}

Image drawGround() {
    Image img(kGroundTileW * kGroundTiles, kGroundTileH);
    auto grass = [](int x, int y, bool stripes) {
        Rgb c = (stripes && (x % kGroundTileW) >= 16) ? kGrassDark : kGrassLight;
        if (!stripes) c = mix(kGrassLight, kGrassDark, 0.5);
        // Nearer grass (lower down) is a touch brighter.
        c = shade(c, 0.9 + 0.12 * y / (kGroundTileH - 1.0));
        std::uint32_t h = hash2(x % kGroundTileW, y, 0x9a55u);
        if (h % 13 == 0) c = shade(c, 1.12);
        else if (h % 17 == 0) c = shade(c, 0.88);
        return c;
    };
    for (int y = 0; y < kGroundTileH; ++y)
        for (int x = 0; x < img.width(); ++x) img.set(x, y, grass(x, y, x < 4 * kGroundTileW));
    // The players run along the middle of the pitch, on the top row of the
    // tiles: the centre spot and the penalty spots lie on that line, and the
    // circle around the centre spot is seen from low down, its far half
    // squeezed into the rows under the players' feet.
    auto lineAt = [&](int x, int y) {
        if (x < 0 || x >= img.width() || y < 0 || y >= kGroundTileH) return;
        img.set(x, y, kLine);
        if (y + 1 < kGroundTileH && img.get(x, y + 1) != kLine)
            img.set(x, y + 1, shade(img.get(x, y + 1), 0.85));
    };
    const int cx = kGroundTileW * 2;  // the halfway line: boundary of tiles 1 and 2
    for (int y = 0; y < kGroundTileH; ++y) {
        img.set(cx - 1, y, kLine);
        img.set(cx, y, kLine);
    }
    const double cy = 3.0, rx = 26.0, farRy = 3.0, nearRy = 15.0;
    for (int i = 0; i < 1440; ++i) {
        double a = 2.0 * kPi * i / 1440.0;
        double s = std::sin(a), c = std::cos(a);
        double ry = s > 0 ? nearRy : farRy;
        int x = static_cast<int>(std::floor(cx + rx * c));
        int y = static_cast<int>(std::floor(cy + ry * s));
        lineAt(x, y);
        if (std::fabs(c) > 0.6) lineAt(x + (c > 0 ? -1 : 1), y);
    }
    // A spot: wider than high, as a round mark on the ground is seen.
    auto spot = [&](int x0) {
        img.fillRect(x0 - 2, 2, 4, 2, kLine);
        img.set(x0 - 3, 3, kLine);
        img.set(x0 + 2, 3, kLine);
        for (int x = x0 - 3; x <= x0 + 2; ++x) img.set(x, 4, shade(img.get(x, 4), 0.85));
    };
    spot(cx);
    // Tile 3: the penalty spot; the tile stands in front of both goals.
    spot(3 * kGroundTileW + kGroundTileW / 2);
    return img;
}

namespace {

void drawTitleText(Image& img, int x, int y, const std::string& s, int scale) {
    // Chunky letters: a gold ramp with a glint on top of each stroke, a
    // thick ink outline, and a drop shadow falling down and right.
    Image shape(img.width(), img.height());
    drawText(shape, x, y, s, Rgb{255, 255, 255}, scale, 1);
    const Rgb top{255, 246, 120}, bottom{255, 128, 24}, ink{20, 18, 52};
    Image letters(img.width(), img.height());
    const int h = 7 * scale;
    for (int j = 0; j < img.height(); ++j)
        for (int i = 0; i < img.width(); ++i) {
            if (shape.clear(i, j)) continue;
            Rgb c = mix(top, bottom, std::clamp((j - y) / static_cast<double>(h - 1), 0.0, 1.0));
            if (shape.clear(i, j - 1) || shape.clear(i, j - 2)) c = shade(c, 1.3);
            letters.set(i, j, c);
        }
    Image outlined = letters;
    outlined.outline(ink, true);
    outlined.outline(ink, true);
    for (int j = 0; j < img.height(); ++j)
        for (int i = 0; i < img.width(); ++i)
            if (!outlined.clear(i, j) && img.inside(i + 3, j + 4))
                img.set(i + 3, j + 4, mix(img.get(i + 3, j + 4), Rgb{10, 14, 50}, 0.65));
    img.blit(outlined, 0, 0);
}

void roundedPanel(Image& img, int x, int y, int w, int h, Rgb fillColour, Rgb border, Rgb shadow) {
    auto box = [&](int ox, int oy, int bw, int bh, Rgb c) {
        for (int j = oy; j < oy + bh; ++j)
            for (int i = ox; i < ox + bw; ++i) {
                bool corner = (i == ox || i == ox + bw - 1) && (j == oy || j == oy + bh - 1);
                if (!corner) img.set(i, j, c);
            }
    };
    box(x + 3, y + 3, w, h, shadow);
    box(x, y, w, h, border);
    box(x + 2, y + 2, w - 4, h - 4, fillColour);
}

}  // namespace

Image drawTitle() {
    Image img(kScreenW, kScreenH);
    // Sky with a burst of light behind the name.
    drawSkyGradient(img, 0, 200, Rgb{34, 74, 186}, Rgb{150, 206, 250});
    for (int y = 0; y < 130; ++y)
        for (int x = 0; x < kScreenW; ++x) {
            double a = std::atan2(y - 40.0, x - 160.0);
            int ray = static_cast<int>(std::floor((a + kPi) / (2 * kPi) * 24.0));
            if (ray % 2 == 0) img.set(x, y, shade(img.get(x, y), 1.12));
        }
    // The stand, far off under the title.
    Image stand(kScreenW, kScreenH);
    drawStadium(stand, 86, 188, 0x7171u);
    img.blitPart(stand, 0, 86, kScreenW, 110, 0, 86, false);
    drawBoards(img, 186, 196);
    drawGrass(img, 196);
    for (int x = 0; x < kScreenW; ++x) {
        img.set(x, 196, kLine);
        img.set(x, 197, kLine);
    }
    // Confetti in both teams' colours (and then some).
    Rng rng(0xc0ff33u);
    static const Rgb bits[] = {{255, 230, 60}, {255, 255, 255}, {36, 104, 228},
                               {226, 44, 44}, {90, 220, 120}, {255, 140, 200}};
    for (int i = 0; i < 90; ++i) {
        int x = rng.below(kScreenW), y = 58 + rng.below(40);
        if (i < 30) y = rng.below(120);
        Rgb c = bits[rng.below(6)];
        img.set(x, y, c);
        img.set(x + (rng.below(2) ? 1 : 0), y + 1, shade(c, 0.7));
    }

    // A striker in mid-kick at the left and a team-mate already cheering,
    // drawn at the size they play at, so their pixels are the crowd's.
    {
        Image bodies = drawPlayers(), faces = drawFaces();
        auto player = [&](int pose, int face, int x, bool mirror) {
            Image fig(kBodyW, kBodyH + 20);
            fig.blitPart(faces, face * kFaceSize, 0, kFaceSize, kFaceSize, kFaceOnBodyX, pose == 6 ? 1 : 2);
            fig.blitPart(bodies, (pose % kBodyCols) * kBodyW, (pose / kBodyCols) * kBodyH, kBodyW,
                         kBodyH, 0, 20);
            img.blit(fig, x, 196 - fig.height(), true, mirror);
        };
        player(7, 6, 2, false);
        player(6, 0, 34, false);
        // The goal at the right, where the ball is heading.
        img.blit(drawGoal(), 258, 196 - kGoalH + 2);
    }
    // The ball in flight, with speed lines.
    {
        Image ball = drawBall().crop(0, 0, kBallSize, kBallSize);
        const int bx = 290, by = 158;
        for (int i = 0; i < 3; ++i)
            img.fillRect(bx - 16 + i * 2, by + 2 + i * 3, 12 - i * 2, 1, Rgb{255, 255, 255});
        img.blit(ball, bx, by);
    }

    // Name.
    int tw = textWidth("FIVE-A-SIDE", 5, 1);
    drawTitleText(img, (kScreenW - tw) / 2, 14, "FIVE-A-SIDE", 5);
    // Tag line.
    {
        const std::string tag = "ARCADE FOOTBALL";
        int w = textWidth(tag, 1, 1);
        int x = (kScreenW - w) / 2, y = 66;
        Image t(kScreenW, kScreenH);
        drawText(t, x, y, tag, Rgb{255, 255, 255});
        Image o = t;
        o.outline(Rgb{20, 18, 52}, true);
        img.blit(o, 0, 0);
    }
    // The version plate (dark blue text goes on it) and the menu panel
    // (white text goes on it).
    roundedPanel(img, 230, 94, 80, 26, Rgb{252, 248, 228}, Rgb{20, 18, 52}, Rgb{10, 14, 50});
    roundedPanel(img, 86, 128, 176, 98, Rgb{18, 24, 62}, Rgb{236, 200, 60}, Rgb{8, 10, 30});
    return img;
}

}  // namespace datagen
