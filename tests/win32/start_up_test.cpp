// The start-up of both programs on Windows: rounding to nearest with no
// condition flag left, and the separator of the thread's locale.
#include "platform/start_up.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cfenv>

#include "platform/decimal_separator.h"
#include "thread_locales.h"

namespace rs {
namespace {

TEST(WindowsStartUp, RoundsToNearestAndReadsTheThreadLocalesSeparator) {
    const struct {
        const char* name;
        LANGID language;
        char expected;
    } cases[] = {
        {"German", MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN), ','},
        {"English (United Kingdom)", MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_UK), '.'},
    };
    test::UnderEachThreadLocale(cases, [](const auto& c) {
        std::fesetround(FE_TOWARDZERO);
        std::feraiseexcept(FE_INEXACT);
        SetDecimalSeparator('#');
        StartUpProgram();
        EXPECT_EQ(std::fegetround(), FE_TONEAREST);
        EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), 0);
        EXPECT_EQ(DecimalSeparator(), c.expected);
    });
}

}  // namespace
}  // namespace rs
