// The limit of a rearrangement by pattern, ln 2 + 1/2 ln(p/q), bit for bit
// against the correctly rounded values that scripts/generate-pattern-limits.py
// computes with the decimal module; and the logarithm of a ratio it is made
// of, for the larger terms that the predicted distance takes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>

#include "calc/pattern_limit.h"

namespace {

struct HardPair {
    int p;
    int q;
    std::uint64_t bits;
    const char* why;
};

#include "pattern_limits.inc"

std::uint64_t BitsOf(double value) {
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

double Limit(int p, int q) { return rs::PatternLimit(rs::Pattern::Of(p, q).value()); }

// The one place where block lengths are checked: from 1 to 1000 each.
TEST(Pattern, IsMadeOnlyOfAllowedBlockLengths) {
    const struct {
        const char* name;
        std::int32_t p;
        std::int32_t q;
        bool allowed;
    } cases[] = {
        {"Shortest", 1, 1, true},
        {"Longest", 1000, 1000, true},
        {"Unequal", 3, 7, true},
        {"ZeroPositive", 0, 1, false},
        {"ZeroNegative", 1, 0, false},
        {"PositivePastTheLongest", 1001, 1, false},
        {"NegativePastTheLongest", 1, 1001, false},
        {"NegativeLength", -3, 2, false},
        {"SmallestInteger", INT32_MIN, 1, false},
        {"LargestInteger", 1, INT32_MAX, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<rs::Pattern> pattern = rs::Pattern::Of(c.p, c.q);
        ASSERT_EQ(pattern.has_value(), c.allowed);
        if (pattern) {
            EXPECT_EQ(pattern->PositiveTerms(), c.p);
            EXPECT_EQ(pattern->NegativeTerms(), c.q);
        }
    }
    // Written in the code, the same lengths make the same pattern (and
    // lengths out of range do not compile).
    EXPECT_TRUE(rs::Pattern::Of(3, 7) == (rs::Pattern{3, 7}));
}

TEST(PatternLimit, IsCorrectlyRoundedForEveryPairUpTo100) {
    int wrong = 0;
    for (int p = 1; p <= 100; ++p) {
        for (int q = 1; q <= 100; ++q) {
            const std::uint64_t expected = kLimitBitsUpTo100[p - 1][q - 1];
            const std::uint64_t got = BitsOf(Limit(p, q));
            if (got != expected && ++wrong <= 10) {
                ADD_FAILURE() << p << ":" << q << " gives 0x" << std::hex << got << ", not 0x" << expected;
            }
        }
    }
    EXPECT_EQ(wrong, 0);
}

TEST(PatternLimit, IsCorrectlyRoundedForTheHardPairs) {
    for (const HardPair& pair : kHardPairs) {
        SCOPED_TRACE(testing::Message() << pair.p << ":" << pair.q << ", " << pair.why);
        EXPECT_EQ(BitsOf(Limit(pair.p, pair.q)), pair.bits) << std::hex << BitsOf(Limit(pair.p, pair.q));
    }
}

// The examples every course shows: powers of two times ln 2, whose doubles
// are those of ln 2 with another exponent, and the pattern whose limit is 0.
TEST(PatternLimit, GivesTheClassicalExamples) {
    const struct {
        const char* name;
        int p;
        int q;
        std::uint64_t bits;
    } cases[] = {
        {"OneOneIsLn2", 1, 1, 0x3FE62E42FEFA39EF},
        {"OneTwoIsHalfLn2", 1, 2, 0x3FD62E42FEFA39EF},
        {"FourOneIsTwiceLn2", 4, 1, 0x3FF62E42FEFA39EF},
        {"OneFourIsPositiveZero", 1, 4, 0x0000000000000000},
        {"LongestEqualBlocksAreLn2", 1000, 1000, 0x3FE62E42FEFA39EF},
        {"TwoOneIsThreeHalvesLn2", 2, 1, BitsOf(1.0397207708399179)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(BitsOf(Limit(c.p, c.q)), c.bits);
    }
}

// 1/2 ln(a/b) for terms up to 2^26, with the decimal module's values; the
// last but one lies 0.33 units from a midpoint.
TEST(HalfLogarithmOfRatio, IsCorrectlyRoundedForLargeTerms) {
    const struct {
        std::uint32_t a;
        std::uint32_t b;
        std::uint64_t bits;
    } cases[] = {
        {49995, 49994, 0x3EE4F94CBBF795A4}, {67108864, 1, 0x402205966F2B4F12},
        {1, 67108864, 0xC02205966F2B4F12},  {49995000, 24997, 0x400E675837C275DC},
        {50, 49995000, 0xC01BA17D7DF39639}, {67108863, 67108864, 0xBE40000002000000},
        {3, 1, 0x3FE193EA7AAD030B},         {1, 3, 0xBFE193EA7AAD030B},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << "/" << c.b);
        EXPECT_EQ(BitsOf(rs::HalfLogarithmOfRatio(c.a, c.b)), c.bits);
    }
    EXPECT_EQ(BitsOf(rs::HalfLogarithmOfRatio(12345, 12345)), 0u);
    // Outside the terms it takes: no value.
    EXPECT_TRUE(std::isnan(rs::HalfLogarithmOfRatio(0, 1)));
    EXPECT_TRUE(std::isnan(rs::HalfLogarithmOfRatio(1, 0)));
    EXPECT_TRUE(std::isnan(rs::HalfLogarithmOfRatio(rs::kLargestRatioTerm + 1, 1)));
}

// After whole blocks the logarithm vanishes and -1/(4M) leads. (The
// prediction against the runs themselves: pattern_run_test.cpp.)
TEST(PredictedDistance, AfterWholeBlocksIsThePowerTerms) {
    EXPECT_NEAR(rs::PredictedDistance({1, 1}, 1000, 1000),
                -1.0 / 4000 + 1.0 / 24e6 - 1.0 / 240e12 + 1.0 / 48e6 - 7.0 / 1920e12, 1e-18);
    EXPECT_NEAR(rs::PredictedDistance({3, 7}, 300, 700),
                -1.0 / 2800 + 1.0 / (24.0 * 700 * 700) + 1.0 / (48.0 * 300 * 300), 1e-12);
    // No terms of a side, more than a run can use, or no pattern: no value.
    EXPECT_TRUE(std::isnan(rs::PredictedDistance({1, 1}, 0, 10)));
    EXPECT_TRUE(std::isnan(rs::PredictedDistance({1, 1}, 10, 49996)));
}

}  // namespace
