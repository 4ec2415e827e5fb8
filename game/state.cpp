/*
 * Defines the variables listed in state.h and expands the same tables again to reset them and to
 * hash them, so a variable added to a table is covered by all three. keeperTouches and players
 * stand outside the tables and are handled by hand in both ResetGameState and GameStateDigest.
 */
#include "state.h"

#include <cstring>

#include "resources.h"

#define FIVEASIDE_DEFINE_STATE(type, name, initial) type name = initial;
FIVEASIDE_ALL_STATE(FIVEASIDE_DEFINE_STATE)
#undef FIVEASIDE_DEFINE_STATE

int32_t keeperTouches[2] = {0, 0};
PlayerRecord players[kPlayerCount] = {};

namespace {
// Stands for the holder while there is none. Handed out as const only.
const PlayerRecord kNobody = {};
}  // namespace

// A goalkeeper's index counts as no holder here, and so does a negative one.
bool HasHolder() {
    return ballHolder >= 0 && ballHolder < kLeftKeeper;
}

// Refers to the live record, not a copy, so later changes to that player show through it.
const PlayerRecord& HolderRecord() {
    return HasHolder() ? players[ballHolder] : kNobody;
}

int LastFieldPlayer() {
    return kFieldPlayerCount - 1 - missingPlayers;
}

void ResetGameState() {
#define FIVEASIDE_RESET_STATE(type, name, initial) name = initial;
    FIVEASIDE_ALL_STATE(FIVEASIDE_RESET_STATE)
#undef FIVEASIDE_RESET_STATE
    keeperTouches[0] = 0;
    keeperTouches[1] = 0;
    for (PlayerRecord& p : players) {
        p = PlayerRecord{};
    }
}

namespace {

// FNV-1a, 64 bits, fed with each value's bytes in table order.
class Digest {
public:
    template <typename T>
    void Add(const T& value) {
        unsigned char bytes[sizeof value];
        std::memcpy(bytes, &value, sizeof value);
        // The order of the values matters, and floats count by their bits: 0.0f and -0.0f hash
        // differently.
        for (unsigned char b : bytes) {
            hash_ = (hash_ ^ b) * 0x100000001b3ULL;
        }
    }
    uint64_t Value() const { return hash_; }

private:
    uint64_t hash_ = 0xcbf29ce484222325ULL;
};

}  // namespace

uint64_t GameStateDigest() {
    Digest digest;
#define FIVEASIDE_DIGEST_STATE(type, name, initial) digest.Add(name);
    FIVEASIDE_ALL_STATE(FIVEASIDE_DIGEST_STATE)
#undef FIVEASIDE_DIGEST_STATE
    digest.Add(keeperTouches[0]);
    digest.Add(keeperTouches[1]);
    // Field by field, so that padding between a record's fields never reaches the hash.
    for (const PlayerRecord& p : players) {
#define FIVEASIDE_DIGEST_FIELD(type, name) digest.Add(p.name);
        FIVEASIDE_PLAYER_FIELDS(FIVEASIDE_DIGEST_FIELD)
#undef FIVEASIDE_DIGEST_FIELD
    }
#define FIVEASIDE_DIGEST_HANDLE(name) digest.Add(name);
#define FIVEASIDE_DIGEST_TILES(name, count) \
    for (int tile : name) digest.Add(tile);
    FIVEASIDE_RESOURCES(FIVEASIDE_DIGEST_HANDLE, FIVEASIDE_DIGEST_TILES, FIVEASIDE_DIGEST_HANDLE)
#undef FIVEASIDE_DIGEST_HANDLE
#undef FIVEASIDE_DIGEST_TILES
    digest.Add(playerImagesLoaded);
    return digest.Value();
}
