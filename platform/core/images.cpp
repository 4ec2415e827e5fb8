#include "platform/core/images.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/core/back_buffer.h"
#include "platform/core/paths.h"
#include "platform/core/run_log.h"

namespace core {
namespace {

// Larger pictures than these are taken for corrupt headers: SDL allocates
// a picture's pixels from its header alone, before a single one is read, so
// a 64-byte file could otherwise cost gigabytes. The game's largest picture
// is 320 x 240 (76,800 pixels); 4 million pixels is 16 MB as SDL holds it.
constexpr int kMaxPictureSide = 16384;
constexpr long long kMaxPicturePixels = 4LL << 20;

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint16_t> pixels;  // RGB565
    std::vector<uint16_t> opaque;  // 0xffff where the file's colour was not (0, 0, 0)
    // The same, each row left to right reversed: mirrored drawing then
    // reads forwards, as fast as plain drawing.
    std::vector<uint16_t> mirroredPixels;
    std::vector<uint16_t> mirroredOpaque;
};

struct Image {
    std::shared_ptr<const Picture> picture;
    int x = 0;  // the rectangle within the picture
    int y = 0;
    int width = 0;
    int height = 0;
};

std::vector<Image> g_images;  // handle h is g_images[h - 1]

const Image* Find(int handle) {
    if (handle < 1 || static_cast<size_t>(handle) > g_images.size()) {
        return nullptr;
    }
    return &g_images[static_cast<size_t>(handle) - 1];
}

int Add(const Image& image) {
    g_images.push_back(image);
    return static_cast<int>(g_images.size());
}

uint32_t ReadLe32(const unsigned char* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

// Looks at the header before SDL does, so a corrupt size cannot make it
// allocate gigabytes and a file that only starts like a BMP is not drawn as
// noise. True when the header describes a picture SDL can read and the game
// can hold; otherwise false, with the log line said.
bool HeaderLooksSane(SDL_RWops* rw, const char* file) {
    unsigned char head[34] = {};
    Sint64 start = SDL_RWtell(rw);
    size_t got = SDL_RWread(rw, head, 1, sizeof head);
    SDL_RWseek(rw, start, RW_SEEK_SET);
    auto bad = [file] {
        Log("Picture '%s' is not a readable BMP (bad header). What to do: replace the file.",
            file);
        return false;
    };
    if (got < 26 || head[0] != 'B' || head[1] != 'M') {
        return bad();
    }
    uint32_t infoSize = ReadLe32(head + 14);
    long long width = 0;
    long long height = 0;
    if (infoSize == 12) {  // OS/2 core header: 16-bit sizes, no compression
        width = head[18] | (head[19] << 8);
        height = head[20] | (head[21] << 8);
    } else {
        // Windows headers: version 1 (40), with masks (52, 56), OS/2 2 (64), 4 (108), 5 (124).
        bool known = infoSize == 40 || infoSize == 52 || infoSize == 56 || infoSize == 64 ||
                     infoSize == 108 || infoSize == 124;
        // BI_RGB, BI_RLE8, BI_RLE4, BI_BITFIELDS.
        uint32_t compression = ReadLe32(head + 30);
        if (got < sizeof head || !known || compression > 3) {
            return bad();
        }
        width = static_cast<int32_t>(ReadLe32(head + 18));
        height = static_cast<int32_t>(ReadLe32(head + 22));
    }
    unsigned bits = head[infoSize == 12 ? 24 : 28] | (head[infoSize == 12 ? 25 : 29] << 8);
    if (bits != 1 && bits != 2 && bits != 4 && bits != 8 && bits != 16 && bits != 24 &&
        bits != 32) {
        return bad();
    }
    if (height < 0) {
        height = -height;  // top-down rows
    }
    if (width <= 0 || height <= 0) {
        return bad();
    }
    if (width > kMaxPictureSide || height > kMaxPictureSide ||
        width * height > kMaxPicturePixels) {
        Log("Picture '%s' says it is %lld x %lld pixels, more than the game takes (%lld pixels, "
            "%d a side): taken for a corrupt file and not read. What to do: replace the file.",
            file, width, height, kMaxPicturePixels, kMaxPictureSide);
        return false;
    }
    return true;
}

std::shared_ptr<const Picture> LoadPicture(const char* file) {
    if (file == nullptr) {
        return nullptr;
    }
    std::string path = ResolvePath(file);
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (rw == nullptr) {
        if (DataMissing(file)) {
            SayDataMissing(file);
        } else {
            Log("Picture '%s' cannot be opened: %s. What to do: check the file's permissions.",
                file, SDL_GetError());
        }
        return nullptr;
    }
    if (!HeaderLooksSane(rw, file)) {
        SDL_RWclose(rw);
        return nullptr;
    }
    SDL_Surface* loaded = SDL_LoadBMP_RW(rw, 1);
    if (loaded == nullptr) {
        Log("Picture '%s' could not be read: %s. What to do: replace the file.", file,
            SDL_GetError());
        return nullptr;
    }
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB888, 0);
    SDL_FreeSurface(loaded);
    if (rgb == nullptr) {
        Log("Picture '%s' could not be converted: %s.", file, SDL_GetError());
        return nullptr;
    }
    auto picture = std::make_shared<Picture>();
    picture->width = rgb->w;
    picture->height = rgb->h;
    size_t count = static_cast<size_t>(rgb->w) * static_cast<size_t>(rgb->h);
    picture->pixels.resize(count);
    picture->opaque.resize(count);
    SDL_LockSurface(rgb);
    for (int y = 0; y < rgb->h; ++y) {
        const auto* row =
            reinterpret_cast<const uint32_t*>(static_cast<const unsigned char*>(rgb->pixels) +
                                              static_cast<ptrdiff_t>(y) * rgb->pitch);
        for (int x = 0; x < rgb->w; ++x) {
            uint32_t c = row[x] & 0xffffffu;
            size_t i =
                static_cast<size_t>(y) * static_cast<size_t>(rgb->w) + static_cast<size_t>(x);
            picture->pixels[i] =
                Rgb565(static_cast<int>(c >> 16), static_cast<int>((c >> 8) & 0xff),
                       static_cast<int>(c & 0xff));
            picture->opaque[i] = c == 0 ? 0 : 0xffff;
        }
    }
    SDL_UnlockSurface(rgb);
    SDL_FreeSurface(rgb);
    picture->mirroredPixels = picture->pixels;
    picture->mirroredOpaque = picture->opaque;
    for (int y = 0; y < picture->height; ++y) {
        const auto row = static_cast<ptrdiff_t>(y) * picture->width;
        std::reverse(picture->mirroredPixels.begin() + row,
                     picture->mirroredPixels.begin() + row + picture->width);
        std::reverse(picture->mirroredOpaque.begin() + row,
                     picture->mirroredOpaque.begin() + row + picture->width);
    }
    return picture;
}

void CopyRow(uint16_t* dst, const uint16_t* src, int n) {
    std::memcpy(dst, src, static_cast<size_t>(n) * sizeof(uint16_t));
}

void CopyRowTransparent(uint16_t* __restrict dst, const uint16_t* __restrict src,
                        const uint16_t* __restrict mask, int n) {
    for (int i = 0; i < n; ++i) {
        dst[i] = static_cast<uint16_t>((src[i] & mask[i]) | (dst[i] & ~mask[i]));
    }
}

}  // namespace

int LoadImage(const char* file) {
    std::shared_ptr<const Picture> picture = LoadPicture(file);
    if (!picture) {
        return -1;
    }
    return Add(Image{picture, 0, 0, picture->width, picture->height});
}

int LoadImageTiles(const char* file, int count, int columns, int rows, int tileWidth,
                   int tileHeight, int* handles) {
    if (handles == nullptr || count <= 0) {
        return -1;
    }
    for (int i = 0; i < count; ++i) {
        handles[i] = -1;
    }
    if (columns <= 0 || rows <= 0 || tileWidth <= 0 || tileHeight <= 0 ||
        count > static_cast<long long>(columns) * rows) {
        Log("Picture '%s': %d tiles do not fit a %d x %d grid.", file ? file : "", count, columns,
            rows);
        return -1;
    }
    std::shared_ptr<const Picture> picture = LoadPicture(file);
    if (!picture) {
        return -1;
    }
    const long long usedColumns = count < columns ? count : columns;
    const long long usedRows = (static_cast<long long>(count) + columns - 1) / columns;
    if (picture->width < usedColumns * tileWidth || picture->height < usedRows * tileHeight) {
        Log("Picture '%s' is %d x %d, too small for %d tiles of %d x %d in %d columns. "
            "What to do: replace the file.",
            file, picture->width, picture->height, count, tileWidth, tileHeight, columns);
        return -1;
    }
    for (int i = 0; i < count; ++i) {
        handles[i] = Add(Image{picture, (i % columns) * tileWidth, (i / columns) * tileHeight,
                               tileWidth, tileHeight});
    }
    return 0;
}

int CreateSubImage(int x, int y, int width, int height, int source) {
    const Image* src = Find(source);
    // Compared without sums, which could overflow: the rectangle lies wholly
    // inside its source.
    if (src == nullptr || x < 0 || y < 0 || width <= 0 || height <= 0 || x >= src->width ||
        y >= src->height || width > src->width - x || height > src->height - y) {
        return -1;
    }
    Image sub{src->picture, src->x + x, src->y + y, width, height};
    return Add(sub);
}

int DrawImage(int x, int y, int handle, bool transparent, bool mirrored) {
    const Image* image = Find(handle);
    if (image == nullptr) {
        return -1;
    }
    // In 64 bits: x + width must not overflow for any x the game passes.
    const long long left = x;
    const long long top = y;
    const long long x0 = std::max(left, 0LL);
    const long long y0 = std::max(top, 0LL);
    const long long x1 = std::min(left + image->width, static_cast<long long>(kScreenWidth));
    const long long y1 = std::min(top + image->height, static_cast<long long>(kScreenHeight));
    if (x0 >= x1 || y0 >= y1) {
        return 0;
    }
    const Picture& pic = *image->picture;
    const int n = static_cast<int>(x1 - x0);
    uint16_t* screen = BackBuffer();
    // Screen column x + i shows picture column width - 1 - i when mirrored:
    // in the reversed rows that is a forward run starting at this offset.
    const size_t column =
        mirrored ? static_cast<size_t>(pic.width - image->x - image->width + (x0 - left))
                 : static_cast<size_t>(image->x + (x0 - left));
    const uint16_t* pixels = mirrored ? pic.mirroredPixels.data() : pic.pixels.data();
    const uint16_t* opaque = mirrored ? pic.mirroredOpaque.data() : pic.opaque.data();
    for (long long dy = y0; dy < y1; ++dy) {
        const size_t first =
            static_cast<size_t>(image->y + (dy - top)) * static_cast<size_t>(pic.width) + column;
        uint16_t* dst = screen + dy * kScreenWidth + x0;
        if (transparent) {
            CopyRowTransparent(dst, pixels + first, opaque + first, n);
        } else {
            CopyRow(dst, pixels + first, n);
        }
    }
    return 0;
}

bool ImageSize(int handle, int* width, int* height) {
    const Image* image = Find(handle);
    if (image == nullptr) {
        return false;
    }
    if (width != nullptr) {
        *width = image->width;
    }
    if (height != nullptr) {
        *height = image->height;
    }
    return true;
}

void ReleaseImages() {
    g_images.clear();
    g_images.shrink_to_fit();
}

}  // namespace core
