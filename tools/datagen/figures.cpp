// Field players and goalkeepers: headless bodies (the game puts a face on
// top), built from soft limbs on a small skeleton, outlined and cel-shaded.
#include <cmath>

#include "art.h"

namespace datagen {

namespace {

// Every kit covers the skin: long sleeves and gloves, socks pulled up over
// the knee; only the face shows, and it comes in every skin tone.
struct Kit {
    Rgb shirt, trim, shorts, socks, sockTop, boots, gloves;
    bool keeper = false;  // a keeper's gloves are bigger
};

// Human team: blue and white. Computer: red and black. Keepers: green, yellow.
const Kit kHumanKit{{36, 104, 228}, {250, 250, 255}, {244, 244, 250}, {36, 104, 228},
                    {250, 250, 255}, {54, 50, 62}, {28, 42, 104}};
const Kit kComputerKit{{226, 44, 44}, {255, 236, 120}, {62, 60, 76}, {226, 44, 44},
                       {250, 250, 255}, {54, 50, 62}, {44, 40, 52}};
const Kit kLeftKeeperKit{{46, 178, 74}, {20, 90, 40}, {56, 56, 70}, {46, 178, 74},
                         {20, 90, 40}, {54, 50, 62}, {255, 150, 40}, true};
const Kit kRightKeeperKit{{252, 206, 40}, {40, 52, 130}, {40, 52, 130}, {252, 206, 40},
                          {40, 52, 130}, {54, 50, 62}, {90, 210, 90}, true};

struct P {
    double x, y;
};

struct Limb {
    P root, mid, end;
};

struct Leg {
    P hip, knee, ankle, toe;
};

struct Pose {
    Limb nearArm, farArm;
    Leg nearLeg, farLeg;
    double lean = 0;  // how far the hips sit behind the shoulders
};

// The floodlights stand on both sides and high up: the top rim of a part is
// lit and its bottom rim in shade, the same whichever way the figure faces,
// so a team drawn mirrored is lit like the other.
Rgb cel(const Mask& m, int x, int y, Rgb base) {
    bool lit = !m.at(x, y - 1);
    bool dark = !m.at(x, y + 1);
    if (dark && !lit) return shade(base, 0.72);
    if (lit && !dark) return shade(base, 1.22);
    return base;
}

Rgb flat(const Mask& m, int x, int y, Rgb base) {
    return !m.at(x, y + 1) ? shade(base, 0.78) : base;
}

class Figure {
public:
    Figure(Image& tile, const Kit& kit, int neckX, int neckY)
        : tile_(tile), kit_(kit), nx_(neckX), ny_(neckY) {}

    void draw(const Pose& p) {
        arm(p.farArm, 0.78);
        leg(p.farLeg, 0.80);
        body(p);
        leg(p.nearLeg, 1.0);
        arm(p.nearArm, 1.0);
    }

private:
    P at(P p) const { return {nx_ + p.x, ny_ + p.y}; }

    Mask mask() const { return Mask(tile_.width(), tile_.height()); }

    void arm(const Limb& l, double tone) {
        P a = at(l.root), b = at(l.mid), c = at(l.end);
        Mask sleeve = mask();
        sleeve.capsule(a.x, a.y, b.x, b.y, 1.55);
        sleeve.capsule(b.x, b.y, c.x, c.y, 1.35);
        Mask hand = mask();
        double hr = kit_.keeper ? 2.0 : 1.6;
        hand.ellipse(c.x, c.y, hr, hr);
        Mask all = sleeve;
        all.add(hand);
        Rgb shirt = shade(kit_.shirt, tone), glove = shade(kit_.gloves, tone);
        Rgb cuff = shade(kit_.trim, tone);
        double bx = b.x, by = b.y, dx = c.x - b.x, dy = c.y - b.y, len2 = dx * dx + dy * dy;
        paintPart(tile_, all, [&](int x, int y) {
            if (hand.at(x, y)) return cel(hand, x, y, glove);
            double t = ((x + 0.5 - bx) * dx + (y + 0.5 - by) * dy) / len2;
            if (t > 0.62) return flat(all, x, y, cuff);
            return cel(all, x, y, shirt);
        }, kInk);
    }

    void leg(const Leg& l, double tone) {
        P h = at(l.hip), k = at(l.knee), a = at(l.ankle), t = at(l.toe);
        Mask thigh = mask();
        thigh.capsule(h.x, h.y, k.x, k.y, 2.0);
        Mask shin = mask();
        shin.capsule(k.x, k.y, a.x, a.y, 1.5);
        Mask boot = mask();
        boot.capsule(a.x, a.y, t.x, t.y, 1.45);
        Mask all = thigh;
        all.add(shin);
        all.add(boot);
        Rgb shorts = shade(kit_.shorts, tone), socks = shade(kit_.socks, tone);
        Rgb sockTop = shade(kit_.sockTop, tone), boots = shade(kit_.boots, tone);
        auto along = [](P from, P to, int x, int y) {
            double dx = to.x - from.x, dy = to.y - from.y;
            return ((x + 0.5 - from.x) * dx + (y + 0.5 - from.y) * dy) / (dx * dx + dy * dy);
        };
        paintPart(tile_, all, [&](int x, int y) {
            if (boot.at(x, y)) return cel(boot, x, y, boots);
            double up = along(h, k, x, y);
            // Shorts to mid-thigh, then the socks, pulled up over the knee,
            // with a band at their top.
            if (thigh.at(x, y) && up < 0.62) return cel(all, x, y, shorts);
            if (thigh.at(x, y) && up < 0.8 && !shin.at(x, y)) return flat(all, x, y, sockTop);
            return cel(all, x, y, socks);
        }, kInk);
    }

    void body(const Pose& p) {
        // Shoulders just under the neck, a chest pushed forward, hips below.
        double l = p.lean;
        Mask shirt = mask();
        shirt.polygon({{nx_ - 2.6, ny_ + 1.6}, {nx_ + 8.4, ny_ + 1.6}, {nx_ + 10.2, ny_ + 4.6},
                       {nx_ + 9.2 - l, ny_ + 12.0}, {nx_ - 1.8 - l, ny_ + 12.0},
                       {nx_ - 3.6, ny_ + 4.4}});
        Mask shorts = mask();
        shorts.polygon({{nx_ - 1.8 - l, ny_ + 11.0}, {nx_ + 9.2 - l, ny_ + 11.0},
                        {nx_ + 9.4 - l, ny_ + 14.8}, {nx_ - 2.0 - l, ny_ + 14.8}});
        Mask all = shirt;
        all.add(shorts);
        int cx0 = nx_, cx1 = nx_ + 5;  // the neck opening
        paintPart(tile_, all, [&](int x, int y) {
            if (!shirt.at(x, y) || (shorts.at(x, y) && y >= ny_ + 12)) {
                return cel(all, x, y, kit_.shorts);
            }
            if (y <= ny_ + 2 && x >= cx0 - 1 && x <= cx1 + 1) return kit_.trim;  // collar
            if (y == ny_ + 11) return shade(kit_.shirt, 0.7);                   // waist hem
            return cel(all, x, y, kit_.shirt);
        }, kInk);
    }

    Image& tile_;
    const Kit& kit_;
    int nx_, ny_;
};

Leg legAt(double hx, double kx, double ky, double ax, double ay, double toeDx = 3.2,
          double toeDy = 0.4) {
    return {{hx, 13.5}, {kx, ky}, {ax, ay}, {ax + toeDx, ay + toeDy}};
}

Limb armAt(double sx, double ex, double ey, double hx, double hy) {
    return {{sx, 4.2}, {ex, ey}, {hx, hy}};
}

// Field player poses, relative to the neck's top left (x 18, y 0 on the
// tile). The face's neck covers x 0..5 there; +x is forward.
std::vector<Pose> fieldPoses() {
    const double S = 25.0;  // ankles on the ground row
    std::vector<Pose> v(12);
    // 0: far foot lands in front, near leg pushes off behind.
    v[0] = {armAt(4.5, 7.5, 8.0, 10.5, 6.5), armAt(1.5, -1.5, 8.5, -3.5, 11.0),
            legAt(3.5, -0.5, 18.5, -5.0, 21.5, 2.4, 1.8), legAt(2.0, 6.5, 18.0, 8.0, S), 0.4};
    // 1: standing, also the passing frame.
    v[1] = {armAt(4.5, 5.0, 9.0, 5.5, 12.5), armAt(1.5, 1.0, 9.0, 0.6, 12.5),
            legAt(4.0, 4.5, 19.0, 5.0, S), legAt(1.2, 1.0, 19.0, 0.8, S), 0};
    // 2: near knee up in front (also trapping the ball), standing on the far leg.
    v[2] = {armAt(4.5, 1.5, 8.5, -1.0, 11.5), armAt(1.5, 5.0, 7.5, 8.5, 6.0),
            legAt(4.0, 9.0, 16.0, 9.5, 21.0, 3.0, 0.8), legAt(1.5, 1.0, 19.0, 0.0, S), 0.3};
    // 3: near foot lands in front, far leg behind.
    v[3] = {armAt(4.5, 1.0, 8.5, -2.0, 11.0), armAt(1.5, 5.5, 8.0, 9.0, 6.5),
            legAt(4.0, 8.0, 18.0, 9.5, S), legAt(1.5, -1.5, 18.5, -5.5, 21.5, 2.4, 1.8), 0.4};
    // 4: passing again, the other way round.
    v[4] = {armAt(4.5, 4.0, 9.0, 3.0, 12.5), armAt(1.5, 2.5, 9.0, 3.0, 12.5),
            legAt(3.5, 3.5, 19.0, 3.5, S), legAt(1.5, -0.5, 18.5, -2.5, 22.5, 2.8, 1.0), 0};
    // 5: far knee up in front, on the near leg.
    v[5] = {armAt(4.5, 7.0, 7.5, 10.0, 6.0), armAt(1.5, -1.0, 8.5, -3.5, 11.5),
            legAt(3.5, 2.5, 19.0, 1.5, S), legAt(2.0, 7.0, 16.0, 7.5, 21.0, 3.0, 0.8), 0.3};
    // 6: the kick, near leg swung out straight in front.
    v[6] = {armAt(4.5, 0.0, 7.0, -4.0, 8.0), armAt(1.5, 7.0, 6.5, 10.5, 8.0),
            legAt(4.0, 10.0, 15.5, 15.5, 16.5, 3.4, -0.4), legAt(1.0, 0.0, 19.0, -1.0, S), 1.0};
    // 7: celebrating, both arms thrown up.
    v[7] = {armAt(4.5, 8.5, 2.0, 11.0, 0.0), armAt(1.5, -3.5, 2.5, -6.0, 0.5),
            legAt(4.0, 5.5, 19.0, 6.5, S), legAt(1.2, 0.0, 19.0, -0.8, S), 0};
    // 8: sliding in, legs out in front.
    v[8] = {armAt(4.5, 0.5, 9.0, -3.5, 12.5), armAt(1.5, 6.0, 7.0, 9.5, 8.5),
            legAt(3.0, 9.5, 20.0, 16.0, 23.0, 3.4, -0.2), legAt(1.0, 5.5, 21.0, 10.5, 24.0), 1.5};
    // 9: jumping for a header, knees tucked.
    v[9] = {armAt(4.5, 8.0, 7.0, 11.5, 5.5), armAt(1.5, -2.5, 7.0, -5.5, 5.5),
            legAt(4.0, 7.0, 18.0, 2.5, 21.5, 2.6, 1.2), legAt(1.5, 3.0, 18.5, -2.0, 21.0, 2.6, 1.2),
            0};
    // 10: arms out for balance, waiting.
    v[10] = {armAt(4.5, 8.0, 7.5, 11.0, 9.5), armAt(1.5, -2.5, 7.5, -5.0, 10.0),
             legAt(4.0, 6.0, 19.0, 7.5, S), legAt(1.2, -0.5, 19.0, -2.0, S), 0};
    v[11] = v[1];
    return v;
}

// Keeper poses, relative to the top left of the keeper's neck (x 20, y 20).
std::vector<Pose> keeperPoses() {
    const double S = 25.0;
    std::vector<Pose> v(4);
    // 0: ready, knees bent, gloves out wide.
    v[0] = {armAt(4.5, 10.5, 7.5, 14.5, 5.0), armAt(1.5, -4.5, 7.5, -8.0, 5.0),
            legAt(4.0, 8.5, 17.5, 6.5, S), legAt(1.0, -2.5, 17.5, -1.0, S), 0};
    v[0].nearLeg.hip.y = v[0].farLeg.hip.y = 13.0;
    // 1: holding the ball up in front, or punching it away.
    v[1] = {armAt(4.5, 11.0, 2.5, 17.0, -1.0), armAt(1.5, 9.0, 4.0, 16.0, 2.0),
            legAt(4.0, 5.0, 19.0, 6.0, S), legAt(1.2, 0.5, 19.0, -0.5, S), 0};
    // 2: beaten, sprawled on one knee, reaching for a ball gone past.
    v[2] = {armAt(4.5, 10.0, 10.0, 15.0, 14.5), armAt(1.5, 8.0, 11.0, 12.0, 16.5),
            legAt(3.0, 6.5, 21.0, 0.5, 24.0, -2.8, 0.8), legAt(0.5, -4.0, 19.5, -10.0, 24.0, -2.8, 0.6),
            2.0};
    // 3: kicking the ball out, leg swung up high.
    v[3] = {armAt(4.5, 1.0, 7.0, -4.0, 6.0), armAt(1.5, 8.0, 6.0, 12.0, 4.5),
            legAt(4.0, 10.5, 12.0, 16.0, 9.5, 3.2, -1.2), legAt(1.0, 0.0, 19.0, -1.5, S), 1.0};
    return v;
}

}  // namespace

Image drawPlayers() {
    Image sheet(kBodyW * kBodyCols, kBodyH * kBodyRows);
    const std::vector<Pose> poses = fieldPoses();
    const Kit* kits[2] = {&kHumanKit, &kComputerKit};
    for (int team = 0; team < 2; ++team)
        for (int f = 0; f < 12; ++f) {
            Image tile(kBodyW, kBodyH);
            Figure(tile, *kits[team], 18, 0).draw(poses[static_cast<std::size_t>(f)]);
            int idx = team * 12 + f;
            sheet.blit(tile, (idx % kBodyCols) * kBodyW, (idx / kBodyCols) * kBodyH, false);
        }
    return sheet;
}

Image drawKeepers() {
    Image sheet(kKeeperSize * kKeeperCols, kKeeperSize * 2);
    const std::vector<Pose> poses = keeperPoses();
    const Kit* kits[2] = {&kLeftKeeperKit, &kRightKeeperKit};
    for (int side = 0; side < 2; ++side)
        for (int f = 0; f < kKeeperCols; ++f) {
            Image tile(kKeeperSize, kKeeperSize);
            Figure(tile, *kits[side], 20, 20).draw(poses[static_cast<std::size_t>(f)]);
            sheet.blit(tile, f * kKeeperSize, side * kKeeperSize, false);
        }
    return sheet;
}

}  // namespace datagen
