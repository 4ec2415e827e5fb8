// One copy of the game at a time: an flock() on a lock file, which the
// system lets go when the process ends in any way.
//
// The lock file is $FIVEASIDE_LOCK_FILE when set (tests give each run its
// own), else $XDG_RUNTIME_DIR/fiveaside.lock, else /tmp/fiveaside-<uid>.lock.
#pragma once

#include <string>

namespace sdlplatform {

enum class InstanceLock {
    Held,            // this process holds it now
    AlreadyRunning,  // another process holds it
    Unavailable,     // no lock file could be made: go on without one
};

InstanceLock AcquireInstanceLock(std::string* lockPath);
void ReleaseInstanceLock();

}  // namespace sdlplatform
