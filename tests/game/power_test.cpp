/*
 * Checks how a skill is weighed against the global power by one random draw, and how the gauge
 * step changes, caps and prints that same power. The tests write the game globals directly, make
 * one call, then look at the result together with the draws or text calls the scripted layer
 * recorded. Those recordings pile up, so they are cleared before a call whose count is checked.
 */
#include "game/power.h"

#include "fixture.h"

namespace {

using PowerTest = GameTest;

// A draw equal to a still goes to the skill, and a + b is the highest draw asked for. With b at 0
// the power cannot win.
struct ContestCase {
    int32_t skill;
    int32_t power;
    int a;  // the skill wins with a draw of 0..a
    int b;  // ... out of 0..a+b
};

// The worked values: the larger side doubled, both scaled by (s + p) / 100.
TEST_F(PowerTest, ContestRollSplitsTheDrawAtTheSkillsShare) {
    // Integer division shapes the odd totals: 270 against 530 becomes 270 and 1060, the scale is
    // 1330 / 100 = 13, and the shares are 20 and 81, so the top draw is 101. On a tie the skill is
    // the side doubled: 400 against 400 gives 800 and 400, over 12, hence 66 and 33.
    const ContestCase cases[] = {
        {400, 500, 28, 71}, {400, 400, 66, 33}, {400, 300, 72, 27}, {270, 530, 20, 81},
        {400, 0, 100, 0},   {500, 500, 66, 33}, {400, 7, 100, 0},   {470, 1, 104, 0},
    };
    for (const ContestCase& c : cases) {
        power = c.power;
        // Both ends of the range and both sides of the border: for 400 against 500, 28 is the
        // skill's last win and 29 the power's first.
        const struct {
            int forced;
            int result;
        } draws[] = {{0, kSkillWins},
                     {c.a, kSkillWins},
                     {c.a + 1, c.b > 0 ? kPowerWins : kSkillWins},
                     {c.a + c.b, c.b > 0 ? kPowerWins : kSkillWins}};
        for (const auto& d : draws) {
            scripted::ForceRandom({d.forced});
            scripted::ClearRandomDraws();
            EXPECT_EQ(ContestRoll(c.skill), d.result)
                << c.skill << " vs " << c.power << ", draw " << d.forced;
            ASSERT_EQ(scripted::RandomDraws().size(), 1u);
            EXPECT_EQ(scripted::RandomDraws()[0].max, c.a + c.b) << c.skill << " vs " << c.power;
        }
        EXPECT_EQ(power, c.power);  // the roll changes nothing
    }
}

// Small sums make the scale zero: 1 against 30 becomes 1 + 60, and 61 / 100 is 0. Doubling
// 2,000,000,000 does not fit an int32_t. Only a valid outcome is required, not a particular
// winner.
TEST_F(PowerTest, ContestRollSurvivesSkillsOutsideTheGame) {
    for (int32_t skill : {0, 1, 49, -400, 2'000'000'000}) {
        for (int32_t p : {0, 1, 30, 530}) {
            power = p;
            scripted::SetRandomMode(scripted::RandomMode::Max);
            const int r = ContestRoll(skill);
            EXPECT_TRUE(r == kSkillWins || r == kPowerWins) << skill << " vs " << p;
        }
    }
}

struct GaugeCase {
    const char* what;
    int32_t gaugeOn;
    int32_t holder;  // a field player, or kNoHolder
    int32_t action;
    int32_t isPaused;
    int32_t powerIn;
    int32_t powerOut;
};

// The cap is the holder's holdPower and applies after the step, so a runner at 520 lands on 500,
// while a shooter just loses one. Pausing stops the gain and drain but not the cap, and the text
// is drawn once in every case, even with the gauge off.
TEST_F(PowerTest, GaugeGainsDrainsCapsAndFloors) {
    const GaugeCase cases[] = {
        {"standing holder gains", 1, 2, PlayerAction::Idle, 0, 300, 301},
        {"standing at his hold power keeps it", 1, 2, PlayerAction::Idle, 0, 500, 500},
        {"one below reaches it", 1, 2, PlayerAction::Idle, 0, 499, 500},
        {"running holder drains", 1, 2, PlayerAction::Running, 0, 300, 299},
        {"running holder capped", 1, 2, PlayerAction::Running, 0, 520, 500},
        {"shooting holder drains uncapped", 1, 2, PlayerAction::Shooting, 0, 520, 519},
        {"trapping holder drains", 1, 2, PlayerAction::Trapping, 0, 10, 9},
        {"loose ball drains", 1, kNoHolder, 0, 0, 250, 249},
        {"loose ball floors at 0", 1, kNoHolder, 0, 0, 0, 0},
        {"gauge off", 0, 2, PlayerAction::Idle, 0, 300, 300},
        {"gauge held by a goal", 3, kNoHolder, 0, 0, 300, 300},
        {"paused", 1, kNoHolder, 0, 1, 300, 300},
        {"paused over the cap still capped", 1, 2, PlayerAction::Idle, 1, 530, 500},
    };
    for (const GaugeCase& c : cases) {
        powerGaugeOn = c.gaugeOn;
        ballHolder = c.holder;
        players[2].action = c.action;
        players[2].holdPower = 500;
        paused = c.isPaused;
        power = c.powerIn;
        scripted::ClearCalls();
        UpdatePowerGauge();
        EXPECT_EQ(power, c.powerOut) << c.what;
        const auto text = scripted::CallsNamed("DrawFormattedText");
        ASSERT_EQ(text.size(), 1u) << c.what;
        EXPECT_EQ(text[0].text, "P:" + std::to_string(c.powerOut / 10)) << c.what;
        EXPECT_EQ(text[0].args, (std::vector<long long>{150, 10, colorWhite})) << c.what;
    }
}

// Relies on the fixture's starting state leaving power unchanged: a single point of drain would
// turn 500 into P:49.
TEST_F(PowerTest, GaugeShowsTenthsRoundedDown) {
    for (const auto& [value, text] : std::vector<std::pair<int, std::string>>{
             {500, "P:50"}, {499, "P:49"}, {9, "P:0"}, {0, "P:0"}}) {
        power = value;
        scripted::ClearCalls();
        UpdatePowerGauge();
        EXPECT_EQ(Texts(), std::vector<std::string>{text});
    }
}

}  // namespace
