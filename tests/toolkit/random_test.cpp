// The game's random generator and the normal variate built on it.

#include <gtest/gtest.h>

#include <cmath>

#include "platform/clock.h"
#include "toolkit/proc.h"
#include "toolkit/random.h"

namespace {

// The generator's recurrence, written out independently.
struct Lcg {
    uint32_t s;
    uint32_t Next() {
        // The product is formed in 64 bits, where it cannot overflow, and the mask then keeps the
        // state modulo 2^32. From state 0 the sequence runs 1, then 134775814.
        s = static_cast<uint32_t>((uint64_t(s) * 134775813ull + 1ull) & 0xFFFFFFFFull);
        return s;
    }
    // The high half of state times n scales the draw to 0..n-1 without a division. With n = 0 the
    // result is 0, yet the state still advances.
    uint16_t Int(uint16_t n) { return static_cast<uint16_t>((uint64_t(Next()) * n) >> 32); }
    double Real() {
        // Reading the state as signed puts the wrap in the middle of the range: state 0 gives 0.5,
        // 0x80000000 gives 0, and 0xFFFFFFFF falls just below 0.5.
        int64_t v = static_cast<int32_t>(Next());
        return (double(v) + 2147483648.0) / 4294967296.0;
    }
};

TEST(Random, FirstValuesFromSeedZero) {
    SetRandSeed(0);
    EXPECT_EQ(RandomInt(100), 0);  // state 1
    EXPECT_EQ(RandSeed(), 1u);
    // Starts at the state the first draw left, so both generators step together through the two
    // loops below.
    Lcg ref{1};
    for (int i = 0; i < 50; ++i) {
        uint16_t n = static_cast<uint16_t>(7 + 1000 * i);
        ASSERT_EQ(RandomInt(n), ref.Int(n)) << i;
    }
    for (int i = 0; i < 50; ++i) {
        double want = ref.Real();
        double got = RandomReal();
        ASSERT_EQ(got, want) << i;
        ASSERT_GE(got, 0.0);
        ASSERT_LT(got, 1.0);
    }
    EXPECT_EQ(RandomInt(0), 0);
}

TEST(Random, SeedingLikeRoneAdvancesTwiceFromZero) {
    // /R=1 calls RandomInt(1) N + 1 = 2 times from state 0.
    SetRandSeed(0);
    EXPECT_EQ(RandomInt(1), 0);
    EXPECT_EQ(RandomInt(1), 0);
    EXPECT_EQ(RandSeed(), 134775814u);
    Lcg ref{134775814u};
    EXPECT_EQ(RandomInt(5), ref.Int(5));
    // A state with the top bit set reads as negative: RandomReal stays in [0, 1).
    SetRandSeed(0x7FFFFFFFu);
    Lcg big{0x7FFFFFFFu};
    EXPECT_EQ(RandomReal(), big.Real());
}

TEST(Random, ClockSeedPacksTheTimeOfDay) {
    for (int attempt = 0; attempt < 5; ++attempt) {
        dos::TimeOfDay before = dos::GetTime();
        RandomizeFromClock();
        dos::TimeOfDay after = dos::GetTime();
        // The seed can be checked only if both readings agree to the hundredth; otherwise the
        // clock may have ticked before it was sampled, and another attempt is made.
        if (before.hundredths != after.hundredths || before.second != after.second) continue;
        // At 13:45 the low half is 13 * 256 + 45 = 3373.
        EXPECT_EQ(RandSeed() & 0xFFFFu, uint32_t(before.hour) * 256u + before.minute);
        EXPECT_EQ(RandSeed() >> 16, uint32_t(before.second) * 256u + before.hundredths);
        return;
    }
    GTEST_SKIP() << "the clock moved during every attempt";
}

TEST(GeneratVar, EqualBoundsGiveTheBoundAndUseTwelveDraws) {
    for (double l : {0.0, 0.1, -5.0, 1000000.0, 100000000.0}) {
        SetRandSeed(12345);
        Lcg ref{12345};
        for (int i = 0; i < 12; ++i) ref.Next();
        // With equal bounds the half-width is zero, so the draws cancel out and the bound returns
        // exactly.
        EXPECT_EQ(GeneratVar(l, l), l);
        EXPECT_EQ(RandSeed(), ref.s);
    }
}

TEST(GeneratVar, ZeroToSixHasMeanThreeAndSpreadOne) {
    SetRandSeed(42);
    const int n = 200000;
    double sum = 0, sq = 0, lo = 1e9, hi = -1e9;
    for (int i = 0; i < n; ++i) {
        double v = GeneratVar(0, 6);
        sum += v;
        sq += v * v;
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    // For bounds 0 and 6 the formula reduces to the sum of twelve draws minus 3. That sum has mean
    // 6 and variance 12 * 1/12 = 1, and lies in [0, 12), hence the limits -3 and 9 below.
    const double mean = sum / n;
    const double sd = std::sqrt(sq / n - mean * mean);
    EXPECT_NEAR(mean, 3.0, 0.01);
    EXPECT_NEAR(sd, 1.0, 0.01);
    EXPECT_GE(lo, -3.0);
    EXPECT_LE(hi, 9.0);
    // Values outside the range do occur: the result is not clipped.
    EXPECT_TRUE(lo < 0.0 || hi > 6.0);
}

TEST(GeneratVar, FollowsTheFormula) {
    SetRandSeed(777);
    Lcg ref{777};
    double s = 0;
    for (int i = 0; i < 12; ++i) s += ref.Real();
    // Midpoint 20, half-width 10: a sum of 9 would give 30, the upper bound.
    EXPECT_DOUBLE_EQ(GeneratVar(10, 30), 20 + 10 * (s - 6) / 3);
}

TEST(GeneratVar, IsBitForBitTwelveRandomRealsInOrder) {
    // States across the whole range, those whose draws wrap past 2^32 and
    // read as negative among them, and bounds of every kind.
    const uint32_t seeds[] = {0u, 1u, 777u, 0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFFu, 0xDEADBEEFu, 134775813u};
    const double bounds[][2] = {{10, 30}, {0.1, 0.7}, {-5, 5}, {25000, 1e6}, {3, 3}, {1e8, 1.5e8}};
    for (uint32_t seed : seeds)
        for (const auto& b : bounds) {
            SetRandSeed(seed);
            double sum = 0;
            for (int i = 0; i < 12; ++i) sum += RandomReal();
            const uint32_t after = RandSeed();
            // The comparison is exact, so the order of operations matters: multiplying after the
            // division by 3 could round differently.
            const double want = (b[0] + b[1]) / 2 + (b[1] - b[0]) / 2 * (sum - 6) / 3;
            SetRandSeed(seed);
            ASSERT_EQ(GeneratVar(b[0], b[1]), want) << seed << " " << b[0] << ".." << b[1];
            ASSERT_EQ(RandSeed(), after) << seed;
        }
}

}  // namespace
