// The window's answer to a change of the regional settings, when the user
// has chosen another locale while the program runs: the thread still holds
// the locale it started with, which is no longer the user's.
#include "regional_settings.h"

#include <gtest/gtest.h>
#include <windows.h>

#include "platform/decimal_separator.h"

namespace rs {
namespace {

char SeparatorOf(LCID locale) {
    char separator[2] = {};
    return ::GetLocaleInfoA(locale, LOCALE_SDECIMAL, separator, sizeof separator) > 0 ? separator[0] : '\0';
}

TEST(WindowsRegionalSettings, ASettingsChangeReadsTheSeparatorOfTheUsersLocaleNotOfTheThreadsEarlierOne) {
    // The user's separator now (the user's own setting of it included), and
    // an earlier locale of the thread whose separator differs from it.
    const char userSeparator = SeparatorOf(LOCALE_USER_DEFAULT);
    ASSERT_NE(userSeparator, '\0');
    LCID earlier = 0;
    for (const LANGID language :
         {MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN), MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_UK)}) {
        const LCID locale = MAKELCID(language, SORT_DEFAULT);
        if (locale != ::GetUserDefaultLCID() && SeparatorOf(locale) != userSeparator) earlier = locale;
    }
    ASSERT_NE(earlier, 0u) << "no locale with a separator other than the user's '" << userSeparator << "'";
    struct Restore {
        LCID saved = ::GetThreadLocale();
        ~Restore() {
            ::SetThreadLocale(saved);
            LoadDecimalSeparator();
        }
    } restore;

    ASSERT_TRUE(::SetThreadLocale(earlier));
    LoadDecimalSeparator();
    ASSERT_EQ(DecimalSeparator(), SeparatorOf(earlier));

    FollowUserRegionalSettings();
    EXPECT_EQ(::GetThreadLocale(), ::GetUserDefaultLCID());
    EXPECT_EQ(DecimalSeparator(), userSeparator);
}

}  // namespace
}  // namespace rs
