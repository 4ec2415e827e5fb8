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

// Whether a game file `name` (as the game names it) is in neither place
// ResolvePath looks.
bool DataMissing(const char* name);

// Says that a game file is missing: the first time in a run also on the
// terminal (where the platform has one, see TellMissingDataOnTerminal), with
// the folders that were searched and what to do; the run log gets the
// same line.
void SayDataMissing(const char* name);
// On for the real platform; off by default (the tests run by the hundred).
void TellMissingDataOnTerminal(bool on);
// A new run: the next missing file is said again.
void ResetDataMissing();

}  // namespace core
