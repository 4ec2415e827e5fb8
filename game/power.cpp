#include "power.h"

#include <cstdint>
#include <limits>

#include "platform/platform.h"
#include "resources.h"
#include "state.h"

void UpdatePowerGauge() {
    if (powerGaugeOn == PowerGauge::Running) {
        const PlayerRecord& holder = HolderRecord();
        const bool standing = HasHolder() && holder.action == PlayerAction::Idle;
        if (paused == 0) {
            // A holder standing still gets his strength back; running with
            // the ball, kicking it or leaving it loose wears it down.
            power += standing ? 1 : -1;
        }
        const bool carrying = HasHolder() && (holder.action == PlayerAction::Idle ||
                                              holder.action == PlayerAction::Running);
        if (carrying && power >= holder.holdPower) {
            power = holder.holdPower;
        }
        if (power <= 0) {
            power = 0;
        }
    }
    DrawFormattedText(150, 10, colorWhite, "P:%d", power / 10);
}

int ContestRoll(int32_t skill) {
    // The larger side is doubled, then both are scaled so that the roll
    // covers about a hundred outcomes. Worked in 64 bits so that no value
    // can overflow; the game's own values give the same results as in 32.
    int64_t s = skill;
    int64_t p = power;
    if (p > s) {
        p *= 2;
    } else {
        s *= 2;
    }
    int64_t d = (s + p) / 100;
    if (d <= 0) {
        d = 1;  // only for skills far below any the game gives
    }
    const int64_t a = s / d;
    const int64_t b = p / d;
    int64_t range = a + b;
    if (range > std::numeric_limits<int>::max()) {
        range = std::numeric_limits<int>::max();
    }
    const int r = RandomUpTo(static_cast<int>(range));
    return r <= a ? kSkillWins : kPowerWins;
}
