#include "players.h"

// The figures do not move yet: they hold their kick-off places.
void UpdatePlayers() {}
