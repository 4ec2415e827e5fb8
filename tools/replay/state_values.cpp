/*
 * Turns the game's global state into one flat list of name and text pairs. The state, resource and
 * player field lists are macros, each expanded with a local macro that pushes an entry per item,
 * and the Json overloads choose the text form by the value's type.
 */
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
// Nine significant digits are enough to tell any two different finite floats apart: 0.1f becomes
// 0.100000001.
std::string Json(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(v));
    return text;
}


}  // namespace

std::vector<StateValue> GameStateValues() {
    std::vector<StateValue> values;
// #name makes the variable's own name the key, so renaming a variable also renames its entry.
#define FIVEASIDE_STATE_VALUE(type, name, initial) values.push_back({#name, Json(name)});
    FIVEASIDE_ALL_STATE(FIVEASIDE_STATE_VALUE)
#undef FIVEASIDE_STATE_VALUE
    // The resources' handles and colours are program-wide values too.
    auto tiles = [&values](const char* name, const int* handles, int count) {
        for (int i = 0; i < count; ++i) {
            values.push_back({std::string(name) + "[" + std::to_string(i) + "]", Json(handles[i])});
        }
    };
#define FIVEASIDE_HANDLE_VALUE(name) values.push_back({#name, Json(name)});
#define FIVEASIDE_TILES_VALUE(name, count) tiles(#name, name, count);
// The cast picks the unsigned overload whatever the colour's own type is.
#define FIVEASIDE_COLOR_VALUE(name) values.push_back({#name, Json(static_cast<uint32_t>(name))});
    FIVEASIDE_RESOURCES(FIVEASIDE_HANDLE_VALUE, FIVEASIDE_TILES_VALUE, FIVEASIDE_COLOR_VALUE)
#undef FIVEASIDE_HANDLE_VALUE
#undef FIVEASIDE_TILES_VALUE
#undef FIVEASIDE_COLOR_VALUE
    values.push_back({"playerImagesLoaded", Json(playerImagesLoaded)});
    values.push_back({"keeperTouches[0]", Json(keeperTouches[0])});
    values.push_back({"keeperTouches[1]", Json(keeperTouches[1])});
    for (int i = 0; i < kPlayerCount; ++i) {
        // With i = 3, a field called x gets the name players[3].x.
        const std::string prefix = "players[" + std::to_string(i) + "].";
        const PlayerRecord& p = players[i];
#define FIVEASIDE_PLAYER_VALUE(type, field) values.push_back({prefix + #field, Json(p.field)});
        FIVEASIDE_PLAYER_FIELDS(FIVEASIDE_PLAYER_VALUE)
#undef FIVEASIDE_PLAYER_VALUE
    }
    return values;
}

}  // namespace replay
