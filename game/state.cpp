#include "state.h"

#define FIVEASIDE_DEFINE_STATE(type, name, initial) type name = initial;
FIVEASIDE_FLOW_STATE(FIVEASIDE_DEFINE_STATE)
FIVEASIDE_MATCH_STATE(FIVEASIDE_DEFINE_STATE)
#undef FIVEASIDE_DEFINE_STATE

int32_t keeperTouches[2] = {0, 0};
PlayerRecord players[kPlayerCount] = {};

namespace {
// Stands for the holder while there is none. Handed out as const only.
const PlayerRecord kNobody = {};
}  // namespace

bool HasHolder() {
    return ballHolder >= 0 && ballHolder < kLeftKeeper;
}

const PlayerRecord& HolderRecord() {
    return HasHolder() ? players[ballHolder] : kNobody;
}

int LastFieldPlayer() {
    return kFieldPlayerCount - 1 - missingPlayers;
}

void ResetGameState() {
#define FIVEASIDE_RESET_STATE(type, name, initial) name = initial;
    FIVEASIDE_FLOW_STATE(FIVEASIDE_RESET_STATE)
    FIVEASIDE_MATCH_STATE(FIVEASIDE_RESET_STATE)
#undef FIVEASIDE_RESET_STATE
    keeperTouches[0] = 0;
    keeperTouches[1] = 0;
    for (PlayerRecord& p : players) {
        p = PlayerRecord{};
    }
}
