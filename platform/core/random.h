// The game's chance: PCG32 (O'Neill's permuted congruential generator,
// XSH-RR output, 64-bit state), the same on every machine.
//
//   state' = state * 6364136223846793005 + increment
//   output = rotr32(((state ^ (state >> 18)) >> 27), state >> 59)
//
// The increment is (54 << 1) | 1, a fixed stream, and Seed(s) runs
// pcg32_srandom(s, 54): state 0, step, state += s, step. With seed 42 the
// first outputs are 0xa15c02b7, 0x7b47f409, 0xba1d3330 (the reference
// demo's figures).
#pragma once

#include <cstdint>

namespace core {

class Pcg32 {
public:
    static constexpr uint64_t kMultiplier = 6364136223846793005ULL;
    static constexpr uint64_t kStream = 54;

    explicit Pcg32(uint64_t seed = 0) { Seed(seed); }
    void Seed(uint64_t seed);
    uint32_t Next();
    // Uniform over 0..max inclusive, by rejection (no modulo bias); 0 when
    // max <= 0.
    int UpTo(int max);

private:
    uint64_t state_ = 0;
    uint64_t increment_ = (kStream << 1) | 1;
};

// The platform's generator (seeded with 0 at start).
void SeedRandom(int seed);
int RandomUpTo(int max);

}  // namespace core
