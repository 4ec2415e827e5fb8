/*
 * Draws into RGB images held in memory and converts them to and from file bytes. Rounded and
 * polygonal shapes are first gathered in a Mask by testing pixel centres, then paintPart colours
 * the set pixels through a callback and can ring them with ink, so parts painted later cover
 * earlier ones. Text, lines and character maps skip the mask and set image pixels directly. The
 * colour kClear has a special meaning: a keyed blit leaves it out, and as ink it turns the ring
 * off. The encoders return byte vectors that writeFile can store, and decodeBmp takes the bytes
 * that readFile loads.
 */
#include "image.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

namespace datagen {

namespace {

// Clamps before rounding, because a value outside 0 to 255 would otherwise wrap when narrowed to a
// byte.
std::uint8_t clampByte(double v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0, 255.0)));
}

// Low byte first, the order that both BMP fields and the lengths of stored deflate blocks use.
void put16(std::vector<std::uint8_t>& b, unsigned v) {
    b.push_back(static_cast<std::uint8_t>(v & 0xff));
    b.push_back(static_cast<std::uint8_t>((v >> 8) & 0xff));
}

void put32(std::vector<std::uint8_t>& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>((v >> (8 * i)) & 0xff));
}

// High byte first, as PNG chunk fields and the zlib checksum need; put32 must not be used for
// those.
void put32be(std::vector<std::uint8_t>& b, std::uint32_t v) {
    for (int i = 3; i >= 0; --i) b.push_back(static_cast<std::uint8_t>((v >> (8 * i)) & 0xff));
}

// Each byte is widened to unsigned before the shift, since a plain byte would be promoted to int
// and a shift by 24 could reach the sign bit. The caller must make sure that four bytes exist from
// at onwards.
std::uint32_t get32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
           static_cast<std::uint32_t>(b[at + 2]) << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

}  // namespace

Rgb mix(Rgb a, Rgb b, double t) {
    return {clampByte(a.r + (b.r - a.r) * t), clampByte(a.g + (b.g - a.g) * t),
            clampByte(a.b + (b.b - a.b) * t)};
}

// Up to 1 the factor scales towards black; above 1 the excess is the share mixed in from white, so
// light parts tint instead of merely clipping. With 1.22 a channel of 36 becomes 36 + 219 * 0.22,
// rounded to 84.
Rgb shade(Rgb c, double f) {
    if (f <= 1.0) return {clampByte(c.r * f), clampByte(c.g * f), clampByte(c.b * f)};
    return mix(c, Rgb{255, 255, 255}, f - 1.0);
}

Image::Image(int w, int h, Rgb fillColour)
    : w_(w), h_(h), px_(static_cast<std::size_t>(w * h), fillColour) {}

void Image::fill(Rgb c) { std::fill(px_.begin(), px_.end(), c); }

void Image::fillRect(int x, int y, int w, int h, Rgb c) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) set(i, j, c);
}

// Bresenham's line with both end points drawn. dy is kept negative so that one error term serves
// both axes and every slope.
void Image::line(int x0, int y0, int x1, int y1, Rgb c) {
    int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        set(x0, y0, c);
        if (x0 == x1 && y0 == y1) break;
        int e2 = 2 * err;
        // Both tests use the e2 taken before either step, so one pass may move in x and y
        // together. From (0,0) to (2,1) the error starts at 1, the first pass moves diagonally and
        // the pixels are (0,0), (1,1), (2,1).
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

void Image::blit(const Image& src, int x, int y, bool keyed, bool mirror) {
    blitPart(src, 0, 0, src.width(), src.height(), x, y, keyed, mirror);
}

void Image::blitPart(const Image& src, int sx, int sy, int w, int h, int x, int y, bool keyed,
                     bool mirror) {
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            // Mirroring flips only the column read inside the source rectangle; the destination
            // rectangle stays put. With sx 0 and w 4, the first column written comes from source
            // column 3.
            int fx = mirror ? sx + w - 1 - i : sx + i;
            // Parts of the rectangle beyond the source are skipped, so the destination keeps its
            // pixels there.
            if (!src.inside(fx, sy + j)) continue;
            Rgb c = src.get(fx, sy + j);
            if (keyed && c == kClear) continue;
            set(x + i, y + j, c);
        }
}

// Copies unkeyed, so kClear pixels arrive as they are. Where the rectangle reaches past this
// image, the result keeps the colour it was created with.
Image Image::crop(int x, int y, int w, int h) const {
    Image out(w, h);
    out.blitPart(*this, x, y, w, h, 0, 0, false);
    return out;
}

// Integer division repeats each pixel as a factor by factor block without blending: at factor 3,
// output columns 0 to 2 all read column 0. The factor must be positive.
Image Image::scaled(int factor) const {
    Image out(w_ * factor, h_ * factor);
    for (int y = 0; y < out.h_; ++y)
        for (int x = 0; x < out.w_; ++x) out.set(x, y, get(x / factor, y / factor));
    return out;
}

void Image::outline(Rgb ink, bool diagonals) {
    // Neighbours are tested on an untouched copy. Testing the image being written would make fresh
    // ink count as figure and spread the outline across the clear area.
    Image src = *this;
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) {
            if (!src.clear(x, y)) continue;
            bool touch = !src.clear(x - 1, y) || !src.clear(x + 1, y) || !src.clear(x, y - 1) ||
                         !src.clear(x, y + 1);
            if (diagonals)
                touch = touch || !src.clear(x - 1, y - 1) || !src.clear(x + 1, y - 1) ||
                        !src.clear(x - 1, y + 1) || !src.clear(x + 1, y + 1);
            if (touch) set(x, y, ink);
        }
}

// Characters without a palette entry leave the image as it was, which is how a map gets its
// transparent places. If a key occurs twice, the first entry wins.
void drawMap(Image& img, int x, int y, const std::vector<std::string>& rows,
             const std::vector<PaletteEntry>& palette, bool mirror) {
    for (std::size_t j = 0; j < rows.size(); ++j) {
        const std::string& row = rows[j];
        int n = static_cast<int>(row.size());
        for (int i = 0; i < n; ++i) {
            char ch = row[static_cast<std::size_t>(i)];
            for (const PaletteEntry& e : palette)
                if (e.key == ch) {
                    // Each row is mirrored by its own length, so rows of unequal length all still
                    // start at x. In a row of 5, character 0 lands at x + 4.
                    img.set(x + (mirror ? n - 1 - i : i), y + static_cast<int>(j), e.colour);
                    break;
                }
        }
    }
}

// Sets the pixels whose centre lies within r of the segment, which gives it round ends. The
// scanned box is a pixel wider than needed on each side so that rounding cuts nothing off.
void Mask::capsule(double x0, double y0, double x1, double y1, double r) {
    int minx = static_cast<int>(std::floor(std::min(x0, x1) - r)) - 1;
    int maxx = static_cast<int>(std::ceil(std::max(x0, x1) + r)) + 1;
    int miny = static_cast<int>(std::floor(std::min(y0, y1) - r)) - 1;
    int maxy = static_cast<int>(std::ceil(std::max(y0, y1) + r)) + 1;
    double dx = x1 - x0, dy = y1 - y0, len2 = dx * dx + dy * dy;
    for (int y = miny; y <= maxy; ++y)
        for (int x = minx; x <= maxx; ++x) {
            double px = x + 0.5, py = y + 0.5;
            // t is the nearest point along the segment, held to 0..1 so that pixels past an end
            // measure from that end. When both ends coincide there is no direction to divide by,
            // and t of 0 yields a plain disc.
            double t = len2 > 0 ? std::clamp(((px - x0) * dx + (py - y0) * dy) / len2, 0.0, 1.0) : 0;
            double ex = px - (x0 + t * dx), ey = py - (y0 + t * dy);
            if (ex * ex + ey * ey <= r * r) put(x, y);
        }
}

void Mask::ellipse(double cx, double cy, double rx, double ry) {
    for (int y = static_cast<int>(std::floor(cy - ry)) - 1; y <= static_cast<int>(cy + ry) + 1; ++y)
        for (int x = static_cast<int>(std::floor(cx - rx)) - 1; x <= static_cast<int>(cx + rx) + 1;
             ++x) {
            double u = (x + 0.5 - cx) / rx, v = (y + 0.5 - cy) / ry;
            if (u * u + v * v <= 1.0) put(x, y);
        }
}

void Mask::rect(int x, int y, int w, int h) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) put(i, j);
}

// Even-odd test: a ray from the pixel centre flips the state at each edge it crosses, so an odd
// count means inside. The outline closes itself, as j starts at the last point. With no points the
// loop body never runs, though size() - 1 wraps.
void Mask::polygon(const std::vector<std::pair<double, double>>& pts) {
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) {
            double px = x + 0.5, py = y + 0.5;
            bool in = false;
            for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
                auto [xi, yi] = pts[i];
                auto [xj, yj] = pts[j];
                // The first comparison holds only if the edge's ends lie on different sides of py,
                // which rules out horizontal edges and so a division by zero. It also counts a
                // vertex shared by two edges consistently.
                if ((yi > py) != (yj > py) && px < (xj - xi) * (py - yi) / (yj - yi) + xi) in = !in;
            }
            if (in) put(x, y);
        }
}

void Mask::add(const Mask& o) {
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x)
            if (o.at(x, y)) put(x, y);
}

// Widens by one pixel in the four straight directions. The result goes to a separate mask, since
// growing in place would let new pixels grow again.
Mask Mask::grown() const {
    Mask g(w_, h_);
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x)
            if (at(x, y) || at(x - 1, y) || at(x + 1, y) || at(x, y - 1) || at(x, y + 1)) g.put(x, y);
    return g;
}

// The ring lies just outside the mask and overwrites whatever was painted there, which sets a part
// off from those beneath it. The callback runs only for pixels in the mask.
void paintPart(Image& img, const Mask& m, const std::function<Rgb(int, int)>& paint, Rgb ink) {
    if (ink != kClear) {
        Mask g = m.grown();
        for (int y = 0; y < m.height(); ++y)
            for (int x = 0; x < m.width(); ++x)
                if (g.at(x, y) && !m.at(x, y)) img.set(x, y, ink);
    }
    for (int y = 0; y < m.height(); ++y)
        for (int x = 0; x < m.width(); ++x)
            if (m.at(x, y)) img.set(x, y, paint(x, y));
}

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid. Unknown characters, lower case included, come out as the blank, which must
// therefore stay in the table. Glyphs have seven rows but differ in width, from 1 to 5 columns.
const std::vector<std::string>& glyph(char c) {
    static const std::map<char, std::vector<std::string>> font = {
        {'A', {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
        {'B', {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."}},
        {'C', {".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."}},
        {'D', {"####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."}},
        {'E', {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},
        {'F', {"#####", "#....", "#....", "####.", "#....", "#....", "#...."}},
        {'G', {".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".####"}},
        {'H', {"#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
        {'I', {"###", ".#.", ".#.", ".#.", ".#.", ".#.", "###"}},
        {'J', {"..###", "...#.", "...#.", "...#.", "#..#.", "#..#.", ".##.."}},
        {'K', {"#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"}},
        {'L', {"#....", "#....", "#....", "#....", "#....", "#....", "#####"}},
        {'M', {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"}},
        {'N', {"#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#", "#...#"}},
        {'O', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
        {'P', {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."}},
        {'Q', {".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"}},
        {'R', {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}},
        {'S', {".####", "#....", "#....", ".###.", "....#", "....#", "####."}},
        {'T', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."}},
        {'U', {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
        {'V', {"#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."}},
        {'W', {"#...#", "#...#", "#...#", "#.#.#", "#.#.#", "##.##", "#...#"}},
        {'X', {"#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"}},
        {'Y', {"#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."}},
        {'Z', {"#####", "....#", "...#.", "..#..", ".#...", "#....", "#####"}},
        {'0', {".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."}},
        {'1', {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."}},
        {'2', {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"}},
        {'3', {"####.", "....#", "....#", ".###.", "....#", "....#", "####."}},
        {'4', {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."}},
        {'5', {"#####", "#....", "####.", "....#", "....#", "#...#", ".###."}},
        {'6', {".###.", "#....", "#....", "####.", "#...#", "#...#", ".###."}},
        {'7', {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."}},
        {'8', {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."}},
        {'9', {".###.", "#...#", "#...#", ".####", "....#", "....#", ".###."}},
        {'-', {"...", "...", "...", "###", "...", "...", "..."}},
        {'!', {"#", "#", "#", "#", "#", ".", "#"}},
        {'.', {".", ".", ".", ".", ".", ".", "#"}},
        {' ', {"...", "...", "...", "...", "...", "...", "..."}},
    };
    auto it = font.find(c);
    return it != font.end() ? it->second : font.at(' ');
}

// Spacing counts between glyphs but not after the last. "HI" at scale 2 and spacing 1 gives 10 + 2
// + 6 = 18.
int textWidth(const std::string& s, int scale, int spacing) {
    int w = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        w += static_cast<int>(glyph(s[i])[0].size()) * scale;
        if (i + 1 < s.size()) w += spacing * scale;
    }
    return w;
}

void drawText(Image& img, int x, int y, const std::string& s, Rgb c, int scale, int spacing) {
    for (char ch : s) {
        const auto& g = glyph(ch);
        for (std::size_t j = 0; j < g.size(); ++j)
            for (std::size_t i = 0; i < g[j].size(); ++i)
                if (g[j][i] == '#')
                    img.fillRect(x + static_cast<int>(i) * scale, y + static_cast<int>(j) * scale, scale,
                                 scale, c);
        // Must advance just as textWidth counts, or text centred by that width would drift.
        x += (static_cast<int>(g[0].size()) + spacing) * scale;
    }
}

// The same inputs give the same value on each run, so generated patterns are repeatable. Unsigned
// arithmetic makes negative coordinates and overflow wrap in a defined way.
std::uint32_t hash2(int x, int y, std::uint32_t salt) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 0x8da6b343u ^
                      static_cast<std::uint32_t>(y) * 0xd8163841u ^ salt * 0xcb1ab31fu;
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    h ^= h >> 12;
    h *= 0x297a2d39u;
    h ^= h >> 15;
    return h;
}

std::vector<std::uint8_t> encodeBmp(const Image& img) {
    // BMP rows are padded to a multiple of four bytes: a width of 5 needs 15 and takes 16.
    const std::uint32_t stride = static_cast<std::uint32_t>((img.width() * 3 + 3) & ~3);
    const std::uint32_t dataSize = stride * static_cast<std::uint32_t>(img.height());
    std::vector<std::uint8_t> b;
    b.reserve(54 + dataSize);
    // File header.
    b.push_back('B');
    b.push_back('M');
    put32(b, 54 + dataSize);
    put32(b, 0);
    // Pixels start right after the 14-byte file header and the 40-byte info header.
    put32(b, 54);
    // BITMAPINFOHEADER: positive height, so rows run bottom to top.
    put32(b, 40);
    put32(b, static_cast<std::uint32_t>(img.width()));
    put32(b, static_cast<std::uint32_t>(img.height()));
    put16(b, 1);
    put16(b, 24);
    put32(b, 0);  // no compression
    put32(b, dataSize);
    put32(b, 2835);  // 72 dpi
    put32(b, 2835);
    put32(b, 0);
    put32(b, 0);
    for (int y = img.height() - 1; y >= 0; --y) {
        std::uint32_t n = 0;
        for (int x = 0; x < img.width(); ++x, n += 3) {
            Rgb c = img.get(x, y);
            // BMP stores blue first; decodeBmp swaps back in the same way.
            b.push_back(c.b);
            b.push_back(c.g);
            b.push_back(c.r);
        }
        for (; n < stride; ++n) b.push_back(0);
    }
    return b;
}

// Reads 24-bit images only, and leaves out untouched when it returns false.
bool decodeBmp(const std::vector<std::uint8_t>& b, Image& out) {
    if (b.size() < 54 || b[0] != 'B' || b[1] != 'M') return false;
    std::uint32_t offset = get32(b, 10);
    int w = static_cast<int>(get32(b, 18));
    int h = static_cast<int>(get32(b, 22));
    unsigned bpp = b[28] | b[29] << 8;
    if (bpp != 24 || w <= 0 || h == 0) return false;
    // A negative height marks rows stored from top to bottom, so the sign is noted before it is
    // dropped.
    bool bottomUp = h > 0;
    h = std::abs(h);
    std::size_t stride = static_cast<std::size_t>((w * 3 + 3) & ~3);
    // All rows, the padding of the last one included, must lie within the data before any pixel is
    // read.
    if (offset + stride * static_cast<std::size_t>(h) > b.size()) return false;
    out = Image(w, h);
    for (int row = 0; row < h; ++row) {
        int y = bottomUp ? h - 1 - row : row;
        std::size_t at = offset + stride * static_cast<std::size_t>(row);
        for (int x = 0; x < w; ++x, at += 3) out.set(x, y, Rgb{b[at + 2], b[at + 1], b[at]});
    }
    return true;
}

namespace {

// Table-driven CRC-32 as PNG uses it. The inversion at the start undoes the one at the end, so
// passing an earlier result as crc continues that sum.
std::uint32_t crc32(const std::uint8_t* p, std::size_t n, std::uint32_t crc = 0) {
    static std::uint32_t table[256];
    static bool ready = false;
    if (!ready) {
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
            table[i] = c;
        }
        ready = true;
    }
    crc = ~crc;
    for (std::size_t i = 0; i < n; ++i) crc = table[(crc ^ p[i]) & 0xff] ^ (crc >> 8);
    return ~crc;
}

// The length covers the data alone, while the checksum covers type and data; hence the joined
// body. type must supply four characters.
void pngChunk(std::vector<std::uint8_t>& out, const char* type, const std::vector<std::uint8_t>& data) {
    put32be(out, static_cast<std::uint32_t>(data.size()));
    std::vector<std::uint8_t> body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    out.insert(out.end(), body.begin(), body.end());
    put32be(out, crc32(body.data(), body.size()));
}

}  // namespace

std::vector<std::uint8_t> encodePng(const Image& img) {
    // Stored (uncompressed) deflate blocks: larger files, but no zlib needed.
    std::vector<std::uint8_t> raw;
    for (int y = 0; y < img.height(); ++y) {
        // Every PNG row starts with a filter byte, and 0 means the row is stored as it is.
        raw.push_back(0);
        for (int x = 0; x < img.width(); ++x) {
            Rgb c = img.get(x, y);
            raw.push_back(c.r);
            raw.push_back(c.g);
            raw.push_back(c.b);
        }
    }
    std::vector<std::uint8_t> z = {0x78, 0x01};
    std::size_t pos = 0;
    // A stored block's length field has 16 bits, so longer data is split. A 100 by 300 image gives
    // 300 * 301 = 90300 bytes, in blocks of 65535 and 24765. Testing at the end still emits one
    // final block for empty data.
    do {
        std::size_t n = std::min<std::size_t>(65535, raw.size() - pos);
        // Bit 0 marks the last block; the zero bits above it select the stored type.
        z.push_back(pos + n == raw.size() ? 1 : 0);
        put16(z, static_cast<unsigned>(n));
        // The format repeats the length as its one's complement so that readers can check it.
        put16(z, static_cast<unsigned>(~n & 0xffff));
        z.insert(z.end(), raw.begin() + static_cast<long>(pos), raw.begin() + static_cast<long>(pos + n));
        pos += n;
    } while (pos < raw.size());
    // Adler-32 over the raw bytes, not over the blocks that wrap them. zlib expects it at the end,
    // with the second sum in the high half.
    std::uint32_t a = 1, s = 0;
    for (std::uint8_t v : raw) {
        a = (a + v) % 65521;
        s = (s + a) % 65521;
    }
    put32be(z, s << 16 | a);

    std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<std::uint8_t> ihdr;
    put32be(ihdr, static_cast<std::uint32_t>(img.width()));
    put32be(ihdr, static_cast<std::uint32_t>(img.height()));
    // Eight bits per channel, colour type 2 for RGB, then the standard compression and filter
    // methods and no interlacing.
    ihdr.insert(ihdr.end(), {8, 2, 0, 0, 0});
    pngChunk(out, "IHDR", ihdr);
    pngChunk(out, "IDAT", z);
    pngChunk(out, "IEND", {});
    return out;
}

bool writeFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // fclose comes first in the condition so that the file is closed even after a short write. Its
    // result matters because buffered bytes may fail only when flushed.
    return std::fclose(f) == 0 && ok;
}

// Replaces the former contents of bytes once the file is open; if opening fails they stay. An
// empty file succeeds with an empty vector.
bool readFile(const std::string& path, std::vector<std::uint8_t>& bytes) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    bytes.clear();
    std::uint8_t buf[65536];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) bytes.insert(bytes.end(), buf, buf + n);
    std::fclose(f);
    return true;
}

}  // namespace datagen
