// The locales the tests load (de_DE, pl_PL and en_US in UTF-8, and ps_AF,
// whose decimal separator is two bytes) are compiled into the build tree by
// the target "test_locales"; ctest points LOCPATH at them. The system's
// locale archive is not used, so a regeneration of it cannot take them away.
#pragma once

#include <optional>
#include <string>

namespace testsupport {

// The decimal separator of a locale as the C library loads it, or nullopt
// when the locale cannot be loaded.
std::optional<std::string> LocaleDecimalSeparator(const std::string& name);

// Empty when the test locale can be loaded; otherwise a message that names
// the locale, where it was looked for and the commands that make it.
std::string TestLocaleProblem(const std::string& name);

}  // namespace testsupport
