// The arithmetic's preconditions, where breaking one would read past a
// table of powers of ten or count the leading zeros of 0: in a debug build
// and in the sanitizer build a broken one stops the program; a release
// build does not check them (and this test has nothing to see there).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>

#include "platform/arithmetic/extended.h"
#include "platform/arithmetic/powers_of_ten.h"
#include "platform/arithmetic/preconditions.h"

namespace rs {
namespace {

TEST(ArithmeticPreconditions, ABrokenOneStopsTheProgram) {
    if (!RIEMANN_PRECONDITIONS_CHECKED) GTEST_SKIP() << "a release build does not check the preconditions";
#if !GTEST_HAS_DEATH_TEST
    GTEST_SKIP() << "this system's tests cannot watch a program stop (no death tests)";
#else
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const struct {
        const char* name;
        std::function<void()> call;
    } cases[] = {
        {"ReciprocalOfZero", [] { (void)Reciprocal(0); }},
        {"ReciprocalOfZeroAsDouble", [] { (void)ReciprocalAsDouble(0); }},
        {"MultiplyByANegativePower", [] { (void)MultiplyByPowerOfTen(Extended(1.0), -1); }},
        {"MultiplyByAPowerPastTheTables", [] { (void)MultiplyByPowerOfTen(Extended(1.0), 5120); }},
        {"DivideByANegativePower", [] { (void)DivideByPowerOfTen(Extended(1.0), -1); }},
        {"DivideByAPowerPastTheTables", [] { (void)DivideByPowerOfTen(Extended(1.0), 5120); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_DEATH(c.call(), "precondition broken");
    }
#endif
}

// The edges of what is allowed pass the checks.
TEST(ArithmeticPreconditions, TheEdgesOfTheRangesPass) {
    EXPECT_EQ(ToDouble(Reciprocal(1)), 1.0);
    EXPECT_EQ(ReciprocalAsDouble(1), 1.0);
    EXPECT_EQ(ToDouble(MultiplyByPowerOfTen(Extended(1.0), 5119)), HUGE_VAL);
    EXPECT_EQ(ToDouble(MultiplyByPowerOfTen(Extended(1.0), 0)), 1.0);
    EXPECT_EQ(ToDouble(DivideByPowerOfTen(Extended(1.0), 0)), 1.0);
    EXPECT_EQ(ToDouble(DivideByPowerOfTen(Extended(1.0), 5119)), 0.0);
}

}  // namespace
}  // namespace rs
