#include "platform/core/random.h"

namespace core {

void Pcg32::Seed(uint64_t seed) {
    state_ = 0;
    Next();
    state_ += seed;
    Next();
}

uint32_t Pcg32::Next() {
    uint64_t old = state_;
    state_ = old * kMultiplier + increment_;
    auto xorshifted = static_cast<uint32_t>(((old >> 18) ^ old) >> 27);
    auto rot = static_cast<uint32_t>(old >> 59);
    return (xorshifted >> rot) | (xorshifted << ((32 - rot) & 31));
}

int Pcg32::UpTo(int max) {
    if (max <= 0) {
        return 0;
    }
    uint32_t range = static_cast<uint32_t>(max) + 1;
    // Outputs below `threshold` would make the low values more likely;
    // (2^32 - range) % range of them are thrown away.
    uint32_t threshold = (0u - range) % range;
    for (;;) {
        uint32_t r = Next();
        if (r >= threshold) {
            return static_cast<int>(r % range);
        }
    }
}

namespace {
Pcg32 g_random;
}  // namespace

void SeedRandom(int seed) {
    g_random.Seed(static_cast<uint32_t>(seed));
}

int RandomUpTo(int max) {
    return g_random.UpTo(max);
}

}  // namespace core
