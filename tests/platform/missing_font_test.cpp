// Without a usable font the game still runs: texts draw nothing, the run
// log says what to install. Run with FIVEASIDE_FONT pointing nowhere.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/run_log.h"
#include "platform/platform.h"
#include "platform/scripted/scripted.h"

namespace {

TEST(MissingFont, TextsDrawNothingAndTheLogSaysWhatToInstall) {
    std::vector<std::string> lines;
    core::SetLogObserver([&](const std::string& line) { lines.push_back(line); });
    scripted::Reset();
    EXPECT_EQ(DrawTextDefaultFont(0, 0, "GOAL", 0xffff, 0xf800), -1);
    EXPECT_EQ(CreateFontToHandle(nullptr, 50, 3, -1, -1, -1, 0, 0, 0), -1);
    EXPECT_EQ(DrawTextWithFont(0, 0, "GOAL", 0xffff, 1, 0, 0), -1);
    EXPECT_EQ(DrawFormattedText(0, 0, 0xffff, "%d", 5), -1);
    EXPECT_EQ(scripted::BackBufferDigest(), [] {
        scripted::Reset();
        return scripted::BackBufferDigest();
    }());
    DrawRectangle(0, 0, 4, 4, 0xffff, 1);
    EXPECT_EQ(scripted::PixelAt(3, 3), 0xffff);
    core::SetLogObserver(nullptr);
    bool said = false;
    for (const std::string& l : lines) {
        said = said || l.find("fonts-vlgothic") != std::string::npos;
    }
    EXPECT_TRUE(said);
}

}  // namespace
