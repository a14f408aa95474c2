// The start-up of both programs on Windows: the floating-point unit in the
// program's environment and the separator of the thread's locale.
#include "platform/start_up.h"

#include <gtest/gtest.h>
#include <windows.h>

#include "platform/decimal_separator.h"
#include "platform/fp_environment.h"

namespace rs {
namespace {

TEST(WindowsStartUp, SetsTheFloatingPointUnitAndReadsTheThreadLocalesSeparator) {
    const LCID saved = ::GetThreadLocale();
    const std::uint16_t savedControlWord = CurrentX87ControlWord();
    const struct {
        const char* name;
        LANGID language;
        char expected;
    } cases[] = {
        {"German", MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN), ','},
        {"English (United Kingdom)", MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_UK), '.'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (MAKELCID(c.language, SORT_DEFAULT) == ::GetUserDefaultLCID()) continue;
        ASSERT_TRUE(::SetThreadLocale(MAKELCID(c.language, SORT_DEFAULT)));
        const std::uint16_t otherWord = 0x0E7F;  // 53-bit significand, rounding towards zero
        asm volatile("fldcw %0" : : "m"(otherWord));
        SetDecimalSeparator('#');
        StartUpProgram();
        EXPECT_EQ(CurrentX87ControlWord(), kProgramControlWord);
        EXPECT_EQ(DecimalSeparator(), c.expected);
    }
    asm volatile("fldcw %0" : : "m"(savedControlWord));
    ::SetThreadLocale(saved);
}

}  // namespace
}  // namespace rs
