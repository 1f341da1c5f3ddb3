#include <gtest/gtest.h>

#include <cstdint>

#include "platform/clock.h"

namespace {

// The live clock counts from its first use. Its first reading once came out
// as nearly 2^64 microseconds under clang (the clock was read before its
// start was set), and a /PLAY script started at that moment was never due.
// The clang build of tests/fuzz runs this test as well.
TEST(Clock, LiveClockStartsNearZero) {
    const uint32_t first = dos::Milliseconds();
    const uint32_t second = dos::Milliseconds();
    EXPECT_LT(first, 3'600'000u);
    EXPECT_LE(first, second);
    EXPECT_LT(second - first, 1000u);
}

}  // namespace
