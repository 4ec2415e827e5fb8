#include "drawing.h"

#include "platform/platform.h"
#include "resources.h"
#include "state.h"
#include "tables.h"

namespace {

constexpr int kGroundTop = 196;
constexpr float kColumnWidth = 32.0f;

// A figure facing left is drawn mirrored as a whole, within the same
// rectangles. Positions are worked out in floats and then truncated.
void DrawPiece(float x, float y, int handle, bool mirrored) {
    if (mirrored) {
        DrawImageMirrored(static_cast<int>(x), static_cast<int>(y), handle, 1);
    } else {
        DrawImageAt(static_cast<int>(x), static_cast<int>(y), handle, 1);
    }
}

}  // namespace

void DrawField() {
    DrawImageAt(0, 0, skyImage, 0);
    if (paused == 0 && freeze != Freeze::All) {
        groundOffset += scrollDelta;
    }
    // All 50 columns, on screen or not; the platform clips them.
    for (int i = 0; i < kGroundColumns; ++i) {
        const float x = kColumnWidth * static_cast<float>(i) + groundOffset;
        DrawImageAt(static_cast<int>(x), kGroundTop,
                    TileAt(groundTiles, kGroundTileCount, kGroundMap[i]), 0);
    }
}

void DrawFieldPlayer(const PlayerRecord& player) {
    const bool left = player.facing == 1;
    // The face sits above the body, lifted a pixel more in the kick pose.
    const float faceX = player.x + (left ? 17.0f : 11.0f);
    const float faceY = player.y - static_cast<float>(player.faceLift + 18);
    DrawPiece(faceX, faceY, TileAt(faceImages, kFaceTileCount, player.face), left);
    DrawPiece(player.x, player.y,
              TileAt(playerImages, kPlayerTileCount, player.frameBase + player.frame), left);
    if (player.action == PlayerAction::Dazed) {
        DrawPiece(player.x + static_cast<float>(player.iconOffsetX), player.y - 18.0f,
                  TileAt(sweatImages, kSweatTileCount, player.iconFrame), left);
    }
}

void DrawKeeper(const PlayerRecord& keeper) {
    const bool left = keeper.facing == 1;
    // The face lies inside the body's square, under the body.
    const float faceX = keeper.x + (left ? 15.0f : 13.0f);
    DrawPiece(faceX, keeper.y + 1.0f, TileAt(faceImages, kFaceTileCount, keeper.face), left);
    DrawPiece(keeper.x, keeper.y,
              TileAt(keeperImages, kKeeperTileCount, keeper.frameBase + keeper.frame), left);
    if (keeper.action == KeeperAction::Beaten) {
        DrawPiece(keeper.x + static_cast<float>(keeper.iconOffsetX), keeper.y,
                  TileAt(sweatImages, kSweatTileCount, keeper.iconFrame), left);
    }
}
