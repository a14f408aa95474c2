// The user's locale settings, as the C library resolves them.
#pragma once

#include <optional>
#include <string>

namespace rs {

// The decimal separator of the user's numeric locale, resolved from the
// environment (LC_ALL, then LC_NUMERIC, then LANG). Empty when the locale
// named there cannot be loaded.
std::optional<std::string> UserDecimalSeparator();

}  // namespace rs
