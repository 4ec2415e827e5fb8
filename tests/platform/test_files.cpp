/*
 * Builds small BMP, MIDI and WAV files byte by byte in memory, and manages temporary folders that
 * can hold such bytes on disk. Each builder appends its header and data in file order to one
 * vector, mostly through helpers that write the low byte first. Header sizes and offsets are
 * computed, not measured, so a change of layout must change those sums too. The builders share no
 * state; a folder object keeps just its path, used by its writes and its clean-up.
 */
#include "test_files.h"

#include <dirent.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <stdexcept>

namespace testfiles {
namespace {

// Keeps only the low 16 bits, so a negative sample comes out in two's complement: -1000 is 0xfc18,
// written 18 fc.
void Put16(Bytes* b, uint32_t v) {
    b->push_back(static_cast<uint8_t>(v));
    b->push_back(static_cast<uint8_t>(v >> 8));
}

void Put32(Bytes* b, uint32_t v) {
    Put16(b, v & 0xffff);
    Put16(b, v >> 16);
}

}  // namespace

// For Palette8, `pixel` is called twice per position and must give the same colour both times: the
// first pass builds the table, the second looks indexes up in it.
Bytes MakeBmp(int width, int height, const PixelFn& pixel, BmpKind kind) {
    int bits = kind == BmpKind::Rgb24 ? 24 : kind == BmpKind::Rgb32 ? 32 : 8;
    std::map<uint32_t, uint8_t> palette;
    std::vector<Rgb> table;
    if (kind == BmpKind::Palette8) {
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                Rgb c = pixel(x, y);
                uint32_t key = (c.r << 16) | (c.g << 8) | c.b;
                // A known colour is left alone, so an index is the colour's place in `table`. It
                // would wrap at the 257th colour, but the check below throws before any index is
                // written.
                if (palette.emplace(key, static_cast<uint8_t>(table.size())).second) {
                    table.push_back(c);
                }
            }
        }
        if (table.size() > 256) {
            throw std::runtime_error("too many colours for an 8-bit BMP");
        }
    }
    // Rows are padded to a multiple of 4 bytes: 3 pixels of 24 bits are 9 bytes, stored as 12.
    int rowBytes = ((width * bits + 31) / 32) * 4;
    uint32_t tableBytes = static_cast<uint32_t>(table.size()) * 4;
    uint32_t offset = 14 + 40 + tableBytes;
    Bytes b;
    b.push_back('B');
    b.push_back('M');
    Put32(&b, offset + static_cast<uint32_t>(rowBytes * height));
    Put32(&b, 0);
    Put32(&b, offset);
    Put32(&b, 40);
    Put32(&b, static_cast<uint32_t>(width));
    // 32-bit files are written top-down (negative height) to cover both orders.
    Put32(&b, static_cast<uint32_t>(kind == BmpKind::Rgb32 ? -height : height));
    Put16(&b, 1);
    Put16(&b, static_cast<uint32_t>(bits));
    Put32(&b, 0);  // BI_RGB
    Put32(&b, static_cast<uint32_t>(rowBytes * height));
    Put32(&b, 2835);
    Put32(&b, 2835);
    Put32(&b, static_cast<uint32_t>(table.size()));
    Put32(&b, 0);
    for (const Rgb& c : table) {
        b.push_back(c.b);
        b.push_back(c.g);
        b.push_back(c.r);
        b.push_back(0);
    }
    for (int row = 0; row < height; ++row) {
        int y = kind == BmpKind::Rgb32 ? row : height - 1 - row;
        size_t start = b.size();
        for (int x = 0; x < width; ++x) {
            Rgb c = pixel(x, y);
            if (kind == BmpKind::Palette8) {
                b.push_back(palette[(c.r << 16) | (c.g << 8) | c.b]);
            } else {
                b.push_back(c.b);
                b.push_back(c.g);
                b.push_back(c.r);
                if (kind == BmpKind::Rgb32) {
                    b.push_back(0);
                }
            }
        }
        while (b.size() - start < static_cast<size_t>(rowBytes)) {
            b.push_back(0);
        }
    }
    return b;
}

// `size` must cover the headers, colour table and 8 data bytes: at least 66 for 8 bits, 126 for 4.
// Otherwise size - offset is wrong or wraps.
Bytes MakeRleBmp(int width, int height, int bits, size_t size) {
    const uint32_t colours = bits == 8 ? 1 : 16;
    const uint32_t offset = 14 + 40 + colours * 4;
    Bytes b;
    b.push_back('B');
    b.push_back('M');
    Put32(&b, static_cast<uint32_t>(size));
    Put32(&b, 0);
    Put32(&b, offset);
    Put32(&b, 40);
    Put32(&b, static_cast<uint32_t>(width));
    Put32(&b, static_cast<uint32_t>(height));
    Put16(&b, 1);
    Put16(&b, static_cast<uint32_t>(bits));
    Put32(&b, bits == 8 ? 1 : 2);  // BI_RLE8, BI_RLE4
    Put32(&b, static_cast<uint32_t>(size - offset));
    Put32(&b, 2835);
    Put32(&b, 2835);
    Put32(&b, colours);
    Put32(&b, 0);
    for (uint32_t i = 0; i < colours; ++i) {
        // A grey ramp from black; with 16 colours the last is 0xffffff.
        Put32(&b, i * 0x111111u);
    }
    // A few runs, then "end of bitmap", then padding to the size.
    for (uint8_t byte : {4, 0x12, 0, 0, 6, 0x21, 0, 1}) {
        b.push_back(byte);
    }
    while (b.size() < size) {
        b.push_back(0);
    }
    return b;
}

Bytes MakeMidi(const Bytes& track) {
    Bytes b = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0x01, 0xe0, 'M', 'T', 'r', 'k'};
    Put32(&b, 0);
    const uint32_t length = static_cast<uint32_t>(track.size());
    for (int i = 0; i < 4; ++i) {
        // MIDI lengths are high byte first, unlike Put32, so the four zero bytes after "MTrk" are
        // overwritten here: 16 becomes 00 00 00 10.
        b[18 + static_cast<size_t>(i)] = static_cast<uint8_t>(length >> (24 - 8 * i));
    }
    b.insert(b.end(), track.begin(), track.end());
    return b;
}

// Delta times hold 7 bits a byte, high bit set on all but the last: 0x83 0x60 is 3 * 128 + 96 =
// 480.
Bytes OneNoteTrack() {
    return {0x00, 0xc0, 0x00,              // piano
            0x00, 0x90, 60,   100,         // note on
            0x83, 0x60, 0x80, 60,   0,     // 480 ticks later, off
            0x00, 0xff, 0x2f, 0x00};       // end of track
}

Bytes MakeWav(int frames, int amplitude) {
    Bytes b;
    auto tag = [&](const char* t) { b.insert(b.end(), t, t + 4); };
    uint32_t data = static_cast<uint32_t>(frames) * 2;
    tag("RIFF");
    // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
    // for the data header make 36.
    Put32(&b, 36 + data);
    tag("WAVE");
    tag("fmt ");
    Put32(&b, 16);
    Put16(&b, 1);  // PCM
    Put16(&b, 1);  // mono
    Put32(&b, 22050);
    Put32(&b, 22050 * 2);
    Put16(&b, 2);
    Put16(&b, 16);
    tag("data");
    Put32(&b, data);
    for (int i = 0; i < frames; ++i) {
        // The sign flips every 50 frames, starting negative, so a cycle is 100 frames, or 220.5
        // Hz.
        Put16(&b, static_cast<uint16_t>((i / 50) % 2 ? amplitude : -amplitude));
    }
    return b;
}

TempDir::TempDir() {
    const char* base = std::getenv("TMPDIR");
    std::string templ =
        std::string(base != nullptr && *base ? base : "/tmp") + "/fiveaside-test-XXXXXX";
    // mkdtemp replaces the X's in place, so it needs a writable, zero-terminated copy.
    std::vector<char> buf(templ.begin(), templ.end());
    buf.push_back('\0');
    if (mkdtemp(buf.data()) == nullptr) {
        throw std::runtime_error("mkdtemp failed");
    }
    path_ = buf.data();
}

TempDir::~TempDir() {
    if (DIR* dir = opendir(path_.c_str())) {
        while (dirent* e = readdir(dir)) {
            std::string name = e->d_name;
            if (name != "." && name != "..") {
                // Removes a symbolic link itself, not its target.
                std::remove((path_ + "/" + name).c_str());
            }
        }
        closedir(dir);
    }
    rmdir(path_.c_str());
}

std::string TempDir::Write(const std::string& name, const Bytes& bytes) {
    std::string full = path_ + "/" + name;
    FILE* f = std::fopen(full.c_str(), "wb");
    if (f == nullptr) {
        throw std::runtime_error("cannot write " + full);
    }
    // Empty input still leaves an empty file, since fopen has already made or truncated it.
    if (!bytes.empty()) {
        std::fwrite(bytes.data(), 1, bytes.size(), f);
    }
    std::fclose(f);
    return full;
}

}  // namespace testfiles
