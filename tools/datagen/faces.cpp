// Thirty-five faces, all turned three-quarters to the right: a head shape,
// skin, hair, eyes, brows, mouth and a few extras, mixed from a table.
#include <cmath>

#include "art.h"

namespace datagen {

namespace {

// The style picks the shape in hairMask. drawFace also tests for Buzz, Bald, Ponytail, Afro and
// Curly by name, so a new style may need work in both places.
enum class Hair { Crop, Spiky, Afro, Long, Ponytail, Bald, Mohawk, Bowl, Buzz, Curly, Quiff, Slick };
enum class Eyes { Normal, Dot, Happy, Angry, Cool, Wide };
enum class Mouth { Smile, Grin, Flat, Shout, Smirk, Frown };
// Each value is a bit of its own, so a face can combine extras with `|` and drawFace tests them
// one by one.
enum Extra : unsigned {
    None = 0,
    Beard = 1,
    Moustache = 2,
    Freckles = 4,
    Glasses = 8,
    Headband = 16,
    Blush = 32,
    Stubble = 64,
    Plaster = 128,
};

// base fills the face, light marks the brow, the cheekbone and a bald crown, and dark serves the
// jaw, the neck and the ear.
struct Skin {
    Rgb base, light, dark;
};

// FaceDef::skin is an index into this table, so the order of the rows matters.
const Skin kSkins[] = {
    {{255, 220, 186}, {255, 236, 214}, {226, 168, 136}},  // 0 pale
    {{246, 196, 150}, {255, 218, 180}, {212, 148, 108}},  // 1 fair
    {{222, 160, 108}, {240, 186, 136}, {182, 118, 76}},   // 2 tan
    {{176, 110, 70}, {202, 136, 92}, {134, 78, 48}},      // 3 brown
    {{122, 76, 50}, {150, 100, 68}, {90, 52, 34}},        // 4 dark
};

// FaceDef::hairColour is an index into this table. drawFace also tests for 0, 3 and 5 by number
// when it picks colours for beards, curls and brows, so moving those rows changes more than the
// hair.
const Rgb kHairColours[] = {
    {44, 36, 42},     // 0 black
    {100, 60, 34},    // 1 dark brown
    {160, 104, 52},   // 2 light brown
    {246, 206, 92},   // 3 blond
    {218, 104, 40},   // 4 ginger
    {214, 214, 224},  // 5 silver
    {64, 120, 232},   // 6 dyed blue
    {232, 72, 120},   // 7 dyed pink
    {90, 200, 110},   // 8 dyed green
};

// One row of the table below. skin and hairColour are used as indices without a check, so they
// must stay within their tables; a jaw other than 1 or 2 is drawn round.
struct FaceDef {
    int skin;
    Hair hair;
    int hairColour;
    Eyes eyes;
    Mouth mouth;
    unsigned extras;
    int jaw;      // 0 round, 1 square, 2 narrow
    Rgb band;     // headband colour, when worn
};

// Fills the band field of faces without a headband; drawFace reads that field only when the
// Headband bit is set.
const Rgb kNoBand{0, 0, 0};
const Rgb kBlueBand{40, 110, 235}, kRedBand{230, 40, 40}, kWhiteBand{250, 250, 250};
const Rgb kYellowBand{255, 214, 40}, kGreenBand{50, 190, 80};

// The game puts 0, 6, 12 and 30 on the human team, 2, 14, 20 and 26 on the
// computer's, and 20 and 21 in goal.
const FaceDef kFaceDefs[kFaces] = {
    {1, Hair::Spiky, 1, Eyes::Normal, Mouth::Grin, None, 0, kNoBand},                 // 0
    {0, Hair::Bowl, 3, Eyes::Dot, Mouth::Smile, Freckles, 0, kNoBand},                // 1
    {0, Hair::Slick, 0, Eyes::Angry, Mouth::Smirk, None, 2, kNoBand},                 // 2
    {3, Hair::Buzz, 0, Eyes::Normal, Mouth::Smile, None, 1, kNoBand},                 // 3
    {2, Hair::Long, 1, Eyes::Happy, Mouth::Grin, None, 0, kNoBand},                   // 4
    {1, Hair::Curly, 4, Eyes::Wide, Mouth::Shout, Freckles, 0, kNoBand},              // 5
    {2, Hair::Crop, 0, Eyes::Normal, Mouth::Smile, Headband, 1, kBlueBand},           // 6
    {4, Hair::Bald, 0, Eyes::Cool, Mouth::Flat, Beard, 1, kNoBand},                   // 7
    {0, Hair::Quiff, 5, Eyes::Dot, Mouth::Smile, Moustache, 1, kNoBand},              // 8
    {3, Hair::Afro, 0, Eyes::Happy, Mouth::Grin, None, 0, kNoBand},                   // 9
    {1, Hair::Mohawk, 7, Eyes::Angry, Mouth::Grin, None, 2, kNoBand},                 // 10
    {2, Hair::Ponytail, 0, Eyes::Normal, Mouth::Smirk, None, 0, kNoBand},             // 11
    {4, Hair::Buzz, 0, Eyes::Happy, Mouth::Grin, None, 0, kNoBand},                   // 12
    {0, Hair::Crop, 2, Eyes::Normal, Mouth::Frown, Glasses, 2, kNoBand},              // 13
    {3, Hair::Mohawk, 0, Eyes::Angry, Mouth::Shout, None, 1, kNoBand},                // 14
    {1, Hair::Spiky, 3, Eyes::Cool, Mouth::Smirk, None, 2, kNoBand},                  // 15
    {2, Hair::Curly, 0, Eyes::Dot, Mouth::Smile, Blush, 0, kNoBand},                  // 16
    {0, Hair::Long, 4, Eyes::Normal, Mouth::Flat, None, 2, kNoBand},                  // 17
    {4, Hair::Afro, 0, Eyes::Wide, Mouth::Shout, Headband, 0, kWhiteBand},            // 18
    {1, Hair::Bald, 0, Eyes::Angry, Mouth::Frown, Stubble, 1, kNoBand},               // 19
    {2, Hair::Bald, 0, Eyes::Angry, Mouth::Smirk, Beard, 1, kNoBand},                 // 20
    {4, Hair::Afro, 0, Eyes::Happy, Mouth::Grin, Headband, 0, kYellowBand},           // 21
    {0, Hair::Slick, 3, Eyes::Normal, Mouth::Smile, Plaster, 2, kNoBand},             // 22
    {3, Hair::Crop, 1, Eyes::Dot, Mouth::Flat, Moustache, 1, kNoBand},                // 23
    {1, Hair::Quiff, 1, Eyes::Cool, Mouth::Grin, None, 0, kNoBand},                   // 24
    {2, Hair::Spiky, 8, Eyes::Wide, Mouth::Grin, None, 0, kNoBand},                   // 25
    {0, Hair::Curly, 4, Eyes::Angry, Mouth::Frown, Freckles, 1, kNoBand},             // 26
    {3, Hair::Ponytail, 1, Eyes::Happy, Mouth::Smile, None, 2, kNoBand},              // 27
    {1, Hair::Buzz, 2, Eyes::Normal, Mouth::Shout, Stubble, 1, kNoBand},              // 28
    {4, Hair::Crop, 0, Eyes::Dot, Mouth::Smile, Glasses, 0, kNoBand},                 // 29
    {0, Hair::Long, 3, Eyes::Normal, Mouth::Smirk, Headband, 0, kRedBand},            // 30
    {2, Hair::Bowl, 0, Eyes::Happy, Mouth::Smile, None, 0, kNoBand},                  // 31
    {1, Hair::Slick, 1, Eyes::Angry, Mouth::Flat, Beard, 1, kNoBand},                 // 32
    {3, Hair::Spiky, 6, Eyes::Normal, Mouth::Grin, Plaster, 0, kNoBand},              // 33
    {0, Hair::Afro, 4, Eyes::Dot, Mouth::Shout, Blush, 0, kGreenBand},                // 34
};

const Rgb kFaceInk{40, 22, 30};
const Rgb kEyeWhite{250, 250, 255};
const Rgb kPupil{30, 26, 50};
const Rgb kMouthDark{120, 30, 40};
const Rgb kLips{170, 70, 70};

// Joins a skull ellipse, a jaw polygon, the nose and the neck into one silhouette. The skull ends
// at 9.6 + 7.8 = 17.4 and the widest jaw at 17.6, so the nose in column 18 stands out on the
// right, the way the face looks.
Mask headMask(int jaw) {
    Mask m(kFaceSize, kFaceSize);
    m.ellipse(9.6, 8.0, 7.8, 7.2);
    switch (jaw) {
        case 1:  // square
            m.polygon({{4.5, 10.0}, {17.6, 9.5}, {17.6, 13.6}, {15.8, 16.4}, {8.0, 16.6}, {4.5, 14.0}});
            break;
        case 2:  // narrow, pointed chin
            m.polygon({{5.0, 10.0}, {17.4, 9.5}, {16.6, 13.0}, {14.6, 16.2}, {9.0, 16.2}, {5.0, 13.5}});
            break;
        default:  // round
            m.polygon({{4.5, 10.0}, {17.5, 9.5}, {17.2, 12.8}, {15.6, 15.6}, {12.0, 16.8},
                       {8.0, 16.4}, {4.8, 13.8}});
    }
    m.put(18, 9);  // the nose
    m.put(18, 10);
    m.rect(7, 15, 6, 5);  // neck, down to the tile's edge
    return m;
}

// Hair as a mask over (and around) the head.
Mask hairMask(Hair style, const Mask& head) {
    // Styles build their hair in two ways: onHead paints only inside the head's silhouette, while
    // the ellipses, polygons and rectangles are not clipped to it and give the hair its volume
    // outside.
    Mask m(kFaceSize, kFaceSize);
    auto onHead = [&](auto pred) {
        for (int y = 0; y < kFaceSize; ++y)
            for (int x = 0; x < kFaceSize; ++x)
                if (head.at(x, y) && pred(x, y)) m.put(x, y);
    };
    // The usual hairline: a fringe across the brow, down behind the ear.
    auto hairline = [](int x, int y, double fringe, double back) {
        // Nothing grows from row 15 down, which keeps the neck bare whatever `back` says. Columns
        // up to 5 are the back of the head, 6 and 7 step down towards it, and the rest is the
        // fringe. Rows are whole numbers, so the extra 0.5 at the front counts only for some
        // styles: a fringe of 5.0 gains row 5 there, while 4.5 still ends at row 4.
        if (y >= 15) return false;
        if (x <= 5) return y < back;
        if (x <= 7) return y < std::min(back, fringe + 3.0);
        return y < fringe + (x >= 15 ? 0.5 : 0.0);
    };
    switch (style) {
        case Hair::Crop:
            // In this style the fringe covers rows 0 to 4, columns 6 and 7 go down to row 7, and
            // the back goes down to row 10.
            onHead([&](int x, int y) { return hairline(x, y, 4.5, 11.0); });
            m.ellipse(9.0, 3.4, 7.2, 3.0);
            break;
        case Hair::Spiky:
            onHead([&](int x, int y) { return hairline(x, y, 5.0, 11.0); });
            m.ellipse(9.0, 3.8, 7.6, 3.2);
            // Five triangles give the spikes. Their tips lie outside the ellipse, so they show up
            // in the outline of the finished face.
            m.polygon({{3.0, 4.0}, {1.0, 0.5}, {7.0, 2.5}});
            m.polygon({{6.0, 2.5}, {7.5, 0.0}, {10.5, 2.0}});
            m.polygon({{10.0, 2.0}, {13.5, 0.2}, {13.5, 3.0}});
            m.polygon({{13.0, 3.0}, {18.0, 2.5}, {15.0, 5.5}});
            m.polygon({{2.0, 6.0}, {0.2, 4.0}, {3.0, 3.5}});
            break;
        case Hair::Afro:
            m.ellipse(8.4, 5.4, 8.6, 5.6);
            m.ellipse(4.2, 9.5, 4.0, 4.4);
            m.ellipse(14.0, 3.4, 4.2, 3.0);
            // The ellipses above spread over the face, so it is cut free again: everything from
            // column 12 and row 6 on, then three pixels of column 11. This has to follow the
            // ellipses, or they would cover the skin once more.
            for (int y = 0; y < kFaceSize; ++y)
                for (int x = 12; x < kFaceSize; ++x)
                    if (y >= 6) m.unput(x, y);
            m.unput(11, 9);
            m.unput(11, 10);
            m.unput(11, 11);
            break;
        case Hair::Long:
            // A `back` of 16 lies beyond hairline's own stop at row 15, so the polygon below is
            // what carries the hair down past the jaw.
            onHead([&](int x, int y) { return hairline(x, y, 4.5, 16.0); });
            m.ellipse(9.0, 3.6, 7.6, 3.2);
            m.polygon({{1.0, 5.0}, {6.5, 5.0}, {6.5, 17.5}, {3.0, 18.0}, {0.6, 15.0}});
            break;
        case Hair::Ponytail:
            onHead([&](int x, int y) { return hairline(x, y, 4.0, 10.0); });
            m.ellipse(9.2, 3.2, 7.2, 2.8);
            // The tail hangs at the left edge of the tile, behind the head, and the small
            // rectangle joins it on. drawFace paints the hair tie on the top row of that
            // rectangle, so the two must move together.
            m.ellipse(1.8, 9.5, 1.8, 4.2);
            m.rect(2, 6, 2, 2);
            break;
        case Hair::Bald:
            // Even a bald head keeps a patch at the back, in rows 7 to 10, so the mask is not
            // empty.
            onHead([&](int x, int y) { return x <= 5 && y >= 7 && y < 11; });
            break;
        case Hair::Mohawk:
            // Only a strip of rows 0 to 2 lies on the head; the polygon adds the crest, which
            // reaches the top edge of the tile.
            onHead([&](int x, int y) { return x >= 4 && x <= 12 && y < 3; });
            m.polygon({{3.0, 3.0}, {1.5, 0.4}, {8.0, 0.0}, {14.0, 0.6}, {13.0, 3.0}});
            break;
        case Hair::Bowl:
            // This cut does without hairline: the fringe is straight through row 5, and the sides
            // hang to row 11 in the columns up to 6. The rectangle squares off the front of the
            // fringe.
            onHead([&](int x, int y) { return y < 6 || (x <= 6 && y < 12); });
            m.ellipse(9.4, 4.0, 8.2, 3.6);
            m.rect(15, 4, 4, 2);
            break;
        case Hair::Buzz:
            // With no ellipse on top, this hair adds nothing to the head's silhouette.
            onHead([&](int x, int y) { return hairline(x, y, 3.6, 10.0); });
            break;
        case Hair::Curly:
            onHead([&](int x, int y) { return hairline(x, y, 5.0, 12.0); });
            // Six overlapping ellipses make the outline lumpy; the curl pattern itself is painted
            // in drawFace.
            m.ellipse(4.0, 3.0, 3.2, 2.8);
            m.ellipse(8.5, 1.8, 3.2, 2.2);
            m.ellipse(13.2, 2.6, 3.2, 2.6);
            m.ellipse(2.2, 7.5, 2.4, 3.0);
            m.ellipse(2.8, 11.5, 2.2, 2.2);
            m.ellipse(16.0, 5.0, 2.0, 1.6);
            break;
        case Hair::Quiff:
            onHead([&](int x, int y) { return hairline(x, y, 4.0, 10.5); });
            m.ellipse(8.5, 3.4, 7.0, 2.8);
            // This second ellipse pushes the volume forward, over the brow.
            m.ellipse(13.6, 2.0, 4.6, 2.4);
            break;
        case Hair::Slick:
            onHead([&](int x, int y) { return hairline(x, y, 3.6, 11.0); });
            m.ellipse(8.6, 3.2, 7.6, 2.8);
            break;
    }
    return m;
}

void px(Image& img, int x, int y, Rgb c) { img.set(x, y, c); }

// Paints one face in layers, each over the last: skin, ear, facial hair and skin marks, hair,
// headband, eyes, glasses, plaster, mouth, moustache, and the outline at the end. Moving a layer
// changes what hides what. The seed feeds the hash that scatters the stubble and the lit hairs, so
// faces with different seeds need not share a pattern.
Image drawFace(const FaceDef& d, std::uint32_t seed) {
    Image img(kFaceSize, kFaceSize);
    const Skin& sk = kSkins[d.skin];
    const Mask head = headMask(d.jaw);
    // Skin, lit from above (the floodlights stand on both sides, so a face
    // turned either way is lit alike): the brow and cheekbones catch the
    // light, the jaw and the neck are in shade.
    for (int y = 0; y < kFaceSize; ++y)
        for (int x = 0; x < kFaceSize; ++x) {
            if (!head.at(x, y)) continue;
            Rgb c = sk.base;
            // The first test that fits decides the colour. From row 15 down the first row and
            // column 7 are fully dark and the rest is halfway, so (7, 17) is dark and (10, 17) is
            // mixed. Above that, the jaw's edge comes before the highlights.
            if (y >= 15) c = (y == 15 || x == 7) ? sk.dark : mix(sk.base, sk.dark, 0.5);
            else if (!head.at(x, y + 1) || (y >= 11 && (!head.at(x - 1, y) || !head.at(x + 1, y))))
                c = sk.dark;
            else if (x >= 8 && x <= 15 && y >= 2 && y <= 4) c = sk.light;
            else if (x >= 14 && y == 10) c = sk.light;
            img.set(x, y, c);
        }
    // The ear, just in front of the hair at the back.
    px(img, 6, 8, sk.base);
    // Hair is painted later and may cover part of the ear. With Crop it takes column 5 down to row
    // 10 but columns 6 and 7 only to row 7, so the front half of the ear stays in sight.
    px(img, 5, 8, sk.dark);
    px(img, 5, 9, sk.dark);
    px(img, 6, 9, shade(sk.dark, 0.8));
    px(img, 5, 10, sk.dark);
    px(img, 6, 10, sk.base);
    px(img, 7, 9, sk.dark);
    // Under the nose, under the chin.
    px(img, 17, 11, sk.dark);

    // Three of the four values of the hash's low two bits give a hair, so roughly a quarter of the
    // pixels stay bare. The tone is mixed into the colour already there, which lets the jaw's
    // shading show through.
    if (d.extras & Stubble)
        for (int y = 11; y <= 15; ++y)
            for (int x = 8; x <= 16; ++x)
                if (head.at(x, y) && (hash2(x, y, seed) & 3) != 0)
                    img.set(x, y, mix(img.get(x, y), Rgb{70, 60, 70}, 0.35));
    if (d.extras & Beard) {
        // Hair colour 0 gets a fixed dark tone. This also serves the bald bearded faces, whose
        // rows carry 0 as their hair colour.
        Rgb beard = d.hairColour == 0 ? Rgb{50, 40, 44} : shade(kHairColours[d.hairColour], 0.8);
        for (int y = 10; y <= 16; ++y)
            for (int x = 6; x <= 17; ++x) {
                // The beard climbs towards the ear: columns 6 to 8 start at row 10, columns 9 and
                // 10 at row 11, and the others at row 13. So (9, 11) is beard, but (12, 12) is
                // still skin.
                bool jawline = y >= 13 || x <= 8 || (y >= 11 && x <= 10);
                // The last condition leaves out columns 7 to 12 of row 16, which belong to the
                // neck.
                if (head.at(x, y) && jawline && y < 17 && !(x >= 7 && x <= 12 && y >= 16))
                    img.set(x, y, (y == 16 || x <= 7) ? shade(beard, 0.8) : beard);
            }
    }
    if (d.extras & Freckles) {
        px(img, 13, 11, mix(sk.base, Rgb{170, 90, 50}, 0.5));
        px(img, 15, 11, mix(sk.base, Rgb{170, 90, 50}, 0.5));
        // This pixel lies on the cheekbone highlight, which the freckle replaces.
        px(img, 14, 10, mix(sk.base, Rgb{170, 90, 50}, 0.4));
    }
    if (d.extras & Blush) {
        px(img, 13, 11, mix(sk.base, Rgb{255, 110, 120}, 0.45));
        px(img, 14, 11, mix(sk.base, Rgb{255, 110, 120}, 0.45));
    }

    // Hair.
    Rgb hair = kHairColours[d.hairColour];
    // Built from the same head mask as the skin, so the hair follows this face's jaw shape.
    Mask hm = hairMask(d.hair, head);
    const bool shortHair = d.hair == Hair::Buzz;
    for (int y = 0; y < kFaceSize; ++y)
        for (int x = 0; x < kFaceSize; ++x) {
            if (!hm.at(x, y)) continue;
            Rgb c = hair;
            // Lit on top, in shade along its lower edge, either side alike.
            bool edgeBelow = !hm.at(x, y + 1);
            bool edgeTop = !hm.at(x, y - 1);
            // Cropped hair lets the skin through and gets no edge shading. For the others the
            // lower edge is tested first, so a pixel that is both a lower and an upper edge is
            // shaded, not lit. The hash also lights about one pixel in five above row 8.
            if (shortHair) c = mix(sk.dark, hair, 0.55);
            else if (edgeBelow) c = shade(hair, 0.72);
            else if (edgeTop || ((hash2(x, y, seed + 7) % 5) == 0 && y < 8)) c = shade(hair, 1.25);
            // Tight curls: a regular sprinkle of lit and shaded pixels.
            bool curly = d.hair == Hair::Afro || d.hair == Hair::Curly;
            // The pattern moves sideways from row to row: lit pixels fall on columns 0, 5 and 10
            // in row 0 and on 3, 8 and 13 in row 1. It replaces the lit upper edge but leaves the
            // shaded lower edge alone.
            if (curly && !edgeBelow) {
                if ((x + 2 * y) % 5 == 0) c = shade(hair, d.hairColour == 0 ? 1.3 : 1.2);
                else if ((x + 2 * y) % 5 == 2) c = shade(hair, 0.8);
            }
            // A sheen across the crown.
            if (!shortHair && y == 2 && x >= 8 && x <= 12 && !edgeTop) c = shade(hair, 1.35);
            img.set(x, y, c);
        }
    if (d.hair == Hair::Bald) {
        // A bright spot with lighter skin beside and below it makes the bare crown shine.
        px(img, 11, 2, sk.light);
        px(img, 12, 2, shade(sk.light, 1.3));
        px(img, 12, 3, sk.light);
    }
    if (d.hair == Hair::Ponytail) {
        px(img, 2, 6, Rgb{230, 50, 70});
        px(img, 3, 6, Rgb{230, 50, 70});
    }
    if (d.extras & Headband) {
        // The band is laid only on pixels that are already painted, so it takes the width of the
        // head and hair together. It must come after the hair and before the outline, or it would
        // miss the hair or run over the ink.
        for (int x = 2; x <= 18; ++x)
            for (int y = 4; y <= 5; ++y)
                if (img.get(x, y) != kClear) img.set(x, y, y == 4 ? shade(d.band, 1.15) : d.band);
    }

    // Eyes and brows.
    Rgb brow = d.hair == Hair::Bald && d.hairColour == 0 ? Rgb{60, 44, 40} : shade(hair, 0.6);
    // Blond and silver hair take a darker factor than the 0.6 used for the other colours.
    if (d.hairColour == 3 || d.hairColour == 5) brow = shade(hair, 0.55);
    // The head is turned, so the near eye sits in columns 11 to 13 and the far one, drawn
    // narrower, in columns 16 and 17. Each case sets its own brows, because their height and slope
    // carry much of the expression.
    switch (d.eyes) {
        case Eyes::Normal:
            px(img, 11, 8, kEyeWhite);
            px(img, 11, 9, kEyeWhite);
            px(img, 12, 8, kPupil);
            px(img, 12, 9, kPupil);
            px(img, 16, 8, kPupil);
            px(img, 16, 9, kPupil);
            px(img, 11, 6, brow);
            px(img, 12, 6, brow);
            px(img, 16, 6, brow);
            break;
        case Eyes::Dot:
            px(img, 12, 8, kPupil);
            px(img, 12, 9, kPupil);
            px(img, 16, 8, kPupil);
            px(img, 16, 9, kPupil);
            px(img, 11, 6, brow);
            px(img, 12, 6, brow);
            px(img, 16, 6, brow);
            break;
        // The near eye is an arch, with its middle one row above its ends; the far eye shows only
        // half of such an arch.
        case Eyes::Happy:
            px(img, 11, 9, kPupil);
            px(img, 12, 8, kPupil);
            px(img, 13, 9, kPupil);
            px(img, 16, 8, kPupil);
            px(img, 17, 9, kPupil);
            px(img, 11, 6, brow);
            px(img, 12, 6, brow);
            break;
        // The eyes are those of Normal; the brows make the difference. Both drop from row 6 to row
        // 7 towards the middle of the face, forming a V.
        case Eyes::Angry:
            px(img, 11, 8, kEyeWhite);
            px(img, 11, 9, kEyeWhite);
            px(img, 12, 8, kPupil);
            px(img, 12, 9, kPupil);
            px(img, 16, 8, kPupil);
            px(img, 16, 9, kPupil);
            px(img, 10, 6, brow);
            px(img, 11, 6, brow);
            px(img, 12, 7, brow);
            px(img, 13, 7, brow);
            px(img, 16, 7, brow);
            px(img, 17, 6, brow);
            break;
        // Dark skin in row 8 acts as a lowered lid, leaving the pupil in row 9, and the brows rest
        // right on top of it.
        case Eyes::Cool:
            px(img, 11, 9, kPupil);
            px(img, 12, 9, kPupil);
            px(img, 12, 8, shade(sk.dark, 0.8));
            px(img, 16, 9, kPupil);
            px(img, 16, 8, shade(sk.dark, 0.8));
            px(img, 11, 7, brow);
            px(img, 12, 7, brow);
            px(img, 13, 7, brow);
            px(img, 16, 7, brow);
            break;
        // The whites start one row higher than in Normal, at row 7, so the brows move up to row 5
        // to leave a gap.
        case Eyes::Wide:
            px(img, 11, 7, kEyeWhite);
            px(img, 11, 8, kEyeWhite);
            px(img, 11, 9, kEyeWhite);
            px(img, 12, 7, kEyeWhite);
            px(img, 12, 8, kPupil);
            px(img, 12, 9, kPupil);
            px(img, 16, 7, kEyeWhite);
            px(img, 16, 8, kPupil);
            px(img, 16, 9, kPupil);
            px(img, 11, 5, brow);
            px(img, 12, 5, brow);
            px(img, 16, 5, brow);
            break;
    }
    // Drawn after the eyes, so the top bar in row 7 hides brows or whites there, while the pupils
    // in columns 12 and 16 stay visible. The arm in row 8 runs back to the ear and crosses any
    // hair in its way.
    if (d.extras & Glasses) {
        const Rgb frame{40, 40, 60}, lens{200, 230, 255};
        for (int x = 10; x <= 17; ++x) px(img, x, 7, frame);
        px(img, 10, 8, frame);
        px(img, 10, 9, frame);
        px(img, 13, 8, frame);
        px(img, 13, 9, frame);
        px(img, 11, 10, frame);
        px(img, 12, 10, frame);
        px(img, 14, 8, frame);
        px(img, 15, 8, lens);
        px(img, 15, 9, lens);
        px(img, 11, 8, lens);
        px(img, 16, 10, frame);
        for (int x = 6; x <= 9; ++x) px(img, x, 8, frame);
    }
    // Painted after the hair, so it also shows on faces whose fringe reaches row 4.
    if (d.extras & Plaster) {
        px(img, 14, 4, Rgb{250, 240, 220});
        px(img, 15, 4, Rgb{250, 240, 220});
        px(img, 16, 4, Rgb{230, 214, 190});
    }

    // Mouth.
    switch (d.mouth) {
        // Every mouth stays within columns 13 to 16 and rows 12 to 14, below the shadow of the
        // nose, and is painted over a beard. Here the corners sit one row above the middle; Frown
        // turns that round.
        case Mouth::Smile:
            px(img, 13, 12, kLips);
            px(img, 14, 13, kMouthDark);
            px(img, 15, 13, kMouthDark);
            px(img, 16, 12, kLips);
            break;
        case Mouth::Grin:
            px(img, 13, 12, kMouthDark);
            px(img, 14, 12, kEyeWhite);
            px(img, 15, 12, kEyeWhite);
            px(img, 16, 12, kEyeWhite);
            px(img, 14, 13, kMouthDark);
            px(img, 15, 13, Rgb{220, 80, 90});
            px(img, 16, 13, kMouthDark);
            break;
        case Mouth::Flat:
            px(img, 14, 13, kMouthDark);
            px(img, 15, 13, kMouthDark);
            px(img, 16, 13, kMouthDark);
            break;
        case Mouth::Shout:
            px(img, 14, 12, kMouthDark);
            px(img, 15, 12, kMouthDark);
            px(img, 14, 13, Rgb{220, 80, 90});
            px(img, 15, 13, kMouthDark);
            px(img, 14, 14, kMouthDark);
            px(img, 15, 14, kMouthDark);
            break;
        // Only the front corner is raised, which makes the mouth lopsided.
        case Mouth::Smirk:
            px(img, 14, 13, kMouthDark);
            px(img, 15, 13, kMouthDark);
            px(img, 16, 12, kMouthDark);
            break;
        case Mouth::Frown:
            px(img, 13, 13, kMouthDark);
            px(img, 14, 12, kMouthDark);
            px(img, 15, 12, kMouthDark);
            px(img, 16, 13, kMouthDark);
            break;
    }
    if (d.extras & Moustache) {
        // Comes after the mouth because it overlaps it: the pixel at (13, 12) replaces the left
        // corner of a Smile or a Grin.
        Rgb m = shade(hair, 0.8);
        px(img, 14, 11, m);
        px(img, 15, 11, m);
        px(img, 16, 11, m);
        px(img, 13, 12, m);
    }

    // The outline needs the finished silhouette, including hair that stands out from the head, so
    // nothing may be painted after it.
    img.outline(kFaceInk);
    return img;
}

}  // namespace

// Lays the faces side by side in table order on a sheet of 700 by 20 pixels. Face 12, for example,
// starts at x = 240, so inserting a row in the table shifts the faces after it.
Image drawFaces() {
    Image sheet(kFaceSize * kFaces, kFaceSize);
    for (int i = 0; i < kFaces; ++i)
        sheet.blit(drawFace(kFaceDefs[i], 0x5eed0000u + static_cast<std::uint32_t>(i)),
                   i * kFaceSize, 0, false);
    return sheet;
}

}  // namespace datagen
