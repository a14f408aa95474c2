// Reading the text of an entry box as a number, with the decimal separator
// of the user's locale.
#pragma once

#include <string>

namespace rs {

// Sets the process-wide decimal separator from the user's locale, as the C
// library resolves it from LC_ALL, LC_NUMERIC and LANG: the locale's decimal
// separator when it is a single byte, the point otherwise (a multibyte
// separator, or a locale that cannot be loaded). May be called at any time
// to read the setting again.
void LoadDecimalSeparator();

// The decimal separator that ReadTypedNumber uses now.
char DecimalSeparator();

// Sets the decimal separator directly (tests, and callers that know it).
void SetDecimalSeparator(char separator);

// Reads a typed text as a double. Raises EConvertError ("'<text>' is not a
// valid floating point value") for a text that is not a number and
// EOverflow for a number beyond the double range. Leaves no floating-point
// flag behind and restores the caller's floating-point control settings.
double ReadTypedNumber(const std::string& typedText);

}  // namespace rs
