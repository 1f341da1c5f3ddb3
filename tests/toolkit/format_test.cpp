// The number formats: two decimals, the integer part, rounding and padding.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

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
}

// Whole numbers are written as the C library writes the real, on both sides of
// the point where they stop being written as integers.
TEST(Formats, WholeNumbersAsTheRealIsPrinted) {
    auto printed = [](double x) {
        char buf[400];
        std::snprintf(buf, sizeof buf, "%.0f", std::round(x));
        return std::string(buf);
    };
    for (double x : {1.0, -1.0, 99999.5, -99999.5, 4294967296.0, 9007199254740993.0, 9.1e18, -9.1e18, 9.2e18, 9.3e18,
                     -9.3e18, 1.7e38, -1.7e38, 1e300})
        EXPECT_EQ(RndText(x), printed(x)) << x;
    EXPECT_EQ(RndText(-0.4), "0");
    EXPECT_EQ(RndText(std::nan("")), "0");
    EXPECT_EQ(PadRight("abc", 2), "abc");
}

}  // namespace
