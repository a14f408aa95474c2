// The process-wide decimal separator of typed numbers: one character, taken
// from the user's regional settings.
#pragma once

namespace rs {

// Sets the process-wide decimal separator from the user's locale, as the
// system resolves it (on Linux from LC_ALL, LC_NUMERIC and LANG): the
// locale's decimal separator when it is a single byte, the point otherwise
// (a multibyte separator, or a locale that cannot be loaded). May be called
// at any time to read the setting again.
void LoadDecimalSeparator();

// The decimal separator that typed numbers are read with now.
char DecimalSeparator();

// Sets the decimal separator directly (tests, and callers that know it).
void SetDecimalSeparator(char separator);

}  // namespace rs
