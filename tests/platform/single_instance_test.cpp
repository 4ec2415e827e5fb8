// Only one copy of the game runs: a second InitLibrary, in another process,
// fails with -1 until the first shuts down or dies.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "own_folder.h"
#include "platform/platform.h"
#include "test_files.h"

namespace {

// Runs the helper and returns its exit code.
int RunHelper() {
    pid_t pid = fork();
    if (pid == 0) {
        execl(INSTANCE_HELPER, INSTANCE_HELPER, "try", static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

using SingleInstance = OwnFolderTest;

TEST_F(SingleInstance, SecondCopyFailsUntilTheFirstShutsDown) {
    ASSERT_EQ(RunHelper(), 0) << "alone, a copy starts";
    ASSERT_EQ(InitLibrary(), 0);
    EXPECT_EQ(RunHelper(), 1);
    std::ifstream log(dir_.path() + "/Log.txt");
    std::stringstream text;
    text << log.rdbuf();
    EXPECT_NE(text.str().find("already running"), std::string::npos) << text.str();
    ShutDownLibrary();
    // The running copy's log was kept, and so was what the second added.
    std::ifstream after(dir_.path() + "/Log.txt");
    std::stringstream all;
    all << after.rdbuf();
    EXPECT_EQ(all.str().rfind("FIVE-A-SIDE starting", 0), 0u) << all.str();
    EXPECT_NE(all.str().find("Video: "), std::string::npos) << all.str();
    EXPECT_NE(all.str().find("already running"), std::string::npos) << all.str();
    EXPECT_NE(all.str().find("FIVE-A-SIDE ended"), std::string::npos) << all.str();
    EXPECT_EQ(RunHelper(), 0);
}

TEST_F(SingleInstance, LockGoesWithAKilledCopy) {
    int out[2];
    ASSERT_EQ(pipe(out), 0);
    pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], 1);
        close(out[0]);
        execl(INSTANCE_HELPER, INSTANCE_HELPER, "hold", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);
    char ready[6] = {};
    ASSERT_EQ(read(out[0], ready, 5), 5);
    EXPECT_STREQ(ready, "ready");
    close(out[0]);

    EXPECT_EQ(InitLibrary(), -1);
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_EQ(InitLibrary(), 0);
}

}  // namespace
