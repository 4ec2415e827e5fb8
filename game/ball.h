// The ball and its play states.
#pragma once

// Kick release, goals, the one-frame goalkeeper states, the flights, the
// rolling picture, the ball's movement and its landing.
void UpdateBall();
// The velocity of a shot leaving the holder's foot (2 px along, rising
// slowly) in the direction of `kickDir`.
void LaunchShot();
// The same for a pass along the ground.
void LaunchPass();
