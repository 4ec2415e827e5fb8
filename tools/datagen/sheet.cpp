// The contact sheet: every tile of every picture on a grid, and mock game
// screens put together the way the game draws them, to judge the art by eye.
#include "sheet.h"

#include <cstdio>

#include "art.h"

namespace datagen {

namespace {

// Loads ten pictures into one Data, lays their tiles out on a tall sheet, composes mock screens
// from the same pictures, and encodes everything as PNG. Data is filled first and then passed by
// const reference to the screen builders. The draw helpers paint straight onto the given image, so
// call order is depth order: sky, ground, goal, figures, ball, score. Sheet works as a cursor: its
// y moves down as rows are added, and the final y decides where the sheet is cropped.
const Rgb kBackA{96, 104, 120}, kBackB{108, 116, 132};

// Transparent pixels show as a checker so holes and stray key colour show.
void checker(Image& img, int x, int y, int w, int h) {
    // Squares are 3 pixels wide and counted from the tile's own corner, so the pattern starts
    // alike in every cell: i = 0..2 at j = 0 gives kBackB, i = 3..5 gives kBackA.
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i)
            img.set(x + i, y + j, ((i / 3 + j / 3) % 2) ? kBackA : kBackB);
}

// y is the top of the next free row. Code that draws on img directly has to advance y itself, or
// the next label lands on top of it.
struct Sheet {
    // The height is fixed up front and the unused bottom is cropped off later, so added rows have
    // to fit within 1200 pixels.
    Image img{340, 1200, Rgb{44, 48, 60}};
    int y = 4;

    void label(const std::string& s) {
        drawText(img, 4, y, s, Rgb{255, 255, 255});
        y += 10;
    }

    // Tiles of w x h, cols to a row on the sheet, with their numbers.
    void tiles(const Image& pic, int w, int h, int count, int cols, bool numbers) {
        // The picture's own grid is independent of cols, the grid on the sheet. The picture must
        // be at least w wide, since perRow is a divisor below.
        int perRow = pic.width() / w;
        // A numbered cell needs 10 extra pixels because its number starts one pixel under the
        // tile.
        int cellH = h + (numbers ? 10 : 2);
        for (int i = 0; i < count; ++i) {
            int cx = 4 + (i % cols) * (w + 3), cy = y + (i / cols) * cellH;
            checker(img, cx, cy, w, h);
            img.blitPart(pic, (i % perRow) * w, (i / perRow) * h, w, h, cx, cy);
            if (numbers) drawText(img, cx, cy + h + 1, std::to_string(i), Rgb{200, 210, 230});
        }
        // Rounds up so a part-filled last row still gets its space: 24 tiles in 6 columns take 29
        // / 6 = 4 rows, 25 would take 5.
        y += ((count + cols - 1) / cols) * cellH + 6;
    }
};

struct Data {
    Image sora, gimen, goal, ball, kazu, title, bodies, faces, keepers, sweat;
};

bool load(const std::string& dir, const std::string& name, Image& out) {
    std::vector<std::uint8_t> bytes;
    // A missing file and an undecodable one give the same message; decoding is tried only after a
    // successful read.
    if (!readFile(dir + "/CG/" + name, bytes) || !decodeBmp(bytes, out)) {
        std::fprintf(stderr, "cannot read %s/CG/%s\n", dir.c_str(), name.c_str());
        return false;
    }
    return true;
}

void drawGroundStrip(Image& screen, const Data& d, int offset) {
    for (int i = 0; i < 50; ++i) {
        // The special tiles sit symmetrically in the 50-tile strip: 11 + 38 and 24 + 25 both make
        // 49.
        int tile = (i == 11 || i == 38) ? 3 : i == 24 ? 1 : i == 25 ? 2 : 0;
        // offset scrolls the strip in pixels. At -640 tile 0 starts far left of the screen, so
        // blitPart is relied on to clip.
        screen.blitPart(d.gimen, tile * kGroundTileW, 0, kGroundTileW, kGroundTileH,
                        kGroundTileW * i + offset, kGroundY, false);
    }
}

// A field player: body at (x, 168), face above; facing left mirrors both.
void drawPlayer(Image& screen, const Data& d, int team, int frame, int face, int x, bool left) {
    // Each team owns 12 consecutive bodies, so team 1, frame 2 is body 14. A frame above 11 would
    // run into the next team's.
    int idx = team * 12 + frame;
    // The face goes down before the body, which may overlap it. When mirrored, its left margin
    // becomes the same margin from the right edge, keeping it on the neck.
    screen.blitPart(d.faces, face * kFaceSize, 0, kFaceSize, kFaceSize,
                    x + (left ? kBodyW - kFaceOnBodyX - kFaceSize : kFaceOnBodyX), 168 + kFaceOnBodyY,
                    true, left);
    screen.blitPart(d.bodies, (idx % kBodyCols) * kBodyW, (idx / kBodyCols) * kBodyH, kBodyW, kBodyH,
                    x, 168, true, left);
}

// Same mirroring as drawPlayer, but side selects the row and pose the column, and the figure
// starts at y 148, 20 pixels higher.
void drawKeeper(Image& screen, const Data& d, int side, int pose, int face, int x, bool left) {
    screen.blitPart(d.faces, face * kFaceSize, 0, kFaceSize, kFaceSize,
                    x + (left ? kKeeperSize - kFaceOnKeeperX - kFaceSize : kFaceOnKeeperX),
                    148 + kFaceOnKeeperY, true, left);
    screen.blitPart(d.keepers, pose * kKeeperSize, side * kKeeperSize, kKeeperSize, kKeeperSize, x,
                    148, true, left);
}

void drawScore(Image& screen, const Data& d, int a, int b) {
    // Row 1 is for the side that leads: 2 to 1 gives rowA 1 and rowB 0, while a draw leaves both
    // at 0. Each score indexes one digit cell, so it must stay within 0 to 9.
    int rowA = a > b ? 1 : 0, rowB = b > a ? 1 : 0;
    screen.blitPart(d.kazu, a * kDigitSize, rowA * kDigitSize, kDigitSize, kDigitSize, 16, 5);
    screen.blitPart(d.kazu, 0, 2 * kDigitSize, kDigitSize, kDigitSize, 32, 5);
    screen.blitPart(d.kazu, b * kDigitSize, rowB * kDigitSize, kDigitSize, kDigitSize, 48, 5);
}

Image kickOff(const Data& d) {
    Image s(kScreenW, kScreenH);
    s.blit(d.sora, 0, 0, false);
    drawGroundStrip(s, d, -640);
    drawPlayer(s, d, 0, 3, 6, 0, false);
    drawPlayer(s, d, 0, 1, 0, 100, false);
    drawPlayer(s, d, 1, 1, 2, 200, true);
    drawPlayer(s, d, 1, 0, 14, 300, true);
    s.blitPart(d.ball, 0, 0, kBallSize, kBallSize, 155, 186);
    drawScore(s, d, 0, 0);
    return s;
}

Image rightGoalMouth(const Data& d) {
    Image s(kScreenW, kScreenH);
    s.blit(d.sora, 0, 0, false);
    drawGroundStrip(s, d, -1280);
    // Drawn before the figures, so the keeper and players stand in front of it.
    s.blit(d.goal, 230, 134);
    drawKeeper(s, d, 1, 0, 21, 196, true);
    drawPlayer(s, d, 0, 6, 12, 40, false);
    drawPlayer(s, d, 1, 2, 26, 124, true);
    drawPlayer(s, d, 0, 0, 30, -20, false);
    s.blitPart(d.ball, kBallSize, 0, kBallSize, kBallSize, 84, 184);
    drawScore(s, d, 2, 1);
    return s;
}

Image leftGoalMouth(const Data& d) {
    Image s(kScreenW, kScreenH);
    s.blit(d.sora, 0, 0, false);
    drawGroundStrip(s, d, 0);
    s.blit(d.goal, -6, 134, true, true);
    drawKeeper(s, d, 0, 2, 20, 30, false);
    drawKeeper(s, d, 0, 1, 20, 250, false);
    drawPlayer(s, d, 1, 6, 20, 150, true);
    drawPlayer(s, d, 0, 1, 0, 200, false);
    // Placed relative to the player at x 200 drawn just before; moving that player means changing
    // this 200 too.
    s.blit(d.sweat.crop(0, 0, kSweatSize, kSweatSize), 200 + 14, 130);
    drawPlayer(s, d, 1, 4, 2, 100, true);
    s.blitPart(d.ball, 0, 0, kBallSize, kBallSize, 40, 170);
    drawScore(s, d, 1, 3);
    return s;
}

// The title as the game shows it, its texts stood in for by our own font.
Image titleWithText(const Data& d) {
    // Works on a copy, because the plain title is also used on the combined screens.
    Image s = d.title;
    const Rgb white{255, 255, 255};
    drawText(s, 100, 141, "START Z KEY", white, 2, 1);
    drawText(s, 100, 171, "NORMAL", white, 2, 1);
    drawText(s, 190, 171, "- -", white, 2, 1);
    drawText(s, 100, 201, "END ESC", white, 2, 1);
    // The dark text goes first, one pixel up and left, so the blue one on top keeps a dark edge.
    drawText(s, 239, 99, "VER1.01", Rgb{8, 8, 8}, 1, 1);
    drawText(s, 240, 100, "VER1.01", Rgb{50, 50, 200}, 1, 1);
    return s;
}

}  // namespace

int writeContactSheet(const std::string& dataDir, const std::string& outDir) {
    Data d;
    // Stops at the first picture that fails, before anything has been written.
    if (!load(dataDir, "sora.bmp", d.sora) || !load(dataDir, "gimen.bmp", d.gimen) ||
        !load(dataDir, "goal_post.bmp", d.goal) || !load(dataDir, "ball.bmp", d.ball) ||
        !load(dataDir, "kazu.bmp", d.kazu) || !load(dataDir, "title.bmp", d.title) ||
        !load(dataDir, "sen_syu.bmp", d.bodies) || !load(dataDir, "kao.bmp", d.faces) ||
        !load(dataDir, "keeper.bmp", d.keepers) || !load(dataDir, "ase.bmp", d.sweat))
        return 1;

    Sheet sh;
    sh.label("SEN_SYU  BODIES  HUMAN 0-11  COMPUTER 12-23");
    sh.tiles(d.bodies, kBodyW, kBodyH, 24, 6, true);
    sh.label("KAO  FACES");
    sh.tiles(d.faces, kFaceSize, kFaceSize, kFaces, 12, true);
    sh.label("KEEPER");
    sh.tiles(d.keepers, kKeeperSize, kKeeperSize, 8, 4, true);
    sh.label("GIMEN");
    sh.tiles(d.gimen, kGroundTileW, kGroundTileH, kGroundTiles, 5, true);
    sh.label("GIMEN 0 0 1 2 0 3 0 SIDE BY SIDE");
    {
        // Laid edge to edge, without the gaps tiles() leaves, so seams between neighbours show.
        // The loop's 7 must match this list.
        int order[] = {0, 0, 1, 2, 0, 3, 0};
        for (int i = 0; i < 7; ++i)
            sh.img.blitPart(d.gimen, order[i] * kGroundTileW, 0, kGroundTileW, kGroundTileH,
                            4 + i * kGroundTileW, sh.y, false);
        sh.y += kGroundTileH + 6;
    }
    sh.label("GOAL_POST  BALL  ASE");
    {
        // Goal, balls and sweat share this row. The small pictures start at x 110, leaving 106
        // pixels for the goal, and the row is only as high as the goal.
        int top = sh.y;
        checker(sh.img, 4, top, d.goal.width(), d.goal.height());
        sh.img.blit(d.goal, 4, top);
        for (int i = 0; i < 2; ++i) {
            checker(sh.img, 110 + i * 13, top, kBallSize, kBallSize);
            sh.img.blitPart(d.ball, i * kBallSize, 0, kBallSize, kBallSize, 110 + i * 13, top);
            checker(sh.img, 110 + i * 23, top + 16, kSweatSize, kSweatSize);
            sh.img.blitPart(d.sweat, i * kSweatSize, 0, kSweatSize, kSweatSize, 110 + i * 23,
                            top + 16);
        }
        sh.y = top + d.goal.height() + 6;
    }
    sh.label("KAZU");
    sh.tiles(d.kazu, kDigitSize, kDigitSize, 30, 10, false);
    // Has to come after the last row, when sh.y marks the end of the used area.
    Image tiles = sh.img.crop(0, 0, sh.img.width(), sh.y);

    Image screens(2 * kScreenW + 4, 2 * kScreenH + 4, Rgb{44, 48, 60});
    screens.blit(d.sora, 0, 0, false);
    screens.blit(d.title, kScreenW + 4, 0, false);
    screens.blit(rightGoalMouth(d), 0, kScreenH + 4, false);
    screens.blit(leftGoalMouth(d), kScreenW + 4, kScreenH + 4, false);
    Image ko = kickOff(d);

    struct Out {
        const char* name;
        Image img;
    };
    // All images are built and scaled before the first write, so a failed write returns 1 but
    // leaves the earlier files in place.
    const Out outs[] = {
        {"contact-sheet.png", tiles.scaled(3)},
        {"screens.png", screens},
        {"kickoff.png", ko},
        {"title-3x.png", titleWithText(d).scaled(3)},
        {"kickoff-3x.png", ko.scaled(3)},
        {"goalmouth-3x.png", rightGoalMouth(d).scaled(3)},
    };
    for (const Out& o : outs) {
        std::string path = outDir + "/" + o.name;
        if (!writeFile(path, encodePng(o.img))) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}

}  // namespace datagen
