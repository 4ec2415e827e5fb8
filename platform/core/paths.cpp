/*
 * Turns the game's file names into paths that can be opened, and words the message for a file that
 * is not there. ResolvePath tries the working directory and then the program's folder; DataMissing
 * and SayDataMissing build on it, so they speak of the same places. Two flags shape the message:
 * whether the terminal is used, and whether a missing file was already reported.
 */
#include "platform/core/paths.h"

#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdio>

#include "platform/core/run_log.h"

namespace core {
namespace {

bool Exists(const std::string& path) {
    // Asks only whether the path exists: a file without read permission still counts as present.
    return access(path.c_str(), F_OK) == 0;
}

}  // namespace

const std::string& ExecutableDir() {
    // Worked out on the first call and kept, so the returned reference stays valid.
    static const std::string dir = [] {
        char buf[PATH_MAX];
        ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
        if (n <= 0) {
            return std::string();
        }
        // readlink adds no terminating zero, so the length it returned bounds the string.
        std::string exe(buf, static_cast<size_t>(n));
        size_t slash = exe.rfind('/');
        return slash == std::string::npos ? std::string() : exe.substr(0, slash);
    }();
    return dir;
}

std::string ResolvePath(const char* name) {
    if (name == nullptr) {
        return std::string();
    }
    std::string relative(name);
    std::replace(relative.begin(), relative.end(), '\\', '/');
    // Empty and absolute names are returned without a search.
    if (relative.empty() || relative[0] == '/' || Exists(relative)) {
        return relative;
    }
    const std::string& dir = ExecutableDir();
    if (!dir.empty()) {
        std::string beside = dir + "/" + relative;
        if (Exists(beside)) {
            return beside;
        }
    }
    return relative;
}

namespace {

bool g_terminal = false;
bool g_said = false;

std::string WorkingDir() {
    char dir[PATH_MAX];
    return getcwd(dir, sizeof dir) != nullptr ? std::string(dir) : std::string(".");
}

}  // namespace

bool DataMissing(const char* name) {
    if (name == nullptr || *name == '\0') {
        return false;
    }
    // The second look is needed because ResolvePath returns a name even when it found nothing.
    return !Exists(ResolvePath(name));
}

void SayDataMissing(const char* name) {
    const std::string relative = ResolvePath(name);
    const std::string here = WorkingDir();
    const std::string& beside = ExecutableDir();
    const std::string where =
        beside.empty() || beside == here
            ? "is not in " + here + " (the working folder)"
            : "is neither in " + here + " (the working folder) nor in " + beside +
                  " (the program's folder)";
    const char* whatToDo =
        "What to do: start the game from the folder that holds CG, Sound and s_music.mid, or "
        "build it again so that they are copied beside it.";
    // The advice goes with the first report only; later ones still name their file.
    Log("The game's data is missing: '%s' (%s) %s.%s%s", name, relative.c_str(), where.c_str(),
        g_said ? "" : " ", g_said ? "" : whatToDo);
    if (g_terminal && !g_said) {
        std::fprintf(stderr, "FIVE-A-SIDE: the game's data is missing: %s %s (see Log.txt). %s\n",
                     relative.c_str(), where.c_str(), whatToDo);
    }
    // Set even when the terminal is off, since it also governs the advice in the log.
    g_said = true;
}

void TellMissingDataOnTerminal(bool on) {
    g_terminal = on;
}

void ResetDataMissing() {
    g_said = false;
}

}  // namespace core
