// Everything platform_core holds for the game, released at once.
#pragma once

namespace core {

// Forgets every image and font handle and the cached texts; old handles
// draw nothing afterwards. The back buffer is kept.
void ReleaseAll();

}  // namespace core
