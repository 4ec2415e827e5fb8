// A fresh game on the scripted platform for each test.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/kickoff.h"
#include "game/resources.h"
#include "game/state.h"
#include "platform/scripted/scripted.h"
#include "tools/replay/replay.h"

class GameTest : public ::testing::Test {
protected:
    void SetUp() override {
        replay::ResetProgram();
        colorWhite = MakeColorValue(255, 255, 255);
        colorBlack = MakeColorValue(1, 1, 1);
        colorBlue = MakeColorValue(50, 50, 200);
        colorRed = MakeColorValue(200, 40, 40);
    }

    // The kick-off layout of a match at level `lvl` (three computer field
    // players at the two easiest), as a match frame's kick-off leaves it.
    static void KickOffAt(int lvl) {
        level = lvl;
        missingPlayers = lvl <= 1 ? 1 : 0;
        ResetBallAndPitch();
        SetUpKickOff();
        keeperTouches[0] = 0;
        keeperTouches[1] = 0;
    }

    // Gives every picture array distinct made-up handles (base + tile), so
    // that a recorded draw names the tile it drew.
    static void FakeHandles() {
        skyImage = 900;
        goalImage = 901;
        titleImage = 902;
        for (int i = 0; i < kGroundTileCount; ++i) groundTiles[i] = 100 + i;
        for (int i = 0; i < kBallTileCount; ++i) ballImages[i] = 200 + i;
        for (int i = 0; i < kDigitTileCount; ++i) digitImages[i] = 300 + i;
        for (int i = 0; i < kPlayerTileCount; ++i) playerImages[i] = 400 + i;
        for (int i = 0; i < kFaceTileCount; ++i) faceImages[i] = 500 + i;
        for (int i = 0; i < kKeeperTileCount; ++i) keeperImages[i] = 600 + i;
        for (int i = 0; i < kSweatTileCount; ++i) sweatImages[i] = 700 + i;
        goalSound = 1;
        winSound = 2;
        loseSound = 3;
        kickOffSound = 4;
    }

    // The texts drawn since the last ClearCalls, in order.
    static std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        for (const scripted::Call& call : scripted::Calls()) {
            if (call.name.rfind("DrawText", 0) == 0 || call.name == "DrawFormattedText") {
                texts.push_back(call.text);
            }
        }
        return texts;
    }

    static bool Drew(const std::string& text) {
        for (const std::string& t : Texts()) {
            if (t == text)
                return true;
        }
        return false;
    }

    // The sounds played since the last ClearCalls, by handle.
    static std::vector<long long> Sounds() {
        std::vector<long long> sounds;
        for (const scripted::Call& call : scripted::CallsNamed("PlaySoundHandle")) {
            sounds.push_back(call.args.at(0));
        }
        return sounds;
    }
};
