// What a field player does with the ball in one frame: pick-up, dribble,
// shot and pass, tackle, interception and block.
#pragma once

#include "records.h"

void ResolveBallContact(PlayerRecord& player, int index);
