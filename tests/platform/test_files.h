// Test pictures and sounds, made by the tests themselves in a temporary
// folder that is removed afterwards.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace testfiles {

struct Rgb {
    uint8_t r, g, b;
};

using Bytes = std::vector<uint8_t>;
using PixelFn = std::function<Rgb(int x, int y)>;

enum class BmpKind {
    Rgb24,     // 24 bits a pixel, bottom-up rows
    Rgb32,     // 32 bits a pixel (BI_RGB), top-down rows
    Palette8,  // 8 bits a pixel with a colour table, bottom-up
};

// A BMP file's bytes. Palette8 builds its colour table from the pixels
// (at most 256 colours).
Bytes MakeBmp(int width, int height, const PixelFn& pixel, BmpKind kind = BmpKind::Rgb24);

// An RLE-compressed BMP (bits 8 or 4) that declares width x height but holds
// only a few runs and "end of bitmap", padded to `size` bytes.
Bytes MakeRleBmp(int width, int height, int bits, size_t size);

// A format-0 Standard MIDI File with this one track (480 ticks a quarter).
Bytes MakeMidi(const Bytes& track);
// A track of one middle C, a quarter note long, and its end.
Bytes OneNoteTrack();

// A WAV file's bytes: 16-bit mono, `frames` frames at 22050 Hz, silent or
// a square wave of that amplitude.
Bytes MakeWav(int frames, int amplitude = 0);

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    // Writes `bytes` to `name` in the folder and returns the full path.
    std::string Write(const std::string& name, const Bytes& bytes);
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace testfiles
