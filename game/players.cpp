#include "players.h"

void UpdatePlayers() {}
void ReadPlayerInput() {}
