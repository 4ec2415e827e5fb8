// Only one copy of the game runs: a second InitLibrary, in another process,
// fails with -1 until the first shuts down or dies.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "own_folder.h"
#include "platform/platform.h"
#include "platform/sdl/single_instance.h"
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

// Runs the helper with `how` ("try"), as the given user (-1: this one) in
// the given folder ("": this one); gives its exit code and what it said on
// stderr.
int RunHelperSaying(std::string* said, int uid = -1, const std::string& folder = "") {
    int err[2];
    if (pipe(err) != 0) {
        return -1;
    }
    pid_t pid = fork();
    if (pid == 0) {
        dup2(err[1], 2);
        close(err[0]);
        if (!folder.empty() && chdir(folder.c_str()) != 0) {
            _exit(126);
        }
        if (uid >= 0 && (setgid(static_cast<gid_t>(uid)) != 0 || setuid(static_cast<uid_t>(uid)) != 0)) {
            _exit(126);
        }
        execl(INSTANCE_HELPER, INSTANCE_HELPER, "try", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(err[1]);
    said->clear();
    char buf[512];
    ssize_t n;
    while ((n = read(err[0], buf, sizeof buf)) > 0) {
        said->append(buf, static_cast<size_t>(n));
    }
    close(err[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

size_t Count(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++n;
    }
    return n;
}

using SingleInstance = OwnFolderTest;

// The second copy says on the terminal that the game already runs, naming
// the game once.
TEST_F(SingleInstance, TheSecondCopySaysSoNamingTheGameOnce) {
    ASSERT_EQ(InitLibrary(), 0);
    std::string said;
    EXPECT_EQ(RunHelperSaying(&said), 1);
    EXPECT_EQ(said.rfind("FIVE-A-SIDE: already running (", 0), 0u) << said;
    EXPECT_EQ(Count(said, "FIVE-A-SIDE"), 1u) << said;
    EXPECT_NE(said.find("What to do: switch to the running game, or close it first."),
              std::string::npos)
        << said;
}

// A working folder the player cannot write in: the game runs without its
// log and says so on the terminal.
TEST_F(SingleInstance, AWorkingFolderThatCannotBeWrittenIsSaid) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "needs root, to run the game as another user";
    }
    testfiles::TempDir folder;
    ASSERT_EQ(chmod(folder.path().c_str(), 0755), 0);  // root's: others may only read it
    setenv("FIVEASIDE_LOCK_FILE", (folder.path() + "/lock").c_str(), 1);
    std::string said;
    EXPECT_EQ(RunHelperSaying(&said, 65534, folder.path()), 0) << said;
    EXPECT_NE(said.find("FIVE-A-SIDE: cannot write Log.txt in " + folder.path() +
                        " (Permission denied): the game runs without its log."),
              std::string::npos)
        << said;
    EXPECT_NE(access((folder.path() + "/Log.txt").c_str(), F_OK), 0);
    setenv("FIVEASIDE_LOCK_FILE", (dir_.path() + "/lock").c_str(), 1);
}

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
    EXPECT_EQ(all.str().rfind("FIVE-A-SIDE 1.01 starting", 0), 0u) << all.str();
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

// Another user can plant a link where the lock goes (the game would make a
// file where it points) or keep a lock file of their own locked: the game
// neither follows the link nor lets such a file stop it. It starts without
// a lock and says why.
TEST_F(SingleInstance, ALockFileThatIsALinkOrAnotherUsersIsNotUsed) {
    const std::string lock = dir_.path() + "/lock";
    const std::string target = dir_.path() + "/planted";
    ASSERT_EQ(symlink(target.c_str(), lock.c_str()), 0);
    std::string why;
    EXPECT_EQ(sdlplatform::AcquireInstanceLock(nullptr, &why), sdlplatform::InstanceLock::Unavailable);
    EXPECT_EQ(why, "it is a symbolic link");
    EXPECT_NE(access(target.c_str(), F_OK), 0) << "a file was made where the link points";
    ASSERT_EQ(InitLibrary(), 0);
    ShutDownLibrary();
    EXPECT_NE(Log().find("Cannot use the lock file " + lock + " (it is a symbolic link)"),
              std::string::npos)
        << Log();
    ASSERT_EQ(unlink(lock.c_str()), 0);

    ASSERT_EQ(mkfifo(lock.c_str(), 0600), 0);
    EXPECT_EQ(sdlplatform::AcquireInstanceLock(nullptr, &why), sdlplatform::InstanceLock::Unavailable);
    EXPECT_EQ(why, "it is not a plain file");
    ASSERT_EQ(unlink(lock.c_str()), 0);

    if (geteuid() != 0) {
        GTEST_SKIP() << "only root can give a file to another user";
    }
    dir_.Write("lock", {});
    ASSERT_EQ(chown(lock.c_str(), 65534, 65534), 0);
    ASSERT_EQ(chmod(lock.c_str(), 0666), 0);
    // The other user holds it locked.
    int held = open(lock.c_str(), O_RDWR);
    ASSERT_GE(held, 0);
    ASSERT_EQ(flock(held, LOCK_EX | LOCK_NB), 0);
    EXPECT_EQ(sdlplatform::AcquireInstanceLock(nullptr, &why), sdlplatform::InstanceLock::Unavailable);
    EXPECT_EQ(why, "another user owns it");
    EXPECT_EQ(RunHelper(), 0) << "the game starts all the same";
    close(held);
}

// The lock lives in the user's own runtime folder where there is one, and
// only if that folder is private; else in /tmp, by the user's number.
TEST_F(SingleInstance, TheLockIsInThePrivateRuntimeFolder) {
    unsetenv("FIVEASIDE_LOCK_FILE");
    const char* oldRuntime = std::getenv("XDG_RUNTIME_DIR");
    const std::string saved = oldRuntime != nullptr ? oldRuntime : "";
    const std::string fallback = "/tmp/fiveaside-" + std::to_string(getuid()) + ".lock";
    ASSERT_EQ(chmod(dir_.path().c_str(), 0700), 0);
    setenv("XDG_RUNTIME_DIR", dir_.path().c_str(), 1);
    EXPECT_EQ(sdlplatform::LockPath(), dir_.path() + "/fiveaside.lock");
    ASSERT_EQ(sdlplatform::AcquireInstanceLock(nullptr), sdlplatform::InstanceLock::Held);
    EXPECT_EQ(RunHelper(), 1) << "a second copy finds the same lock";
    sdlplatform::ReleaseInstanceLock();
    std::remove((dir_.path() + "/fiveaside.lock").c_str());

    ASSERT_EQ(chmod(dir_.path().c_str(), 0777), 0);  // anyone may write in it
    EXPECT_EQ(sdlplatform::LockPath(), fallback);
    ASSERT_EQ(chmod(dir_.path().c_str(), 0700), 0);
    setenv("XDG_RUNTIME_DIR", (dir_.path() + "/none").c_str(), 1);
    EXPECT_EQ(sdlplatform::LockPath(), fallback);
    unsetenv("XDG_RUNTIME_DIR");
    EXPECT_EQ(sdlplatform::LockPath(), fallback);

    if (oldRuntime != nullptr) {
        setenv("XDG_RUNTIME_DIR", saved.c_str(), 1);
    }
    setenv("FIVEASIDE_LOCK_FILE", (dir_.path() + "/lock").c_str(), 1);
}

}  // namespace
