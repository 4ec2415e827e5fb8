// The goalkeepers: saves, catches, punches and clearances.
#pragma once

#include "records.h"

// The goalkeeper's decision of this frame; `side` is 0 for the left
// goalkeeper (record 8) and 1 for the right one (record 9).
void UpdateKeeper(PlayerRecord& keeper, int side);
// One frame of the goalkeeper's action.
void AnimateKeeper(PlayerRecord& keeper);
