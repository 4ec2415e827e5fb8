// One copy of the game at a time: an flock() on a lock file, which the
// system lets go when the process ends in any way.
//
// The lock file is $FIVEASIDE_LOCK_FILE when set (tests give each run its
// own), else $XDG_RUNTIME_DIR/fiveaside.lock when that folder is the user's
// own (owned by the user, writable by no one else), else
// /tmp/fiveaside-<uid>.lock. It is opened without following a symbolic link
// and used only when it is a plain file the user owns; otherwise the game
// starts without a lock (and says so).
#pragma once

#include <string>

namespace sdlplatform {

enum class InstanceLock {
    Held,            // this process holds it now
    AlreadyRunning,  // another process holds it
    Unavailable,     // no lock file could be made: go on without one
};

// The lock file's name, as above.
std::string LockPath();
// Takes the lock; `lockPath` gets its name, `why` the reason when it is
// Unavailable.
InstanceLock AcquireInstanceLock(std::string* lockPath, std::string* why = nullptr);
void ReleaseInstanceLock();

}  // namespace sdlplatform
