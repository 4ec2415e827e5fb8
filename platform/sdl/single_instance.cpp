#include "platform/sdl/single_instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace sdlplatform {
namespace {

int g_fd = -1;

// The user's own runtime folder: a folder the user owns that no one else
// may write in.
bool PrivateFolder(const char* dir) {
    struct stat st {};
    return stat(dir, &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == getuid() &&
           (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

}  // namespace

std::string LockPath() {
    if (const char* forced = std::getenv("FIVEASIDE_LOCK_FILE"); forced != nullptr && *forced) {
        return forced;
    }
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR");
        runtime != nullptr && *runtime && PrivateFolder(runtime)) {
        return std::string(runtime) + "/fiveaside.lock";
    }
    return "/tmp/fiveaside-" + std::to_string(getuid()) + ".lock";
}

InstanceLock AcquireInstanceLock(std::string* lockPath, std::string* why) {
    std::string path = LockPath();
    if (lockPath != nullptr) {
        *lockPath = path;
    }
    if (g_fd >= 0) {
        return InstanceLock::Held;
    }
    auto unavailable = [why](const char* reason) {
        if (why != nullptr) {
            *why = reason;
        }
        return InstanceLock::Unavailable;
    };
    // Not through a link another user planted (the game would make a file
    // where it points), and not blocking on a FIFO.
    int fd = open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0) {
        return unavailable(errno == ELOOP ? "it is a symbolic link" : std::strerror(errno));
    }
    // Only the user's own plain file: one that another user made (and may
    // hold locked) must not keep the game from starting.
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        return unavailable("it is not a plain file");
    }
    if (st.st_uid != getuid()) {
        close(fd);
        return unavailable("another user owns it");
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        bool busy = errno == EWOULDBLOCK;
        const char* reason = std::strerror(errno);
        close(fd);
        return busy ? InstanceLock::AlreadyRunning : unavailable(reason);
    }
    g_fd = fd;
    return InstanceLock::Held;
}

void ReleaseInstanceLock() {
    if (g_fd >= 0) {
        flock(g_fd, LOCK_UN);
        close(g_fd);
        g_fd = -1;
    }
}

}  // namespace sdlplatform
