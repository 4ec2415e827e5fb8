// The pitch scrolling under the ball.
#pragma once

// This frame's scroll amount from the ball's place on the screen.
void UpdateScroll();
