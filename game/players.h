// The field players and goalkeepers in a match frame.
#pragma once

// The controlled player, the steering of everyone else, the person's
// input, then each field player's scroll, clamp, ball contact, action and
// dodge, and last the two goalkeepers.
void UpdatePlayers();
// The person's keys for the controlled player: moves and kick requests.
void ReadPlayerInput();
