// The ball and its play states.
#pragma once

// Kick release, goals, the flights and the ball's movement.
void UpdateBall();
