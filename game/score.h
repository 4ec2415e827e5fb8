// The score digits, the match clock and the end of the match.
#pragma once

// Carries a units digit of 10 into the tens, decides the leader and draws
// the score.
void DrawScore();
// The time, the time-up decision, the result or sudden death, and the
// return to the title once the result has been shown long enough.
void DrawClockAndResult();
