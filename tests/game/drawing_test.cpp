/*
 * Checks what the drawing functions for the pitch, the field players and the goalkeepers send to
 * the image calls, in which order and at which whole-pixel positions. SetUp gives the pictures
 * known handles, the function under test draws, and Draws turns the recorded calls into short
 * strings to compare. The recording grows until it is cleared, so tests that draw repeatedly empty
 * it before each further call.
 */
#include "game/drawing.h"

#include "fixture.h"
#include "game/kickoff.h"

namespace {

class DrawingTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        FakeHandles();
    }

    // Recorded draws as "Name x,y handle".
    static std::vector<std::string> Draws() {
        std::vector<std::string> draws;
        for (const scripted::Call& call : scripted::Calls()) {
            if (call.name == "DrawImageAt" || call.name == "DrawImageMirrored") {
                draws.push_back((call.name == "DrawImageAt" ? "at " : "mirrored ") +
                                std::to_string(call.args[0]) + "," + std::to_string(call.args[1]) +
                                " " + std::to_string(call.args[2]) + " t" +
                                std::to_string(call.args[3]));
            }
        }
        return draws;
    }
};

TEST_F(DrawingTest, FieldAtKickOffDrawsSkyThenAllFiftyColumnsInPlace) {
    ResetBallAndPitch();
    // With no scroll the ground stays at -640, and column n lies at -640 + 32 * n. Column 11 is
    // thus at -288 and has index 12 in the list, since the sky comes first.
    scrollDelta = 0.0f;
    DrawField();
    const auto draws = Draws();
    ASSERT_EQ(draws.size(), 51u);
    EXPECT_EQ(draws[0], "at 0,0 900 t0");
    EXPECT_EQ(draws[1], "at -640,196 100 t0");   // column 0
    EXPECT_EQ(draws[12], "at -288,196 103 t0");  // column 11: penalty mark
    EXPECT_EQ(draws[25], "at 128,196 101 t0");   // column 24: halfway line
    EXPECT_EQ(draws[26], "at 160,196 102 t0");   // column 25: centre mark
    EXPECT_EQ(draws[39], "at 576,196 103 t0");   // column 38
    EXPECT_EQ(draws[50], "at 928,196 100 t0");   // column 49 ends at 959
}

// Drawing the field also moves it: DrawField adds scrollDelta to groundOffset, here -640 - 2.5 =
// -642.5. Pausing or a freeze of 2 stops this, a freeze of 1 does not. The offset is set anew for
// each row because the change would otherwise add up.
TEST_F(DrawingTest, GroundTakesTheScrollUnlessPausedOrFrozen) {
    const struct {
        int isPaused;
        int freezeValue;
        float offsetAfter;
    } cases[] = {{0, 0, -642.5f}, {0, 1, -642.5f}, {1, 0, -640.0f}, {0, 2, -640.0f}};
    for (const auto& c : cases) {
        groundOffset = -640.0f;
        scrollDelta = -2.5f;
        paused = c.isPaused;
        freeze = c.freezeValue;
        scripted::ClearCalls();
        DrawField();
        EXPECT_EQ(groundOffset, c.offsetAfter) << c.isPaused << " " << c.freezeValue;
        // Truncated toward zero: -642.5 is drawn at -642.
        EXPECT_EQ(Draws()[1],
                  c.offsetAfter == -640.0f ? "at -640,196 100 t0" : "at -642,196 100 t0");
    }
}

// The face goes 11 right of the body and 18 above it, and is drawn first. Offsets are added before
// the fraction is cut off, which matters left of zero.
TEST_F(DrawingTest, FieldPlayerFacingRightFaceBodyAndTruncation) {
    PlayerRecord p = {};
    p.x = -5.5f;
    p.y = 168.0f;
    p.face = 6;
    p.frameBase = 0;
    p.frame = 3;
    DrawFieldPlayer(p);
    // -5.5 + 11 = 5.5 draws at 5, not at -5 + 11.
    EXPECT_EQ(Draws(), (std::vector<std::string>{"at 5,150 506 t1", "at -5,168 403 t1"}));
}

// Mirrored, the face sits 17 to the right instead of 11, so 200 gives 217. The lift of 1 raises
// only the face, from 150 to 149, and the body picture is frameBase plus frame, 12 + 6 = 18, on
// top of handle 400.
TEST_F(DrawingTest, FieldPlayerFacingLeftIsMirroredWithTheFaceMoved) {
    PlayerRecord p = {};
    p.x = 200.0f;
    p.y = 168.0f;
    p.facing = 1;
    p.face = 14;
    p.frameBase = 12;
    p.frame = 6;
    p.faceLift = 1;  // the kick pose
    DrawFieldPlayer(p);
    EXPECT_EQ(Draws(),
              (std::vector<std::string>{"mirrored 217,149 514 t1", "mirrored 200,168 418 t1"}));
}

TEST_F(DrawingTest, SweatIconOnlyWhileDazedAtTheIconOffset) {
    PlayerRecord p = {};
    p.x = 100.0f;
    p.y = 168.0f;
    p.facing = 1;
    p.iconOffsetX = 30;
    p.iconFrame = 1;
    for (int action :
         {PlayerAction::Idle, PlayerAction::Running, PlayerAction::Trapping, PlayerAction::Dazed}) {
        p.action = action;
        scripted::ClearCalls();
        DrawFieldPlayer(p);
        const auto draws = Draws();
        if (action == PlayerAction::Dazed) {
            // Stops here if the icon is absent, since the next line reads the third entry.
            ASSERT_EQ(draws.size(), 3u);
            EXPECT_EQ(draws[2], "mirrored 130,150 701 t1");  // not lifted with the face
        } else {
            EXPECT_EQ(draws.size(), 2u) << action;
        }
    }
}

TEST_F(DrawingTest, KeeperFaceLiesUnderTheBodyAndTheIconShowsWhenBeaten) {
    ResetBallAndPitch();
    SetUpKickOff();
    // A copy, so the changes below do not reach the shared record.
    PlayerRecord left = players[kLeftKeeper];
    left.x = 10.0f;
    DrawKeeper(left);
    EXPECT_EQ(Draws(), (std::vector<std::string>{"at 23,149 520 t1", "at 10,148 600 t1"}));

    PlayerRecord right = players[kRightKeeper];
    right.x = 250.7f;
    right.action = KeeperAction::Beaten;
    right.frame = 2;
    right.iconOffsetX = 30;
    scripted::ClearCalls();
    DrawKeeper(right);
    EXPECT_EQ(Draws(),
              (std::vector<std::string>{"mirrored 265,149 521 t1", "mirrored 250,148 606 t1",
                                        "mirrored 280,148 700 t1"}));
}

TEST_F(DrawingTest, PicturesNotYetLoadedDrawNothing) {
    // Undoes the handles given in SetUp, after which a picture handle reads -1 and a recorded call
    // must pass exactly that on.
    ResetResources();  // as before the first match
    PlayerRecord p = {};
    p.frame = 1;
    DrawFieldPlayer(p);
    for (const scripted::Call& call : scripted::Calls()) {
        EXPECT_EQ(call.args.at(2), -1) << call.name;
    }
}

}  // namespace
