// One frame of a field player's action: its clock, pictures and end.
#pragma once

#include "records.h"

void AnimateFieldPlayer(PlayerRecord& player, int index);
