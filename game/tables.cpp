#include "tables.h"

const char* const kLevelNames[kLevelCount] = {
    "TRAINING01", "TRAINING02", "TRAINING03", "EASY", "NORMAL", "HARD", "HARDEST", "SUPER",
};

// Kick-off x of field players 0-7.
const int32_t kStartX[8] = {100, 0, -100, -200, 200, 300, 400, 500};

// Home spots: the human players' lie this far right of the left
// goalkeeper, the computer's (entries 6 and 7) this far left of the right
// goalkeeper. Entries 4 and 5 are never read.
const int32_t kFormationOffset[8] = {480, 380, 280, 180, 0, 0, 250, 150};

const int32_t kFaceIndex[8] = {0, 6, 12, 30, 2, 14, 20, 26};

// Added to the computer players' power and skill at each level.
const int32_t kLevelModifier[kLevelCount] = {-200, -100, -20, 0, 10, 16, 20, 30};

// Ground tile of each 32-pixel column: the halfway line and centre mark
// at 24 and 25, a penalty-area mark at 11 and 38.
const int32_t kGroundMap[kGroundColumns] = {
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1,
    2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
};
