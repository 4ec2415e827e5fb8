#include "platform/core/run_log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <utility>

namespace core {
namespace {

// Lines come from the game's thread and from the mixer's (the synthesiser).
std::recursive_mutex g_lock;
FILE* g_file = nullptr;
std::function<void(const std::string&)> g_observer;

}  // namespace

bool LogToFile(const char* path, bool append, std::string* why) {
    std::lock_guard<std::recursive_mutex> hold(g_lock);
    LogToNothing();
    // Never through a link: one planted in the working folder would make
    // the game overwrite whatever it points at. Not blocking on a FIFO
    // either; only a plain file is written.
    int fd = open(path, O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) {
        if (why != nullptr) {
            *why = errno == ELOOP ? "it is a symbolic link" : std::strerror(errno);
        }
        return false;
    }
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        if (why != nullptr) {
            *why = "it is not a plain file";
        }
        return false;
    }
    // Always appending: lines that another copy adds (to say it could not
    // start) are not overwritten.
    if ((!append && ftruncate(fd, 0) != 0) || fcntl(fd, F_SETFL, O_APPEND) != 0) {
        if (why != nullptr) {
            *why = std::strerror(errno);
        }
        close(fd);
        return false;
    }
    g_file = fdopen(fd, "a");
    if (g_file == nullptr) {
        close(fd);
        if (why != nullptr) {
            *why = "out of memory";
        }
        return false;
    }
    return true;
}

void LogToNothing() {
    std::lock_guard<std::recursive_mutex> hold(g_lock);
    if (g_file != nullptr) {
        std::fclose(g_file);
        g_file = nullptr;
    }
}

void SetLogObserver(std::function<void(const std::string&)> observer) {
    std::lock_guard<std::recursive_mutex> hold(g_lock);
    g_observer = std::move(observer);
}

void Log(const char* format, ...) {
    std::lock_guard<std::recursive_mutex> hold(g_lock);
    if (g_file == nullptr && !g_observer) {
        return;
    }
    char line[1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    if (g_file != nullptr) {
        std::fprintf(g_file, "%s\n", line);
        // Flushed at once so a crash still leaves the lines before it.
        std::fflush(g_file);
    }
    if (g_observer) {
        g_observer(line);
    }
}

}  // namespace core
