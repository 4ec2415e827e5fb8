// Fixed data of the game.
#pragma once

#include <cstdint>

// The title screen indexes kLevelNames with `cursor` unchecked, and its key handling keeps that
// within 0 to 7.
constexpr int kLevelCount = 8;
constexpr int kGroundColumns = 50;

extern const char* const kLevelNames[kLevelCount];
extern const int32_t kStartX[8];
extern const int32_t kFormationOffset[8];
extern const int32_t kFaceIndex[8];
extern const int32_t kLevelModifier[kLevelCount];
extern const int32_t kGroundMap[kGroundColumns];
