#include "resources.h"

#include <algorithm>

#include "platform/platform.h"

// Handles start out as -1 (handle 0 is a real picture), colours as 0.
#define FIVEASIDE_DEFINE_HANDLE(name) int name = -1;
#define FIVEASIDE_DEFINE_TILES(name, count) int name[count];
#define FIVEASIDE_DEFINE_COLOR(name) unsigned int name = 0;
FIVEASIDE_RESOURCES(FIVEASIDE_DEFINE_HANDLE, FIVEASIDE_DEFINE_TILES, FIVEASIDE_DEFINE_COLOR)
#undef FIVEASIDE_DEFINE_HANDLE
#undef FIVEASIDE_DEFINE_TILES
#undef FIVEASIDE_DEFINE_COLOR

int playerImagesLoaded = 0;

namespace {

template <int N>
void Invalidate(int (&tiles)[N]) {
    std::fill(tiles, tiles + N, -1);
}

// Handle arrays start out empty: handle 0 is a real picture.
struct StartEmpty {
    StartEmpty() { ResetResources(); }
} startEmpty;

}  // namespace

int TileAt(const int* tiles, int count, int index) {
    return index >= 0 && index < count ? tiles[index] : -1;
}

void ResetResources() {
#define FIVEASIDE_RESET_HANDLE(name) name = -1;
#define FIVEASIDE_RESET_TILES(name, count) Invalidate(name);
#define FIVEASIDE_RESET_COLOR(name) name = 0;
    FIVEASIDE_RESOURCES(FIVEASIDE_RESET_HANDLE, FIVEASIDE_RESET_TILES, FIVEASIDE_RESET_COLOR)
#undef FIVEASIDE_RESET_HANDLE
#undef FIVEASIDE_RESET_TILES
#undef FIVEASIDE_RESET_COLOR
    playerImagesLoaded = 0;
}

void LoadFieldImages() {
    skyImage = LoadImageToHandle("CG\\sora.bmp", 0);
    LoadImageTiles("CG\\gimen.bmp", 5, 5, 1, 32, 44, groundTiles, 0);
    // Only the goal's corner of its picture is used; the whole picture's
    // handle is not kept.
    goalImage = CreateSubImage(0, 0, 96, 64, LoadImageToHandle("CG\\goal_post.bmp", 0));
    LoadImageTiles("CG\\ball.bmp", 2, 2, 1, 10, 10, ballImages, 0);
}

void LoadPlayerImages() {
    if (playerImagesLoaded == 1) {
        return;
    }
    playerImagesLoaded = 1;
    LoadImageTiles("CG\\sen_syu.bmp", 24, 6, 4, 48, 28, playerImages, 0);
    LoadImageTiles("CG\\kao.bmp", 35, 35, 1, 20, 20, faceImages, 0);
    LoadImageTiles("CG\\keeper.bmp", 8, 4, 2, 48, 48, keeperImages, 0);
    LoadImageTiles("CG\\ase.bmp", 2, 2, 1, 20, 20, sweatImages, 0);
}
