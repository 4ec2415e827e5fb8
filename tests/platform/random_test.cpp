// The generator: the reference PCG32 outputs, the platform's pinned
// sequence, range, spread and the lack of modulo bias.
#include "platform/core/random.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <vector>

#include "platform/platform.h"
#include "platform/scripted/scripted.h"

namespace {

// The figures the PCG authors' demo prints for pcg32_srandom(42, 54).
TEST(Pcg32, MatchesTheReferenceOutputs) {
    core::Pcg32 rng(42);
    const uint32_t want[] = {0xa15c02b7, 0x7b47f409, 0xba1d3330,
                             0x83d2f293, 0xbfa4784b, 0xcbed606e};
    for (uint32_t w : want) {
        EXPECT_EQ(rng.Next(), w);
    }
}

class Random : public ::testing::Test {
protected:
    void SetUp() override { scripted::Reset(); }
};

// Pinned so that a change to the generator, the seeding or the bounding
// shows at once (replays depend on them).
TEST_F(Random, SeededSequenceIsPinned) {
    SeedRandom(2024);
    std::vector<int> got;
    for (int i = 0; i < 10; ++i) {
        got.push_back(RandomUpTo(99));
    }
    EXPECT_EQ(got, (std::vector<int>{57, 18, 50, 33, 88, 25, 8, 80, 24, 5}));
}

TEST_F(Random, SameSeedSameSequenceAndFreshStartIsSeedZero) {
    std::vector<int> fresh;
    for (int i = 0; i < 50; ++i) {
        fresh.push_back(RandomUpTo(1000));
    }
    SeedRandom(0);
    for (int i = 0; i < 50; ++i) {
        ASSERT_EQ(RandomUpTo(1000), fresh[static_cast<size_t>(i)]) << i;
    }
    SeedRandom(7);
    std::vector<int> seven;
    for (int i = 0; i < 50; ++i) {
        seven.push_back(RandomUpTo(1000));
    }
    EXPECT_NE(seven, fresh);
}

TEST_F(Random, StaysWithinZeroToMax) {
    struct Case {
        int max;
        int lowest, highest;  // what must be reached in the draws
    };
    const Case cases[] = {
        {-5, 0, 0}, {0, 0, 0}, {1, 0, 1}, {2, 0, 2}, {6, 0, 6}, {99, 0, 99},
    };
    for (const Case& c : cases) {
        int lo = INT_MAX, hi = INT_MIN;
        for (int i = 0; i < 5000; ++i) {
            int v = RandomUpTo(c.max);
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
        EXPECT_EQ(lo, c.lowest) << "max " << c.max;
        EXPECT_EQ(hi, c.highest) << "max " << c.max;
    }
    for (int i = 0; i < 5000; ++i) {
        int v = RandomUpTo(INT_MAX);
        ASSERT_GE(v, 0);
    }
}

TEST_F(Random, SpreadIsEven) {
    SeedRandom(99);
    constexpr int kBins = 10;
    constexpr int kDraws = 100000;
    std::vector<int> bins(kBins, 0);
    for (int i = 0; i < kDraws; ++i) {
        ++bins[static_cast<size_t>(RandomUpTo(kBins - 1))];
    }
    double expected = static_cast<double>(kDraws) / kBins;
    double chi2 = 0;
    for (int n : bins) {
        chi2 += (n - expected) * (n - expected) / expected;
    }
    // 9 degrees of freedom: above 27.9 happens by chance once in a thousand.
    EXPECT_LT(chi2, 27.9);
}

// With max + 1 = 1.5 * 2^30, a plain `r % range` makes the lowest third of
// the range 3/8 likely instead of 1/3.
TEST_F(Random, NoModuloBias) {
    SeedRandom(5);
    constexpr int kMax = 1610612735;
    constexpr int kDraws = 40000;
    int low = 0;
    for (int i = 0; i < kDraws; ++i) {
        if (RandomUpTo(kMax) < (kMax / 3)) {
            ++low;
        }
    }
    double share = static_cast<double>(low) / kDraws;
    EXPECT_NEAR(share, 1.0 / 3.0, 0.012);
}

}  // namespace
