// Small things: the ball, the goal, the score digits and the dazed sweat.
#include <cmath>

#include "art.h"

namespace datagen {

// Draws four pictures in code, each on an Image that starts out filled with the colour key, so
// whatever is left unpainted stays transparent when drawn keyed. Ball and sweat come from
// character maps coloured through a palette, with their two frames side by side. The digits also
// start as character maps, but are doubled, shaded and outlined here, one tile at a time. The goal
// is built from masks painted back to front, so its order of steps decides what covers what.
Image drawBall() {
    static const std::vector<std::string> frames[2] = {
        {"..oooooo..",
         ".oHWWWWWo.",
         "oWWkWWkWWo",
         "oWWWkkWWWo",
         "okWkkkkWko",
         "oWWWkkWWWo",
         "oWkWWWWkwo",
         "oWWWWWWWwo",
         ".owwkkwwo.",
         "..oooooo.."},
        {"..oooooo..",
         ".oHWkWWWo.",
         "oWWWkWWkWo",
         "okWWWkkWWo",
         "oWWWkkkkWo",
         "okWWWkkWWo",
         "oWWWkWWWwo",
         "oWkWWWWkwo",
         ".owwwwkwo.",
         "..oooooo.."},
    };
    const std::vector<PaletteEntry> pal = {{'o', kInk},
                                           {'H', {255, 255, 255}},
                                           {'W', {238, 240, 246}},
                                           {'w', {186, 192, 210}},
                                           {'k', {44, 44, 62}}};
    Image img(2 * kBallSize, kBallSize);
    for (int f = 0; f < 2; ++f) drawMap(img, f * kBallSize, 0, frames[f], pal);
    return img;
}

Image drawGoal() {
    Image img(kGoalW, kGoalH);
    const Rgb net{226, 232, 244}, netFar{176, 182, 200};
    const Rgb white{252, 252, 255}, whiteShade{196, 200, 214}, frame{150, 156, 172};

    // The net: a side panel in front, a roof, and a back panel seen through
    // them, each a diamond mesh. The mouth (near post) is on the left.
    Mask side(kGoalW, kGoalH), roof(kGoalW, kGoalH), back(kGoalW, kGoalH);
    // The panels share corners: side and roof meet along 24,9 to 86,14, and roof and back along
    // 32,3 to 90,7. Moving a corner means moving it in each polygon that names it, and in the
    // tubes and lines below that follow the same edges.
    side.polygon({{24, 9}, {86, 14}, {93, 62}, {24, 62}});
    roof.polygon({{24, 9}, {32, 3}, {90, 7}, {86, 14}});
    back.polygon({{32, 3}, {90, 7}, {95, 56}, {93, 62}, {86, 14}});
    for (int y = 0; y < kGoalH; ++y)
        for (int x = 0; x < kGoalW; ++x) {
            // Two families of diagonals, six pixels apart, cross to make the mesh; at 30,12 both
            // hold (42 and 618 divide by 6). The 600 keeps the sum from going negative and, being
            // a multiple of 6, does not shift the pattern.
            bool a = (x + y) % 6 == 0, b = (x - y + 600) % 6 == 0;
            // The back is left out wherever the side panel lies, even in the holes of its mesh, so
            // the two patterns don't tangle.
            if (back.at(x, y) && !side.at(x, y) && (a || b)) img.set(x, y, netFar);
            // These strands run two pixels across for each row down, which gives the roof flatter
            // diamonds than the upright panels.
            if (roof.at(x, y) && ((x + 2 * y) % 7 == 0 || (x - 2 * y + 700) % 7 == 0))
                img.set(x, y, netFar);
            // Set last, so the bright near net wins where it meets the roof.
            if (side.at(x, y) && (a || b)) img.set(x, y, net);
        }
    // The frame that holds the net out: roof bars, the back stanchion and
    // the bar along the ground, thin tubes with an outline of their own.
    Mask tubes(kGoalW, kGoalH);
    tubes.capsule(32.0, 3.0, 89.5, 7.0, 0.6);
    tubes.capsule(89.5, 7.0, 94.0, 61.5, 0.6);
    tubes.capsule(26.0, 62.0, 94.0, 62.0, 0.6);
    // Done after the net, because the ink rim has to cover the strands beside each tube.
    paintPart(img, tubes, [&](int, int) { return whiteShade; }, kInk);
    // Plain lines get no ink rim, so these two edges stay lighter than the tubes.
    img.line(25, 9, 86, 14, frame);
    img.line(86, 14, 92, 61, frame);

    // Far post and crossbar, then the near post over everything.
    Mask farPost(kGoalW, kGoalH);
    // Two columns, 31 and 32, so the x == 31 test below lights the left one and leaves the right
    // one darker.
    farPost.rect(31, 2, 2, 54);
    paintPart(img, farPost, [&](int x, int) { return x == 31 ? whiteShade : frame; }, kInk);
    Mask bar(kGoalW, kGoalH);
    bar.capsule(24.5, 8.5, 32.0, 3.0, 1.5);
    paintPart(img, bar, [&](int, int y) { return y <= 5 ? white : whiteShade; }, kInk);
    Mask post(kGoalW, kGoalH);
    post.rect(22, 7, 3, 57);
    // With the bar in the same mask, one rim goes round both shapes; painting the post alone would
    // draw an ink line across the joint.
    post.add(bar);
    paintPart(img, post, [&](int x, int y) {
        // The post is columns 22 to 24: shade on the right, and a pure white glint on the left
        // from row 11 down.
        if (x == 24) return whiteShade;
        if (x == 22 && y > 10) return Rgb{255, 255, 255};
        return white;
    }, kInk);
    return img;
}

Image drawDigits() {
    static const std::vector<std::string> glyphs[10] = {
        {".####.", "##..##", "##..##", "##..##", "##..##", "##..##", ".####."},
        {"..##..", ".###..", "..##..", "..##..", "..##..", "..##..", ".####."},
        {".####.", "##..##", "....##", "..###.", ".##...", "##....", "######"},
        {"#####.", "....##", "....##", ".####.", "....##", "....##", "#####."},
        {"...##.", "..###.", ".####.", "##.##.", "######", "...##.", "...##."},
        {"######", "##....", "#####.", "....##", "....##", "##..##", ".####."},
        {".####.", "##....", "#####.", "##..##", "##..##", "##..##", ".####."},
        {"######", "....##", "...##.", "..##..", "..##..", "..##..", "..##.."},
        {".####.", "##..##", "##..##", ".####.", "##..##", "##..##", ".####."},
        {".####.", "##..##", "##..##", ".#####", "....##", "...##.", ".###.."},
    };
    // Row one: a side that does not lead (pale steel blue); row two: the
    // leader, in bright gold.
    const Rgb tops[2] = {{222, 230, 244}, {255, 255, 190}};
    const Rgb bottoms[2] = {{124, 144, 190}, {255, 186, 24}};
    // Ten tiles to a row. The third row holds just the dash, and its other nine tiles stay in the
    // colour key.
    Image img(10 * kDigitSize, 3 * kDigitSize);
    auto drawGlyph = [&](const std::vector<std::string>& g, int ox, int oy, int set) {
        // outline() works on a whole image, so each glyph gets a tile of its own and its rim is
        // worked out apart from its neighbours.
        Image t(kDigitSize, kDigitSize);
        for (std::size_t j = 0; j < g.size(); ++j)
            for (std::size_t i = 0; i < g[j].size(); ++i) {
                if (g[j][i] != '#') continue;
                for (int dy = 0; dy < 2; ++dy)
                    for (int dx = 0; dx < 2; ++dx) {
                        // Each map cell becomes 2 x 2 pixels, so a 6 x 7 glyph fills x 2 to 13 and
                        // y 1 to 14. The margin leaves room for the outline, which reaches rows 0
                        // and 15.
                        int x = 2 + static_cast<int>(i) * 2 + dx, y = 1 + static_cast<int>(j) * 2 + dy;
                        // The ramp spans the glyph's 14 rows: y = 1 gives 0, the top colour, and y
                        // = 14 gives 13 / 13, the bottom one.
                        t.set(x, y, mix(tops[set], bottoms[set], (y - 1) / 13.0));
                    }
            }
        t.outline(kInk, true);
        img.blit(t, ox, oy, false);
    };
    for (int set = 0; set < 2; ++set)
        for (int d = 0; d < 10; ++d) drawGlyph(glyphs[d], d * kDigitSize, set * kDigitSize, set);
    // Tile 20: the dash between the scores.
    drawGlyph({"......", "......", "......", ".####.", "......", "......", "......"}, 0,
              2 * kDigitSize, 0);
    return img;
}

Image drawSweat() {
    static const std::vector<std::string> drop = {
        "..o...",
        ".oWo..",
        ".oWbo.",
        "oWbbbo",
        "obbbBo",
        "obbBBo",
        ".oooo.",
    };
    static const std::vector<std::string> smallDrop = {
        ".o..",
        "oWo.",
        "oWbo",
        "obBo",
        ".oo.",
    };
    static const std::vector<std::string> star = {
        "..o..",
        ".oyo.",
        "oyYyo",
        ".oyo.",
        "..o..",
    };
    const std::vector<PaletteEntry> pal = {{'o', {24, 52, 120}},   {'W', {255, 255, 255}},
                                           {'b', {120, 200, 255}}, {'B', {60, 140, 230}},
                                           {'y', {255, 214, 40}},  {'Y', {255, 255, 200}}};
    // The stars use the same letters as the drops, but need a brown rim where pal would give them
    // a blue one.
    const std::vector<PaletteEntry> starPal = {{'o', {150, 80, 20}},
                                               {'y', {255, 214, 40}},
                                               {'Y', {255, 255, 210}}};
    Image img(2 * kSweatSize, kSweatSize);
    // Frame 0: drops flicked off up and to the sides; frame 1: falling away.
    drawMap(img, 1, 3, drop, pal);
    // Mirrored, so the small drop leans the other way from the big one.
    drawMap(img, 14, 1, smallDrop, pal, true);
    drawMap(img, 8, 12, star, starPal);
    // The literal 20 is the left edge of frame 1 and has to agree with kSweatSize, which sets the
    // width of the sheet.
    drawMap(img, 20 + 0, 6, drop, pal);
    drawMap(img, 20 + 15, 4, smallDrop, pal, true);
    drawMap(img, 20 + 10, 1, star, starPal);
    drawMap(img, 20 + 6, 14, {".o.", "oYo", ".o."}, starPal);
    return img;
}

}  // namespace datagen
