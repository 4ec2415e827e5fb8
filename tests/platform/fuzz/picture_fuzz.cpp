// Fuzz target: any bytes as a picture file. The loader must refuse what it
// cannot read (with -1) and whatever it takes must draw, cut and mirror
// within its bounds. Built with clang's libFuzzer (scripts/fuzz.sh).
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/core/back_buffer.h"
#include "platform/core/images.h"

namespace {

// One in-memory file, rewritten for every input.
const std::string& FilePath() {
    static const std::string path = [] {
        int fd = memfd_create("picture.bmp", 0);
        return "/proc/self/fd/" + std::to_string(fd);
    }();
    return path;
}

void Write(const uint8_t* data, size_t size) {
    FILE* f = std::fopen(FilePath().c_str(), "wb");
    if (f == nullptr) {
        return;
    }
    if (size > 0) {
        std::fwrite(data, 1, size, f);
    }
    std::fclose(f);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Write(data, size);
    const int handle = core::LoadImage(FilePath().c_str());
    int width = 0;
    int height = 0;
    if (handle != -1 && core::ImageSize(handle, &width, &height)) {
        // Everywhere around and over the screen, every way of drawing.
        const int places[][2] = {{0, 0}, {-width + 1, -height + 1}, {319, 239}, {-3, 100},
                                 {160 - width / 2, 120 - height / 2}};
        for (const auto& p : places) {
            for (int way = 0; way < 4; ++way) {
                core::DrawImage(p[0], p[1], handle, (way & 1) != 0, (way & 2) != 0);
            }
        }
        // Rectangles of it, inside and out, taken from the input's last bytes.
        const int a = size > 0 ? data[size - 1] : 0;
        const int b = size > 1 ? data[size - 2] : 0;
        const int sub = core::CreateSubImage(a % (width + 2) - 1, b % (height + 2) - 1, a + 1,
                                             b + 1, handle);
        core::DrawImage(-a, -b, sub, true, (a & 1) != 0);
        int tiles[8];
        if (core::LoadImageTiles(FilePath().c_str(), 8, 4, 2, a % 64 + 1, b % 64 + 1, tiles) == 0) {
            for (int t : tiles) {
                core::DrawImage(t * 40 - 20, t * 25 - 10, t, true, (t & 1) != 0);
            }
        }
    }
    core::ReleaseImages();
    return 0;
}
