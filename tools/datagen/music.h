#pragma once

#include <cstdint>
#include <vector>

namespace datagen {

// The bytes of s_music.mid.
std::vector<std::uint8_t> composeMusic();

}  // namespace datagen
