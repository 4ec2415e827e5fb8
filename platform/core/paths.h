// Where the game's files are found.
#pragma once

#include <string>

namespace core {

// The game names its files with "\" between folders ("CG\\sora.bmp").
// Returns the name with "/" separators, relative to the working directory
// when the file is there, else inside the running program's folder when it
// is there, else the working-directory name (so messages name the file).
std::string ResolvePath(const char* name);

// The folder of the running program (from /proc/self/exe), "" if unknown.
const std::string& ExecutableDir();

}  // namespace core
