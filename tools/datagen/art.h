// Every picture the game loads, each drawn from scratch.
#pragma once

#include "image.h"

namespace datagen {

// Sizes of the pictures and of their tiles, as the game cuts them.
constexpr int kScreenW = 320, kScreenH = 240;
constexpr int kGroundY = 196;
constexpr int kGroundTileW = 32, kGroundTileH = 44, kGroundTiles = 5;
constexpr int kBodyW = 48, kBodyH = 28, kBodyCols = 6, kBodyRows = 4;
constexpr int kFaceSize = 20, kFaces = 35;
constexpr int kKeeperSize = 48, kKeeperCols = 4;
constexpr int kDigitSize = 16;
constexpr int kBallSize = 10;
constexpr int kSweatSize = 20;
constexpr int kGoalW = 96, kGoalH = 64;

// Where a face sits on a body tile (facing right).
constexpr int kFaceOnBodyX = 11, kFaceOnBodyY = -18;
constexpr int kFaceOnKeeperX = 13, kFaceOnKeeperY = 1;

Image drawSky();        // CG/sora.bmp
Image drawGround();     // CG/gimen.bmp
Image drawGoal();       // CG/goal_post.bmp
Image drawBall();       // CG/ball.bmp
Image drawDigits();     // CG/kazu.bmp
Image drawTitle();      // CG/title.bmp
Image drawPlayers();    // CG/sen_syu.bmp
Image drawFaces();      // CG/kao.bmp
Image drawKeepers();    // CG/keeper.bmp
Image drawSweat();      // CG/ase.bmp

// Shared by the match background and the title: sky, stand and crowd.
void drawStadium(Image& img, int standTop, int boardsTop, std::uint32_t seed);

}  // namespace datagen
