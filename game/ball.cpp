#include "ball.h"

// The ball does not move yet: it waits on the centre spot.
void UpdateBall() {}
