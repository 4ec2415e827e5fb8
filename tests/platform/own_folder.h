// A test of the real platform in a folder of its own: Log.txt lands there,
// and the single-instance lock is the folder's, so such tests can run side
// by side.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/platform.h"
#include "test_files.h"

class OwnFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(getcwd(oldDir_, sizeof oldDir_), nullptr);
        ASSERT_EQ(chdir(dir_.path().c_str()), 0);
        setenv("FIVEASIDE_LOCK_FILE", (dir_.path() + "/lock").c_str(), 1);
    }
    void TearDown() override {
        ShutDownLibrary();
        EXPECT_EQ(chdir(oldDir_), 0);
    }
    std::string Log() const {
        std::ifstream in(dir_.path() + "/Log.txt");
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    testfiles::TempDir dir_;
    char oldDir_[4096];
};
