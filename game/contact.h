// What a field player does with the ball in one frame: pick-up, dribble,
// shot and pass, tackle, interception and block.
#pragma once

#include "records.h"

void ResolveBallContact(PlayerRecord& player, int index);

// Where the ball lies at a player's foot: his right edge facing right, his
// left edge facing left.
float FootX(const PlayerRecord& player);

// Whether `player` stands just in front of `holder`, where a tackle can
// come from: up to 48 px ahead of a holder facing right, up to 30 px ahead
// of one facing left, edges excluded.
bool StandsInFrontOf(const PlayerRecord& holder, const PlayerRecord& player);
