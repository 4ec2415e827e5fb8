#include "resources.h"

#include <algorithm>

#include "platform/platform.h"

int skyImage = -1;
int groundTiles[kGroundTileCount];
int goalImage = -1;
int ballImages[kBallTileCount];
int digitImages[kDigitTileCount];
int titleImage = -1;
int playerImages[kPlayerTileCount];
int faceImages[kFaceTileCount];
int keeperImages[kKeeperTileCount];
int sweatImages[kSweatTileCount];

int bannerFont = -1;

unsigned int colorWhite = 0;
unsigned int colorBlack = 0;
unsigned int colorBlue = 0;
unsigned int colorRed = 0;

int goalSound = -1;
int winSound = -1;
int loseSound = -1;
int kickOffSound = -1;

namespace {

bool playerImagesLoaded = false;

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
    skyImage = -1;
    goalImage = -1;
    titleImage = -1;
    bannerFont = -1;
    Invalidate(groundTiles);
    Invalidate(ballImages);
    Invalidate(digitImages);
    Invalidate(playerImages);
    Invalidate(faceImages);
    Invalidate(keeperImages);
    Invalidate(sweatImages);
    colorWhite = colorBlack = colorBlue = colorRed = 0;
    goalSound = winSound = loseSound = kickOffSound = -1;
    playerImagesLoaded = false;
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
    if (playerImagesLoaded) {
        return;
    }
    playerImagesLoaded = true;
    LoadImageTiles("CG\\sen_syu.bmp", 24, 6, 4, 48, 28, playerImages, 0);
    LoadImageTiles("CG\\kao.bmp", 35, 35, 1, 20, 20, faceImages, 0);
    LoadImageTiles("CG\\keeper.bmp", 8, 4, 2, 48, 48, keeperImages, 0);
    LoadImageTiles("CG\\ase.bmp", 2, 2, 1, 20, 20, sweatImages, 0);
}
