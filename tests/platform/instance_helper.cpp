// A second copy of the game for the single-instance test: starts the real
// platform and says how it went.
//   instance_helper try   exit 0 when InitLibrary succeeded, 1 when it failed
//   instance_helper hold  start, print "ready", then wait to be killed
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "platform/platform.h"

int main(int argc, char** argv) {
    bool hold = argc > 1 && std::strcmp(argv[1], "hold") == 0;
    if (InitLibrary() != 0) {
        return 1;
    }
    if (hold) {
        std::printf("ready\n");
        std::fflush(stdout);
        for (;;) {
            pause();
        }
    }
    ShutDownLibrary();
    return 0;
}
