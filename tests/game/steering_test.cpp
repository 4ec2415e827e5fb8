/*
 * Checks what one frame of steering does to a field player's record: his position, facing, request
 * and the latch and mode he carries to the next frame. The tests set up a kick-off, change the
 * shared globals and a few records, then call SteerFieldPlayer or one of the functions for mates
 * ahead and orders. A holder shoots, passes or dribbles on; the others get a defending or
 * attacking mode, a chase direction, and then orders by level and possession. A clamp between the
 * goalkeepers comes last, so a player who returns early is not clamped. Several results show up
 * one frame late, which is why some tests steer the same player repeatedly.
 */
#include "game/steering.h"

#include <cstring>
#include <string>

#include "fixture.h"
#include "game/kickoff.h"
#include "game/tables.h"

namespace {

// Levels from 3 up take the standard orders and levels 0 to 2 the training ones, so 3 is the
// lowest standard level.
constexpr int kEasy = 3;
constexpr int kSuper = 7;

class SteeringTest : public GameTest {
protected:
    // `index` holds the ball for his team.
    static void GiveBall(int index) {
        // The team is read from the record, so the players must be set up first. Holder and
        // possession are set together here; while a pass is in flight they differ, and tests of
        // that case set them by hand.
        ballHolder = index;
        holderTeam = players[index].team;
        possessionTeam = players[index].team;
        clockRunning = 1;
    }

    // Read at each call rather than stored, because tests move the goalkeepers and the lines move
    // with them.
    static float K8() { return players[kLeftKeeper].x; }
    static float K9() { return players[kRightKeeper].x; }
};

struct HolderCase {
    const char* what;
    int level;
    int32_t slot;
    float aheadOfKeeper;  // holder's x - K8.x
    int32_t power;
    int32_t mateAhead;
    int32_t action;
    int32_t request;  // MoveLeft: he dribbles on
};

// Slots 2 and 3 shoot closer than 98 px to the goalkeeper, slots 0 and 1 closer than 150; the line
// itself is already outside. Out there he passes if a mate is ahead and his power is below the
// level's threshold (200, 300, 380, then 400 from EASY up), and otherwise dribbles. At EASY, 399
// passes and 400 does not.
TEST_F(SteeringTest, HolderShootsPassesOrDribblesAtTheBorders) {
    const HolderCase cases[] = {
        {"slot 2 just inside the near line shoots", kEasy, 2, 97.0f, 500, 0, 0, Request::Strike},
        {"slot 2 on the near line dribbles", kEasy, 2, 98.0f, 500, 0, 0, Request::MoveLeft},
        {"slot 3 on the near line may pass", kEasy, 3, 98.0f, 0, 1, 0, Request::Pass},
        {"slot 0 on the near line shoots", kEasy, 0, 98.0f, 500, 0, 0, Request::Strike},
        {"slot 1 just inside the far line shoots", kEasy, 1, 149.0f, 500, 0, 0, Request::Strike},
        {"slot 1 on the far line dribbles", kEasy, 1, 150.0f, 500, 0, 0, Request::MoveLeft},
        {"slot 0 on the far line may pass", kEasy, 0, 150.0f, 0, 1, 0, Request::Pass},
        {"EASY 399 with a mate ahead passes", kEasy, 2, 300.0f, 399, 1, 0, Request::Pass},
        {"EASY 400 with a mate ahead dribbles", kEasy, 2, 300.0f, 400, 1, 0, Request::MoveLeft},
        {"no mate ahead dribbles at any power", kEasy, 2, 300.0f, 0, 0, 0, Request::MoveLeft},
        {"SUPER keeps the EASY threshold", kSuper, 2, 300.0f, 399, 1, 0, Request::Pass},
        {"SUPER 400 dribbles", kSuper, 2, 300.0f, 400, 1, 0, Request::MoveLeft},
        {"TRAINING01 199 passes", 0, 1, 300.0f, 199, 1, 0, Request::Pass},
        {"TRAINING01 200 dribbles", 0, 1, 300.0f, 200, 1, 0, Request::MoveLeft},
        {"TRAINING02 299 passes", 1, 1, 300.0f, 299, 1, 0, Request::Pass},
        {"TRAINING02 300 dribbles", 1, 1, 300.0f, 300, 1, 0, Request::MoveLeft},
        {"TRAINING03 379 passes", 2, 1, 300.0f, 379, 1, 0, Request::Pass},
        {"TRAINING03 380 dribbles", 2, 1, 300.0f, 380, 1, 0, Request::MoveLeft},
        // The wind-up of his own pass: busy, facing right, power at his
        // pass power; he is turned and moved all the same.
        {"winding up a pass he still dribbles", kEasy, 1, 300.0f, 500, 1, PlayerAction::Passing,
         Request::MoveLeft},
    };
    for (const HolderCase& c : cases) {
        SCOPED_TRACE(c.what);
        KickOffAt(c.level);
        players[kLeftKeeper].x = -350.0f;  // the lines follow the goalkeeper
        const int i = 5;
        PlayerRecord& p = players[i];
        GiveBall(i);
        p.slot = c.slot;
        p.x = K8() + c.aheadOfKeeper;
        // Facing right, so that the turn to the left in the dribbling cases is visible, and so is
        // its absence when he shoots or passes.
        p.facing = 0;
        p.request = Request::None;
        p.mateAhead = c.mateAhead;
        p.action = c.action;
        p.busy = c.action == PlayerAction::Idle ? 0 : 1;
        power = c.power;
        const float x0 = p.x;

        SteerFieldPlayer(p, i);

        EXPECT_EQ(p.request, c.request);
        // A dribble moves him in the same frame, at 1 px less than his run speed of 2. A strike or
        // pass is just a request here and leaves position and facing alone.
        if (c.request == Request::MoveLeft) {
            EXPECT_EQ(p.x, x0 - 1.0f);  // runSpeed - 1
            EXPECT_EQ(p.facing, 1);
        } else {
            EXPECT_EQ(p.x, x0);
            EXPECT_EQ(p.facing, 0);
        }
    }
}

// The distance is strict: from x 200 a mate at 179 counts and one at 180 does not. What the mate
// is doing plays no part, but record 7 is skipped while a player is missing.
TEST_F(SteeringTest, MateAheadCountsActiveComputerPlayersMoreThan20PxLeft) {
    struct Case {
        const char* what;
        int missing;
        int mate;
        float mateX;  // the others stand far right
        int32_t before;
        int32_t after;
    } cases[] = {
        {"21 px ahead counts", 0, 5, 179.0f, 0, 1},
        {"exactly 20 px ahead does not", 0, 5, 180.0f, 0, 0},
        {"a busy, dazed mate counts all the same", 0, 6, 100.0f, 0, 1},
        {"record 7 out of play does not count", 1, 7, 0.0f, 0, 0},
        {"record 7 in play counts", 0, 7, 0.0f, 0, 1},
        {"a mark already made is never cleared", 0, 5, 300.0f, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        KickOffAt(kEasy);
        missingPlayers = c.missing;
        for (int j = 4; j < 8; ++j) players[j].x = 1000.0f;
        for (int j = 0; j < 4; ++j) players[j].x = -500.0f;  // the human side never counts
        players[4].x = 200.0f;
        players[c.mate].x = c.mateX;
        players[c.mate].action = PlayerAction::Dazed;
        players[c.mate].busy = 1;
        // MarkMateAhead can set the mark but does not reset it, so whoever needs a fresh answer
        // must clear it beforehand.
        players[4].mateAhead = c.before;
        MarkMateAhead(4);
        EXPECT_EQ(players[4].mateAhead, c.after);
    }
}

// For each level group and situation, what each of players 0-7 does:
// C chases (his chase direction is right), H walks home (he stands 30 px
// right of his spot), S stands.
struct OrdersCase {
    const char* what;
    int32_t possession;
    int32_t state;
    const char* standard;
    const char* training;
};

// The groups differ in player 6, who chases at EASY but stands or goes home in training, except
// during a punch, when all four computer players chase. In punch and punt flight the side in
// possession makes no difference.
TEST_F(SteeringTest, OrdersGiveEachLevelGroupItsChasersBackPlayersAndStanders) {
    const OrdersCase cases[] = {
        {"computer's possession", 2, PlayState::Open, "HHHHCCCS", "HHHHCCSS"},
        {"computer's pass in flight", 2, PlayState::PassFlight, "HHHHCCCS", "HHHHCCSS"},
        {"human possession", 1, PlayState::Open, "CCSSCCCH", "CCSSCCHH"},
        {"punt flight of the computer's keeper", 2, PlayState::PuntFlight, "HHHHCCCH", "HHHHCCHH"},
        {"punt flight of the human's keeper", 1, PlayState::PuntFlight, "HHHHCCCH", "HHHHCCHH"},
        {"punch flight", 1, PlayState::PunchFlight, "HHHHCCCC", "HHHHCCCC"},
        {"punch flight, computer's punch", 2, PlayState::PunchFlight, "HHHHCCCC", "HHHHCCCC"},
        {"nobody has held the ball", 0, PlayState::Open, "SSSSSSSS", "SSSSSSSS"},
    };
    for (const OrdersCase& c : cases) {
        for (const int lvl : {kEasy, 2}) {
            const bool standard = lvl == kEasy;
            const std::string expected = standard ? c.standard : c.training;
            SCOPED_TRACE(std::string(c.what) + (standard ? ", EASY" : ", TRAINING03"));
            KickOffAt(lvl);
            possessionTeam = c.possession;
            playState = c.state;
            for (int i = 0; i < 8; ++i) {
                PlayerRecord& p = players[i];
                const float home = i < 4 ? K8() + kFormationOffset[i] : K9() - kFormationOffset[i];
                // 30 px is well outside the 2 px snap, so going home shows as a full step to the
                // left, while a chase goes right. Players 4 and 5 get no home order in these cases
                // and start from a fixed 230.
                p.x = (i == 4 || i == 5 ? 200.0f : home) + 30.0f;
                p.chaseDir = 0;
                p.facing = 7;  // neither way: shows who was turned
                p.request = Request::None;
                const float x0 = p.x;
                if (standard) {
                    FollowOrdersStandard(p, i);
                } else {
                    FollowOrdersTraining(p, i);
                }
                // A letter is given only when position, request and facing all agree. A mixed
                // result, such as a step without a turn, stays "?" and fails.
                std::string got = "?";
                if (p.x == x0 + 2.0f && p.request == Request::MoveRight && p.facing == 0)
                    got = "C";
                if (p.x == x0 - 2.0f && p.request == Request::MoveLeft && p.facing == 1)
                    got = "H";
                if (p.x == x0 && p.request == Request::None && p.facing == 7)
                    got = "S";
                EXPECT_EQ(got, expected.substr(i, 1)) << "player " << i;
            }
        }
    }
}

struct HomeCase {
    const char* what;
    int level;
    int index;
    float spotFromKeeper;  // + K8.x for the human side, K9.x - for the computer's
};

// Less than 2 px away he is put on the spot, turned and stopped in one frame. From exactly 2 px he
// takes a normal step, which happens to end on the spot, and needs a second frame to turn. With
// the left goalkeeper at -361, player 3's spot is -361 + 180 = -181, so from -179 he walks and
// from -179.5 he snaps.
TEST_F(SteeringTest, HomeMoveSnapsWithin2PxAndStepsOntoTheSpotFrom2Px) {
    const HomeCase cases[] = {
        {"player 0", kEasy, 0, 480.0f},           {"player 3", kEasy, 3, 180.0f},
        {"player 7 at EASY", kEasy, 7, 150.0f},   {"player 6 at TRAINING01", 0, 6, 250.0f},
        {"player 7 at TRAINING03", 2, 7, 150.0f},
    };
    for (const HomeCase& c : cases) {
        for (const float off : {1.0f, -1.0f, 1.5f, 2.0f, -2.0f}) {
            SCOPED_TRACE(std::string(c.what) + " off by " + std::to_string(off));
            KickOffAt(c.level);
            players[kLeftKeeper].x = -361.0f;
            players[kRightKeeper].x = 633.0f;
            const bool human = c.index < 4;
            // The back players go home while the opponents have possession; with their own side in
            // possession these players would get other orders.
            possessionTeam = human ? 2 : 1;  // the other side has the ball
            const float spot = human ? K8() + c.spotFromKeeper : K9() - c.spotFromKeeper;
            PlayerRecord& p = players[c.index];
            p.x = spot + off;
            p.facing = human ? 1 : 0;  // the wrong way round
            // A leftover request shows that snapping onto the spot clears it.
            p.request = Request::MoveLeft;
            auto orders = [&] {
                if (c.level >= 3) {
                    FollowOrdersStandard(p, c.index);
                } else {
                    FollowOrdersTraining(p, c.index);
                }
            };
            orders();
            EXPECT_EQ(p.x, spot);
            if (off > -2.0f && off < 2.0f) {
                // Placed on the spot and turned at once.
                EXPECT_EQ(p.facing, p.homeFacing);
                EXPECT_EQ(p.request, Request::None);
            } else {
                // A full step onto the spot; the turn comes next frame.
                EXPECT_EQ(p.facing, off > 0.0f ? 1 : 0);
                EXPECT_EQ(p.request, off > 0.0f ? Request::MoveLeft : Request::MoveRight);
                // Now he stands at distance 0, so the snap applies and gives him his home facing
                // without moving him.
                orders();
                EXPECT_EQ(p.x, spot);
                EXPECT_EQ(p.facing, p.homeFacing);
                EXPECT_EQ(p.request, Request::None);
            }
        }
    }
}

// Either freeze must stop steering before anything is written. The records are set up so that a
// shot, a clamp, a latch change or a walk home would each show.
TEST_F(SteeringTest, FreezeLeavesEveryoneAsHeWas) {
    for (const int32_t f : {Freeze::Steering, Freeze::All}) {
        SCOPED_TRACE(f);
        KickOffAt(kEasy);
        GiveBall(5);
        players[5].x = K8() + 50.0f;  // would shoot
        players[4].x = K9() - 10.0f;  // beyond the clamp
        players[4].runLatch = 3;
        players[4].lastMode = 1;
        players[2].x = 40.0f;  // away from home while the computer has it
        freeze = f;
        PlayerRecord before[kPlayerCount];
        std::memcpy(before, players, sizeof players);
        // Player 0 is the controlled one and is not steered, so the loop starts at 1; the
        // comparison still covers the whole array.
        for (int i = 1; i < 8; ++i) SteerFieldPlayer(players[i], i);
        EXPECT_EQ(std::memcmp(before, players, sizeof players), 0);
    }
}

// With no possession yet there is no chase and no mode, so latch, direction and mode keep their
// odd starting values. The clamp still runs and holds players from 100 px right of the left
// goalkeeper to 50 px left of the right one.
TEST_F(SteeringTest, BeforeTheFirstTouchNobodyMovesButTheClampHolds) {
    KickOffAt(kEasy);
    // Both are a little over a line, 1 px and half a px, so the clamp moves them exactly onto it.
    players[6].x = K9() - 49.0f;
    players[2].x = K8() + 99.5f;
    for (int i = 0; i < 8; ++i) {
        players[i].lastMode = 2;
        players[i].runLatch = 4;
    }
    PlayerRecord before[kPlayerCount];
    std::memcpy(before, players, sizeof players);
    for (int i = 1; i < 8; ++i) SteerFieldPlayer(players[i], i);
    for (int i = 1; i < 8; ++i) {
        SCOPED_TRACE(i);
        const float x = i == 6 ? K9() - 50.0f : i == 2 ? K8() + 100.0f : before[i].x;
        EXPECT_EQ(players[i].x, x);
        EXPECT_EQ(players[i].request, before[i].request);
        EXPECT_EQ(players[i].runLatch, 4);
        EXPECT_EQ(players[i].chaseDir, before[i].chaseDir);
        EXPECT_EQ(players[i].lastMode, 2);
    }
}

// The direction is aimed at the holder before the step, so a defender on the wrong heading turns
// and runs in the same frame: from 200 he goes to 198 despite starting with direction right. On
// equal x there is no side to choose and the old direction stays, which carries him past the
// holder.
TEST_F(SteeringTest, DefenderRunsAtTheHolderAndOnWhenLevelWithHim) {
    struct Case {
        const char* what;
        float x;
        int32_t chaseDir;
        float xAfter;
    } cases[] = {
        {"right of the holder runs left", 200.0f, 0, 198.0f},
        {"left of the holder runs right", 60.0f, 1, 62.0f},
        {"level with him, last way right", 100.0f, 0, 102.0f},
        {"level with him, last way left", 100.0f, 1, 98.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        KickOffAt(kEasy);
        GiveBall(0);
        players[0].x = 100.0f;
        PlayerRecord& p = players[4];
        p.x = c.x;
        p.chaseDir = c.chaseDir;
        // He comes from attacking (2), so this frame enters defence (1). The change of mode is
        // what drops the old latch.
        p.lastMode = 2;
        p.runLatch = 4;  // cleared on entering defence
        SteerFieldPlayer(p, 4);
        EXPECT_EQ(p.x, c.xAfter);
        EXPECT_EQ(p.facing, c.xAfter < c.x ? 1 : 0);
        EXPECT_EQ(p.request, c.xAfter < c.x ? Request::MoveLeft : Request::MoveRight);
        EXPECT_EQ(p.runLatch, 0);  // re-aimed for the next frame
        EXPECT_EQ(p.lastMode, 1);
    }
}

// Nobody holding the ball means defending, even for the side whose pass is in the air. The latch
// starts at 0, becomes 1 (left) whatever the ball's position, and is corrected to 2 (right) a
// frame later. So he goes from 100 to 98 and back to 100.
TEST_F(SteeringTest, DefenderWithNoHolderPicksLeftFirstThenTurnsToTheBall) {
    KickOffAt(kEasy);
    // The computer's own pass has just left: nobody holds the ball.
    possessionTeam = 2;
    holderTeam = 0;
    ballHolder = kNoHolder;
    clockRunning = 1;
    playState = PlayState::PassFlight;
    ballX = 150.0f;
    PlayerRecord& p = players[4];
    p.x = 100.0f;
    p.runLatch = 0;
    SteerFieldPlayer(p, 4);
    EXPECT_EQ(p.runLatch, 1);
    EXPECT_EQ(p.x, 98.0f);
    SteerFieldPlayer(p, 4);
    EXPECT_EQ(p.runLatch, 2);
    EXPECT_EQ(p.x, 100.0f);
    EXPECT_EQ(p.lastMode, 1);
}

// Latch 3 means waiting. It is set when he is more than 80 px ahead of the holder and dropped when
// he is within 50 px and the holder is not passing. The gap between the two limits keeps him from
// stopping and starting in turn.
TEST_F(SteeringTest, AttackerWaitsFarAheadOfTheHolderAndRunsOnWhenHeCloses) {
    KickOffAt(kEasy);
    GiveBall(4);
    PlayerRecord& h = players[4];
    PlayerRecord& p = players[5];
    h.x = 200.0f;
    p.x = 119.0f;  // 81 px ahead
    SteerFieldPlayer(p, 5);
    // The latch set in this frame reaches the direction in the next one, so he still takes this
    // step. Then the direction becomes 3, neither left nor right, and he stands.
    EXPECT_EQ(p.x, 117.0f);  // one more step ...
    EXPECT_EQ(p.runLatch, 3);
    EXPECT_EQ(p.lastMode, 2);
    SteerFieldPlayer(p, 5);
    EXPECT_EQ(p.x, 117.0f);  // ... then he waits
    EXPECT_EQ(p.chaseDir, 3);

    // Within 50 px, but the holder winds up a pass: still waiting.
    h.x = 166.0f;
    h.action = PlayerAction::Passing;
    SteerFieldPlayer(p, 5);
    EXPECT_EQ(p.runLatch, 3);
    EXPECT_EQ(p.x, 117.0f);

    h.action = PlayerAction::Running;
    SteerFieldPlayer(p, 5);
    // Freeing him only empties the latch; the new direction is chosen in the following frame, when
    // the latch goes to 1 and he steps to 115.
    EXPECT_EQ(p.runLatch, 0);  // freed, he still stands this frame
    EXPECT_EQ(p.x, 117.0f);
    SteerFieldPlayer(p, 5);
    EXPECT_EQ(p.runLatch, 1);
    EXPECT_EQ(p.x, 115.0f);

    // Exactly 80 px ahead is not too far.
    KickOffAt(kEasy);
    GiveBall(4);
    players[4].x = 200.0f;
    players[5].x = 120.0f;
    SteerFieldPlayer(players[5], 5);
    EXPECT_EQ(players[5].x, 118.0f);
    EXPECT_EQ(players[5].runLatch, 1);
}

// While their side has the ball, player 1 runs ahead and players 2 and 3 stand. Their latch is
// still worked out, but the orders decide whether it leads to a step.
TEST_F(SteeringTest, HumanTeammatesRunAheadOrStandWhileTheirSideHasTheBall) {
    KickOffAt(kEasy);
    GiveBall(0);  // the controlled player, not steered
    for (int i = 1; i < 4; ++i) SteerFieldPlayer(players[i], i);
    EXPECT_EQ(players[1].x, 2.0f);
    EXPECT_EQ(players[1].request, Request::MoveRight);
    EXPECT_EQ(players[1].runLatch, 2);
    EXPECT_EQ(players[2].x, -100.0f);
    EXPECT_EQ(players[3].x, -200.0f);
    // Player 3 is more than 80 px behind: his latch runs right, never waits.
    EXPECT_EQ(players[3].runLatch, 2);
}

// The latch is updated before the check for being busy, while the step, the clamp and the stored
// mode come after it. So a dazed attacker gets latch 3 and a dazed defender 0, yet neither moves
// and both keep their old lastMode.
TEST_F(SteeringTest, BusyPlayersReturnBeforeTheOrdersWithoutEndingTheirMode) {
    struct Case {
        const char* what;
        int holder;  // the side in possession decides the mode
        int32_t lastMode;
        int32_t latchAfter;
    } cases[] = {
        {"dazed attacker", 4, 0, 3},
        {"dazed defender", 0, 2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        KickOffAt(kEasy);
        GiveBall(c.holder);
        PlayerRecord& p = players[6];
        p.x = K9() - 10.0f;  // beyond the clamp: it is not reached
        p.action = PlayerAction::Dazed;
        p.busy = 1;
        p.lastMode = c.lastMode;
        p.runLatch = 1;
        SteerFieldPlayer(p, 6);
        EXPECT_EQ(p.x, K9() - 10.0f);
        EXPECT_EQ(p.runLatch, c.latchAfter);
        EXPECT_EQ(p.lastMode, c.lastMode);

        // The daze is over but not yet replaced: the defender moves, the
        // attacker stands with his latch held at 3.
        p.busy = 0;
        // Inside the lines now, so the clamp cannot blur the result. At EASY player 6 has chasing
        // orders on either side's possession, so it is latch 3 alone that keeps the attacker at
        // 300.
        p.x = 300.0f;
        SteerFieldPlayer(p, 6);
        EXPECT_EQ(p.runLatch, c.latchAfter);
        EXPECT_EQ(p.lastMode, c.holder >= 4 ? 2 : 1);
        EXPECT_EQ(p.x, c.holder >= 4 ? 300.0f : 298.0f);
    }
}

// Unlike a holder winding up a pass, a player in a kicking action without the ball is left out of
// steering altogether. Even the clamp passes him by, as his place 10 px from the goalkeeper shows.
TEST_F(SteeringTest, KickerStandsThroughHisKickUntouched) {
    for (const int32_t action : {PlayerAction::Shooting, PlayerAction::Passing}) {
        KickOffAt(kEasy);
        GiveBall(0);
        players[6].action = action;
        players[6].x = K9() - 10.0f;
        PlayerRecord before = players[6];
        SteerFieldPlayer(players[6], 6);
        EXPECT_EQ(std::memcmp(&before, &players[6], sizeof before), 0) << action;
    }
}

TEST_F(SteeringTest, ChaserIsHeldInsideTheGoalkeepersLines) {
    KickOffAt(kEasy);
    GiveBall(0);
    players[0].x = K8() + 10.0f;
    // One step towards the holder takes him from 101 to 99 px, over the line at 100, and the clamp
    // then puts him back on it.
    players[4].x = K8() + 101.0f;
    SteerFieldPlayer(players[4], 4);
    EXPECT_EQ(players[4].x, K8() + 100.0f);

    GiveBall(7);
    // He is 40 px beyond the line that stops the others, yet he just takes his dribbling step of 1
    // px, from 10 to 11 px away.
    players[7].x = K9() - 10.0f;  // the holder himself is not clamped
    SteerFieldPlayer(players[7], 7);
    EXPECT_EQ(players[7].x, K9() - 11.0f);
}

}  // namespace
