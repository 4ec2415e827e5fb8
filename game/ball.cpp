#include "ball.h"

void UpdateBall() {}
void LaunchShot() {}
void LaunchPass() {}
