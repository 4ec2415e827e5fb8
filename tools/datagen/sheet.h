#pragma once

#include <string>

namespace datagen {

// Reads the pictures under dataDir and writes PNG contact sheets and mock
// game screens into outDir. Returns a process exit code.
int writeContactSheet(const std::string& dataDir, const std::string& outDir);

}  // namespace datagen
