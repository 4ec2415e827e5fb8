// The ball's power and the one contest of skill against it.
#pragma once

#include <cstdint>

// The frame's gain or drain of the ball's power, and "P:%d" on screen.
void UpdatePowerGauge();

constexpr int kSkillWins = 1;
constexpr int kPowerWins = 2;
// A random duel of a defender's skill against the ball's power: 1 when
// the skill wins, 2 when the power wins.
int ContestRoll(int32_t skill);
