#include "platform/core/run_log.h"

#include <cstdarg>
#include <cstdio>
#include <utility>

namespace core {
namespace {

FILE* g_file = nullptr;
std::function<void(const std::string&)> g_observer;

}  // namespace

void LogToFile(const char* path, bool append) {
    LogToNothing();
    if (!append) {
        if (FILE* empty = std::fopen(path, "w")) {
            std::fclose(empty);
        }
    }
    // Always appending: lines that another copy adds (to say it could not
    // start) are not overwritten.
    g_file = std::fopen(path, "a");
}

void LogToNothing() {
    if (g_file != nullptr) {
        std::fclose(g_file);
        g_file = nullptr;
    }
}

void SetLogObserver(std::function<void(const std::string&)> observer) {
    g_observer = std::move(observer);
}

void Log(const char* format, ...) {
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
