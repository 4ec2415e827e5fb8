// FIVE-A-SIDE: a side-view football match against the computer.
#include "game/game.h"

int main() {
    return RunGame();
}
