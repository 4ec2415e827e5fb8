#include <cstdio>
#include <string>
#include <vector>

#include "game/resources.h"
#include "game/state.h"
#include "replay.h"

namespace replay {
namespace {

std::string Json(int32_t v) {
    return std::to_string(v);
}
std::string Json(uint32_t v) {
    return std::to_string(v);
}
std::string Json(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(v));
    return text;
}

#define FIVEASIDE_PLAYER_FIELDS(X)                                                          \
    X(team)                                                                                 \
    X(opponentTeam)                                                                         \
    X(x) X(y) X(runSpeed) X(kickSpeed) X(action) X(busy) X(facing) X(face) X(faceLift)      \
        X(homeFacing) X(dazeFrame) X(slot) X(chaseDir) X(runLatch) X(lastMode) X(mateAhead) \
            X(shotPower) X(passPower) X(holdPower) X(shotBlock) X(passBlock) X(tackleSkill) \
                X(request) X(runClock) X(actionClock) X(frame) X(iconFrame) X(frameBase)    \
                    X(iconOffsetX) X(dodgeTimer)

}  // namespace

std::vector<StateValue> GameStateValues() {
    std::vector<StateValue> values;
#define FIVEASIDE_STATE_VALUE(type, name, initial) values.push_back({#name, Json(name)});
    FIVEASIDE_FLOW_STATE(FIVEASIDE_STATE_VALUE)
    FIVEASIDE_MATCH_STATE(FIVEASIDE_STATE_VALUE)
#undef FIVEASIDE_STATE_VALUE
    // The resources' handles and colours are program-wide values too.
    auto handles = [&values](const char* name, const int* tiles, int count) {
        for (int i = 0; i < count; ++i) {
            values.push_back({std::string(name) + "[" + std::to_string(i) + "]", Json(tiles[i])});
        }
    };
    values.push_back({"skyImage", Json(skyImage)});
    handles("groundTiles", groundTiles, kGroundTileCount);
    values.push_back({"goalImage", Json(goalImage)});
    handles("ballImages", ballImages, kBallTileCount);
    handles("digitImages", digitImages, kDigitTileCount);
    values.push_back({"titleImage", Json(titleImage)});
    handles("playerImages", playerImages, kPlayerTileCount);
    handles("faceImages", faceImages, kFaceTileCount);
    handles("keeperImages", keeperImages, kKeeperTileCount);
    handles("sweatImages", sweatImages, kSweatTileCount);
    values.push_back({"bannerFont", Json(bannerFont)});
    for (const auto& [name, color] : {std::pair{"colorWhite", colorWhite},
                                      {"colorBlack", colorBlack},
                                      {"colorBlue", colorBlue},
                                      {"colorRed", colorRed}}) {
        values.push_back({name, Json(static_cast<uint32_t>(color))});
    }
    values.push_back({"goalSound", Json(goalSound)});
    values.push_back({"winSound", Json(winSound)});
    values.push_back({"loseSound", Json(loseSound)});
    values.push_back({"kickOffSound", Json(kickOffSound)});
    values.push_back({"keeperTouches[0]", Json(keeperTouches[0])});
    values.push_back({"keeperTouches[1]", Json(keeperTouches[1])});
    for (int i = 0; i < kPlayerCount; ++i) {
        const std::string prefix = "players[" + std::to_string(i) + "].";
        const PlayerRecord& p = players[i];
#define FIVEASIDE_PLAYER_VALUE(field) values.push_back({prefix + #field, Json(p.field)});
        FIVEASIDE_PLAYER_FIELDS(FIVEASIDE_PLAYER_VALUE)
#undef FIVEASIDE_PLAYER_VALUE
    }
    return values;
}

}  // namespace replay
