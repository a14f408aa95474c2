/*
 * Loads a locale by name without changing the program's own locale, and turns a failure to load
 * into advice. TestLocaleProblem relies on LocaleDecimalSeparator for the check and reports
 * LOCPATH as the test sees it.
 */
#include "test_locales.h"

#include <langinfo.h>
#include <locale.h>

#include <cstdlib>

namespace testsupport {

std::optional<std::string> LocaleDecimalSeparator(const std::string& name) {
    locale_t locale = newlocale(LC_NUMERIC_MASK, name.c_str(), static_cast<locale_t>(0));
    if (locale == static_cast<locale_t>(0)) return std::nullopt;
    // Copied into a string before freelocale, since the returned text belongs to the locale.
    std::string separator = nl_langinfo_l(RADIXCHAR, locale);
    freelocale(locale);
    return separator;
}

std::string TestLocaleProblem(const std::string& name) {
    if (LocaleDecimalSeparator(name).has_value()) return {};
    const char* searched = std::getenv("LOCPATH");
    const std::string directory = TEST_LOCALE_DIRECTORY;
    const std::string make = "cmake --build " + std::string(TEST_BUILD_DIRECTORY) + " --target test_locales";
    // The part before the dot names the localedef source: "de_DE.UTF-8" gives "de_DE". A name
    // without a dot is used whole.
    const std::string source = name.substr(0, name.find('.'));
    const std::string makeOne = "localedef -i " + source + " -f UTF-8 " + directory + "/" + name;
    // Locales compiled by an older C library may no longer load: the first
    // command then needs the folder removed.
    return "the test locale " + name + " cannot be loaded (LOCPATH=" + (searched ? searched : "unset") +
           "); make it with \"" + make + "\" (after \"rm -rf " + directory + "\" if the C library was upgraded) or \"" +
           makeOne + "\", and run the test under ctest, or with LOCPATH=" + directory;
}

}  // namespace testsupport
