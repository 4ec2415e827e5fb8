// The committed data/ is the generator's output: running it again into an
// empty directory must give the same files, byte for byte.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Binary mode keeps every byte as it is on disk. A path that cannot be opened gives an empty
// vector, so a generated file with content but no committed copy compares unequal.
std::vector<char> bytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(Regenerate, GeneratorRebuildsTheCommittedDataByteForByte) {
#ifndef FIVEASIDE_DATAGEN
    GTEST_SKIP() << "the generator is not part of this build";
#else
    // The process id keeps parallel runs apart. Clearing the directory first matters because a
    // leftover file would be compared and counted as if it were new.
    fs::path tmp = fs::temp_directory_path() / ("fiveaside-datagen-" + std::to_string(getpid()));
    fs::remove_all(tmp);
    // Both paths are quoted so that a space in either one does not split the shell's arguments.
    std::string cmd = std::string("\"") + FIVEASIDE_DATAGEN + "\" \"" + tmp.string() + "\"";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;

    const fs::path data = FIVEASIDE_DATA_DIR;
    const std::vector<std::string> expected = {
        "CG/sora.bmp",    "CG/gimen.bmp",       "CG/goal_post.bmp",  "CG/ball.bmp",
        "CG/kazu.bmp",    "CG/title.bmp",       "CG/sen_syu.bmp",    "CG/kao.bmp",
        "CG/keeper.bmp",  "CG/ase.bmp",         "Sound/GOAL_VOICE.wav", "Sound/YOU_WIN.wav",
        "Sound/YOU_LOSE.wav", "Sound/KICK_OFF.wav", "s_music.mid"};
    std::size_t generated = 0;
    // Walks what was generated, so a file outside the expected list is compared too.
    for (const auto& e : fs::recursive_directory_iterator(tmp)) {
        if (!e.is_regular_file()) continue;
        ++generated;
        std::string rel = fs::relative(e.path(), tmp).generic_string();
        EXPECT_TRUE(bytes(e.path()) == bytes(data / rel))
            << rel << " differs from the committed copy: run tools/datagen/regenerate.sh";
    }
    // The count catches extra files and the loop below catches absent ones; neither check alone
    // proves that the two sets are equal.
    EXPECT_EQ(generated, expected.size());
    for (const auto& rel : expected) EXPECT_TRUE(fs::exists(tmp / rel)) << rel << " was not generated";
    fs::remove_all(tmp);
#endif
}

}  // namespace
