#include "platform/core/paths.h"

#include <unistd.h>

#include <algorithm>
#include <climits>

namespace core {
namespace {

bool Exists(const std::string& path) {
    return access(path.c_str(), F_OK) == 0;
}

}  // namespace

const std::string& ExecutableDir() {
    static const std::string dir = [] {
        char buf[PATH_MAX];
        ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
        if (n <= 0) {
            return std::string();
        }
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

}  // namespace core
