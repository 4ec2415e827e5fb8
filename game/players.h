// The field players and goalkeepers in a match frame.
#pragma once

// The human's and the computer's steering, the scroll, the ball contact
// and each figure's action, then the goalkeepers.
void UpdatePlayers();
