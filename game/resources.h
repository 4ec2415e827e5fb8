// The game's pictures, sounds, font and colours. The platform owns them;
// the game keeps their handles. A handle of -1 draws or plays nothing.
#pragma once

#include <cstdint>

constexpr int kGroundTileCount = 5;
constexpr int kBallTileCount = 2;
constexpr int kDigitTileCount = 21;
constexpr int kPlayerTileCount = 24;
constexpr int kFaceTileCount = 35;
constexpr int kKeeperTileCount = 8;
constexpr int kSweatTileCount = 2;

// Every handle and colour the game keeps, listed once: the declarations,
// the reset, the replay dump and the state digest are made from it.
// HANDLE(name): one handle; TILES(name, count): an array of tile handles;
// COLOR(name): a colour value.
// clang-format off
#define FIVEASIDE_RESOURCES(HANDLE, TILES, COLOR)  \
    HANDLE(skyImage)                               \
    TILES(groundTiles, kGroundTileCount)           \
    HANDLE(goalImage)                              \
    TILES(ballImages, kBallTileCount)              \
    TILES(digitImages, kDigitTileCount)            \
    HANDLE(titleImage)                             \
    TILES(playerImages, kPlayerTileCount)          \
    TILES(faceImages, kFaceTileCount)              \
    TILES(keeperImages, kKeeperTileCount)          \
    TILES(sweatImages, kSweatTileCount)            \
    HANDLE(bannerFont)                             \
    COLOR(colorWhite)                              \
    COLOR(colorBlack)                              \
    COLOR(colorBlue)                               \
    COLOR(colorRed)                                \
    HANDLE(goalSound)                              \
    HANDLE(winSound)                               \
    HANDLE(loseSound)                              \
    HANDLE(kickOffSound)
// clang-format on

#define FIVEASIDE_DECLARE_HANDLE(name) extern int name;
#define FIVEASIDE_DECLARE_TILES(name, count) extern int name[count];
#define FIVEASIDE_DECLARE_COLOR(name) extern unsigned int name;
FIVEASIDE_RESOURCES(FIVEASIDE_DECLARE_HANDLE, FIVEASIDE_DECLARE_TILES, FIVEASIDE_DECLARE_COLOR)
#undef FIVEASIDE_DECLARE_HANDLE
#undef FIVEASIDE_DECLARE_TILES
#undef FIVEASIDE_DECLARE_COLOR

// 1 once the first match start has loaded the player pictures: they are
// kept for the rest of the run.
extern int playerImagesLoaded;

// The entry `index` of a handle array, or -1 when the index lies outside it.
int TileAt(const int* tiles, int count, int index);

// Sky, ground, goal and ball; once at start-up.
void LoadFieldImages();
// Field players, faces, goalkeepers and the sweat icon; at every match
// start. They are loaded by the first match start and kept for the rest of
// the run, so that nothing grows from match to match.
void LoadPlayerImages();
// Every handle back to -1 and every colour to 0, as at program start.
void ResetResources();
