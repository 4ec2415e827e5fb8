#pragma once

#include <string>

namespace datagen {

// Writes Sound/GOAL_VOICE.wav, YOU_WIN.wav, YOU_LOSE.wav and KICK_OFF.wav
// under outDir, mixing the pre-rendered voices found in speechDir.
bool writeSounds(const std::string& outDir, const std::string& speechDir);

}  // namespace datagen
