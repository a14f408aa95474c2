#include "regional_settings.h"

#include <windows.h>

#include "platform/decimal_separator.h"

namespace rs {

// The locale is set first, so the separator is read under it.
void FollowUserRegionalSettings() {
    ::SetThreadLocale(LOCALE_USER_DEFAULT);
    LoadDecimalSeparator();
}

}  // namespace rs
