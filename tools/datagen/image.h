// Pictures as plain RGB pixel grids, the drawing helpers the art is made
// with, and the file formats we write (24-bit BMP for the game, PNG for the
// contact sheet).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace datagen {

constexpr double kPi = 3.14159265358979323846;

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
    bool operator!=(const Rgb& o) const { return !(*this == o); }
};

// The game's colour key: wherever a picture is drawn with transparency,
// exactly this colour is not drawn.
constexpr Rgb kClear{0, 0, 0};
// The darkest colour an outline may use (it must never be the colour key).
constexpr Rgb kInk{16, 16, 24};

Rgb mix(Rgb a, Rgb b, double t);          // t = 0 gives a, 1 gives b
Rgb shade(Rgb c, double f);               // f < 1 darker, f > 1 lighter (toward white)

class Image {
public:
    Image() = default;
    Image(int w, int h, Rgb fill = kClear);

    int width() const { return w_; }
    int height() const { return h_; }
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < w_ && y < h_; }

    Rgb get(int x, int y) const { return px_[static_cast<std::size_t>(y * w_ + x)]; }
    void set(int x, int y, Rgb c) {
        if (inside(x, y)) px_[static_cast<std::size_t>(y * w_ + x)] = c;
    }
    bool clear(int x, int y) const { return !inside(x, y) || get(x, y) == kClear; }

    void fill(Rgb c);
    void fillRect(int x, int y, int w, int h, Rgb c);
    void line(int x0, int y0, int x1, int y1, Rgb c);

    // Copies src (or a w x h part of it from sx, sy) to x, y. With keyed, the
    // colour key in src is skipped. mirror flips it left to right.
    void blit(const Image& src, int x, int y, bool keyed = true, bool mirror = false);
    void blitPart(const Image& src, int sx, int sy, int w, int h, int x, int y, bool keyed = true,
                  bool mirror = false);
    Image crop(int x, int y, int w, int h) const;
    Image scaled(int factor) const;

    // Puts a dark outline on every keyed pixel that touches a drawn one.
    void outline(Rgb ink, bool diagonals = false);

    const std::vector<Rgb>& pixels() const { return px_; }

private:
    int w_ = 0, h_ = 0;
    std::vector<Rgb> px_;
};

// A pixel map: rows of characters, each looked up in a palette; characters
// not in the palette (such as '.') leave the picture as it is.
struct PaletteEntry {
    char key;
    Rgb colour;
};
void drawMap(Image& img, int x, int y, const std::vector<std::string>& rows,
             const std::vector<PaletteEntry>& palette, bool mirror = false);

// A mask of drawn pixels, used to build figures out of soft shapes.
class Mask {
public:
    Mask(int w, int h) : w_(w), h_(h), bits_(static_cast<std::size_t>(w * h), 0) {}
    int width() const { return w_; }
    int height() const { return h_; }
    bool at(int x, int y) const {
        return x >= 0 && y >= 0 && x < w_ && y < h_ && bits_[static_cast<std::size_t>(y * w_ + x)];
    }
    void put(int x, int y) {
        if (x >= 0 && y >= 0 && x < w_ && y < h_) bits_[static_cast<std::size_t>(y * w_ + x)] = 1;
    }
    void unput(int x, int y) {
        if (x >= 0 && y >= 0 && x < w_ && y < h_) bits_[static_cast<std::size_t>(y * w_ + x)] = 0;
    }
    // A limb: every pixel whose centre lies within r of the segment.
    void capsule(double x0, double y0, double x1, double y1, double r);
    void ellipse(double cx, double cy, double rx, double ry);
    void rect(int x, int y, int w, int h);
    // A convex or concave polygon, filled by pixel centres (even-odd rule).
    void polygon(const std::vector<std::pair<double, double>>& pts);
    void add(const Mask& o);
    Mask grown() const;  // by one pixel, 4-neighbour

private:
    int w_, h_;
    std::vector<std::uint8_t> bits_;
};

// Paints a mask: the grown rim in ink (where ink is not the colour key),
// then the inside coloured by paint(x, y).
void paintPart(Image& img, const Mask& m, const std::function<Rgb(int, int)>& paint, Rgb ink);

// A 5 x 7 capital letter font (plus digits and a few signs).
const std::vector<std::string>& glyph(char c);
int textWidth(const std::string& s, int scale, int spacing);
void drawText(Image& img, int x, int y, const std::string& s, Rgb c, int scale = 1,
              int spacing = 1);

// A tiny deterministic random number source (the same seed, the same art).
class Rng {
public:
    explicit Rng(std::uint32_t seed) : s_(seed ? seed : 0x9e3779b9u) {}
    std::uint32_t next() {
        s_ ^= s_ << 13;
        s_ ^= s_ >> 17;
        s_ ^= s_ << 5;
        return s_;
    }
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint32_t>(n)); }
    double unit() { return (next() >> 8) * (1.0 / 16777216.0); }  // [0, 1)

private:
    std::uint32_t s_;
};

// Hash of a position, for textures that must repeat with the tile.
std::uint32_t hash2(int x, int y, std::uint32_t salt);

std::vector<std::uint8_t> encodeBmp(const Image& img);
bool decodeBmp(const std::vector<std::uint8_t>& bytes, Image& out);
std::vector<std::uint8_t> encodePng(const Image& img);

bool writeFile(const std::string& path, const std::vector<std::uint8_t>& bytes);
bool readFile(const std::string& path, std::vector<std::uint8_t>& bytes);

}  // namespace datagen
