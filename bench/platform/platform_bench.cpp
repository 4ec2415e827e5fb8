// What a frame of the game costs in the software core: tiles, the
// full-screen background, texts, and a match frame's worth of all three.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/core/back_buffer.h"
#include "platform/core/images.h"
#include "platform/core/text.h"

namespace {

// "サドンデス" in code page 932.
const char kSuddenDeath[] = "\x83\x54\x83\x68\x83\x93\x83\x66\x83\x58";

// Pictures made once, in a temporary folder.
struct Pictures {
    int tile = -1;        // 48 x 28, black around a coloured body
    int background = -1;  // 320 x 240
    int banner = -1;      // the 50-pixel font

    Pictures() {
        char dir[] = "/tmp/fiveaside-bench-XXXXXX";
        if (mkdtemp(dir) == nullptr) {
            return;
        }
        std::string tilePath = std::string(dir) + "/tile.bmp";
        std::string backPath = std::string(dir) + "/back.bmp";
        Save(tilePath, 48, 28, [](int x, int y) {
            bool body = (x - 24) * (x - 24) / 4 + (y - 14) * (y - 14) < 150;
            return body ? 0xff3080c0u : 0xff000000u;
        });
        Save(backPath, 320, 240, [](int x, int y) {
            return 0xff000000u | static_cast<unsigned>((x * 7) << 8 | (y & 0xff));
        });
        tile = core::LoadImage(tilePath.c_str());
        background = core::LoadImage(backPath.c_str());
        banner = core::CreateFont(50, 3);
        std::remove(tilePath.c_str());
        std::remove(backPath.c_str());
        rmdir(dir);
    }

    template <typename F>
    static void Save(const std::string& path, int w, int h, F color) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        for (int y = 0; y < h; ++y) {
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
            for (int x = 0; x < w; ++x) {
                row[x] = color(x, y);
            }
        }
        SDL_SaveBMP(s, path.c_str());
        SDL_FreeSurface(s);
    }
};

const Pictures& P() {
    static const Pictures pictures;
    return pictures;
}

void TransparentTile(benchmark::State& state) {
    int tile = P().tile;
    int i = 0;
    for (auto _ : state) {
        core::DrawImage((i * 37) % 272, (i * 11) % 212, tile, true, (i & 1) != 0);
        ++i;
    }
    benchmark::DoNotOptimize(core::BackBuffer()[0]);
}
BENCHMARK(TransparentTile);

void FullScreenPicture(benchmark::State& state) {
    for (auto _ : state) {
        core::DrawImage(0, 0, P().background, false, false);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(FullScreenPicture);

void TextLine16(benchmark::State& state) {
    for (auto _ : state) {
        core::DrawText(8, 8, "SCORE 12-3  TIME 1:05", 0xffff, core::kDefaultFont, 0x0001);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(TextLine16);

// A different text every time: what a line costs when it is first drawn.
void TextLine16FirstTime(benchmark::State& state) {
    int n = 0;
    char text[64];
    for (auto _ : state) {
        std::snprintf(text, sizeof text, "SCORE %d-%d  TIME 1:05", n / 100, n % 100);
        core::DrawText(8, 8, text, 0xffff, core::kDefaultFont, 0x0001);
        ++n;
    }
}
BENCHMARK(TextLine16FirstTime);

void BannerText50(benchmark::State& state) {
    for (auto _ : state) {
        core::DrawText(40, 90, " GOAL!! ", 0xfd20, P().banner, 0xffff);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BannerText50);

// About what a match frame draws: the pitch, 70 tiles (players, ball,
// goals, stands), the score line, the clock, names and a banner.
void MatchFrame(benchmark::State& state) {
    const Pictures& p = P();
    for (auto _ : state) {
        core::DrawImage(0, 0, p.background, false, false);
        for (int i = 0; i < 70; ++i) {
            core::DrawImage((i * 37) % 300 - 10, (i * 23) % 230 - 10, p.tile, true, (i & 1) != 0);
        }
        core::DrawText(4, 4, "SCORE 2-1", 0xffff, core::kDefaultFont, 0x0001);
        core::DrawText(250, 4, "TIME 3:27", 0xffff, core::kDefaultFont, 0x0001);
        core::DrawText(4, 220, "P1 (\x81\xa9\x81\xa8)", 0xffe0, core::kDefaultFont, 0);
        core::DrawText(200, 220, "CPU", 0xffe0, core::kDefaultFont, 0);
        core::DrawText(100, 24, kSuddenDeath, 0xf800, core::kDefaultFont, 0xffff);
        core::DrawText(40, 90, " GOAL!! ", 0xfd20, p.banner, 0xffff);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(MatchFrame);

}  // namespace

BENCHMARK_MAIN();
