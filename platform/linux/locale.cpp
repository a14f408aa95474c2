// The user's decimal separator on Linux, as the C library resolves the
// numeric locale from the environment (LC_ALL, then LC_NUMERIC, then LANG).
#include <langinfo.h>
#include <locale.h>

#include "platform/system.h"

namespace rs::os {

std::optional<std::string> UserDecimalSeparator() {
    // A locale object of its own, so the process-wide locale of the C library
    // (which the toolkit may have set) is neither consulted nor changed.
    locale_t userLocale = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(0));
    if (userLocale == static_cast<locale_t>(0)) return std::nullopt;
    const char* separator = nl_langinfo_l(RADIXCHAR, userLocale);
    std::optional<std::string> result;
    if (separator != nullptr) result = std::string(separator);
    freelocale(userLocale);
    return result;
}

}  // namespace rs::os
