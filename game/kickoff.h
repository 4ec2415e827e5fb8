// Putting ball, pitch and players into the kick-off layout.
#pragma once

// Ball at the centre spot, goals, halfway point and ground at their
// places, the ball free and play open.
void ResetBallAndPitch();
// The active field players and both goalkeepers to their kick-off spots
// with the level's power and skill; the ball's power and the freeze off.
void SetUpKickOff();
