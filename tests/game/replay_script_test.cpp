/*
 * Feeds short replay scripts to the parser as text and checks the frames they unroll to, the exact
 * error messages, and which random-number settings are accepted. ParseScript is used in two forms:
 * one fills a flat list of frames, the other a Script that keeps an endless loop's body apart from
 * the frames before it.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "tools/replay/replay.h"

namespace {

// Uses the flat form; error, when given, ends up empty on success and holds the parser's message
// otherwise.
std::vector<scripted::FrameInput> Parse(const std::string& text, std::string* error = nullptr) {
    std::istringstream in(text);
    std::vector<scripted::FrameInput> frames;
    std::string message;
    const bool ok = replay::ParseScript(in, frames, message);
    if (error != nullptr)
        *error = ok ? "" : message;
    return frames;
}

TEST(ReplayScript, RunsOfFramesLoopsAndComments) {
    const auto frames = Parse(
        "# a comment\n"
        "2 10        # Z for two frames\n"
        "loop 3\n"
        "  1 0x4 RET\n"
        "  loop 2\n"
        "    1 0 ESC\n"
        "  end\n"
        "end\n"
        "\n"
        "1 2004\n");
    // Two frames of Z, then three passes of one RET frame plus two ESC frames, then the last one:
    // 2 + 9 + 1 = 12. Index 5 therefore opens the second pass. Pad bits are hexadecimal with or
    // without 0x.
    ASSERT_EQ(frames.size(), 2u + 3u * 3u + 1u);
    EXPECT_EQ(frames[0].padBits, 0x10);
    EXPECT_EQ(frames[2].padBits, 0x4);
    EXPECT_TRUE(frames[2].returnKey);
    EXPECT_FALSE(frames[2].escapeKey);
    EXPECT_TRUE(frames[3].escapeKey);
    EXPECT_TRUE(frames[4].escapeKey);
    EXPECT_EQ(frames[5].padBits, 0x4);
    EXPECT_EQ(frames.back().padBits, 0x2004);
}

TEST(ReplayScript, BadLinesAreNamed) {
    const struct {
        const char* script;
        const char* error;
    } cases[] = {
        {"3\n", "line 1: expected <frame-count> <pad-bits-hex> [RET] [ESC]"},
        {"1 0\nx 0\n", "line 2: expected <frame-count> <pad-bits-hex> [RET] [ESC]"},
        {"1 zz\n", "line 1: expected <frame-count> <pad-bits-hex> [RET] [ESC]"},
        {"-1 0\n", "line 1: expected <frame-count> <pad-bits-hex> [RET] [ESC]"},
        {"1 0 SPACE\n", "line 1: unknown key 'SPACE' (RET or ESC)"},
        {"end\n", "line 1: end without loop"},
        {"1 0\nloop 2\n1 0\n", "line 2: loop without end"},
        {"loop\n", "line 1: loop needs a count (or *)"},
        {"loop 9223372036854775807\nend\n", ""},  // an empty body ends at once
        {"loop 9223372036854775807\n1 0\nend\n", "line 3: more than 10000000 frames"},
        {"loop *\nend\n", "line 2: 'loop *' needs at least one frame"},
        {"loop 2\nloop *\n1 0\nend\nend\n", "line 2: 'loop *' cannot stand inside another loop"},
        {"loop *\n1 0\nend\n", "'loop *' is not allowed here"},
        {"loop 100000\nloop 100000\n1 0\nend\nend\n", "line 5: more than 10000000 frames"},
    };
    for (const auto& c : cases) {
        std::string error;
        Parse(c.script, &error);
        EXPECT_EQ(error, c.error) << c.script;
    }
}

// The endless body is stored once, not repeated, and the two frames before it stay in frames.
TEST(ReplayScript, EndlessLoopClosesTheScript) {
    std::istringstream in("2 10\nloop *\n  1 4\n  1 0\nend\n");
    replay::Script script;
    std::string error;
    ASSERT_TRUE(replay::ParseScript(in, script, error)) << error;
    EXPECT_EQ(script.frames.size(), 2u);
    ASSERT_EQ(script.forever.size(), 2u);
    EXPECT_EQ(script.forever[0].padBits, 0x4);

    std::istringstream after("loop *\n1 0\nend\n1 0\n");
    EXPECT_FALSE(replay::ParseScript(after, script, error));
    EXPECT_EQ(error, "line 4: nothing can follow 'loop *': it runs to the end of the match");
}

// An empty forced list is accepted, but an empty entry between commas or a seed without a number
// is not.
TEST(ReplayScript, RngChoices) {
    std::string error;
    for (const char* good : {"seed:0", "seed:59", "forced:1,2,3", "forced:", "min", "max"}) {
        EXPECT_TRUE(replay::CheckRng(good, error)) << good;
    }
    for (const char* bad : {"seed:", "seed:x", "forced:1,,2", "forced:a", "random"}) {
        EXPECT_FALSE(replay::CheckRng(bad, error)) << bad;
    }
}

}  // namespace
