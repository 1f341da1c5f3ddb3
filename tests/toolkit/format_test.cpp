// The number formats: two decimals, the integer part, rounding and padding.
#include <gtest/gtest.h>

#include "toolkit/format.h"

namespace {

TEST(Formats, TwoDecimalsIntegerPartAndRounding) {
    EXPECT_EQ(Fix2(1234.5), "1234.50");
    EXPECT_EQ(Fix2(0), "0.00");
    EXPECT_EQ(Fix2(-0.001), "0.00");
    EXPECT_EQ(Fix2(0.01), "0.01");
    EXPECT_EQ(Fix2(-12.5), "-12.50");
    EXPECT_EQ(IntText(1234.99), "1234");
    EXPECT_EQ(IntText(-1234.99), "-1234");
    EXPECT_EQ(IntText(-0.5), "0");
    EXPECT_EQ(IntText(5e12), "5000000000000");  // beyond 32 bits in full
    EXPECT_EQ(RndText(12.5), "13");
    EXPECT_EQ(RndText(-12.5), "-13");
    EXPECT_EQ(RndText(12.49), "12");
    EXPECT_EQ(PadLeft("25", 7), "     25");
    EXPECT_EQ(PadRight("abc", 2), "abc");
}

}  // namespace
