// The program's entry and its frame loop.
#pragma once

// Starts the platform full screen, loads the game's resources and runs one
// frame per pass until Escape is held or the window is closed.
// Returns 0, or -1 when the platform cannot start.
int RunGame();

// Start-up's loading: the pictures, font, colours and sounds, in order,
// and the back screen as the draw target.
void LoadResources();
