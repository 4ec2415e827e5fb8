// The match: its start and one match frame.
#pragma once

// Once per match, as the title hands over: music, team sizes, player
// pictures, score and clock.
void StartMatch();
// One match frame: kick-off when due, the pause key, the play, and the
// whole picture.
void UpdateMatch();
