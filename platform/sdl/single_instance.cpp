#include "platform/sdl/single_instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace sdlplatform {
namespace {

int g_fd = -1;

std::string LockPath() {
    if (const char* forced = std::getenv("FIVEASIDE_LOCK_FILE"); forced != nullptr && *forced) {
        return forced;
    }
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime != nullptr && *runtime) {
        struct stat st {};
        if (stat(runtime, &st) == 0 && S_ISDIR(st.st_mode)) {
            return std::string(runtime) + "/fiveaside.lock";
        }
    }
    return "/tmp/fiveaside-" + std::to_string(getuid()) + ".lock";
}

}  // namespace

InstanceLock AcquireInstanceLock(std::string* lockPath) {
    std::string path = LockPath();
    if (lockPath != nullptr) {
        *lockPath = path;
    }
    if (g_fd >= 0) {
        return InstanceLock::Held;
    }
    int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        return InstanceLock::Unavailable;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        bool busy = errno == EWOULDBLOCK;
        close(fd);
        return busy ? InstanceLock::AlreadyRunning : InstanceLock::Unavailable;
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
