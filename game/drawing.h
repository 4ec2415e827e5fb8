// The sky, the ground and the figures on it.
#pragma once

#include "records.h"

// Sky and ground; the ground also takes this frame's scroll here.
void DrawField();
void DrawFieldPlayer(const PlayerRecord& player);
void DrawKeeper(const PlayerRecord& keeper);
