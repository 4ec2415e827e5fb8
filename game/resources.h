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

extern int skyImage;
extern int groundTiles[kGroundTileCount];
extern int goalImage;
extern int ballImages[kBallTileCount];
extern int digitImages[kDigitTileCount];
extern int titleImage;
extern int playerImages[kPlayerTileCount];
extern int faceImages[kFaceTileCount];
extern int keeperImages[kKeeperTileCount];
extern int sweatImages[kSweatTileCount];

extern int bannerFont;

extern unsigned int colorWhite;
extern unsigned int colorBlack;
extern unsigned int colorBlue;
extern unsigned int colorRed;

extern int goalSound;
extern int winSound;
extern int loseSound;
extern int kickOffSound;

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
