// Reading the text of an entry box as a number, with the decimal separator
// of the user's locale.
#pragma once

#include <string>

// LoadDecimalSeparator, DecimalSeparator and SetDecimalSeparator: the
// separator that ReadTypedNumber reads with.
#include "platform/decimal_separator.h"

namespace rs {

// Reads a typed text as a double, with the current DecimalSeparator().
// Raises EConvertError ("'<text>' is not a valid floating point value") for
// a text that is not a number and EOverflow for a number beyond the double
// range. Leaves no floating-point
// flag behind and restores the caller's floating-point control settings.
double ReadTypedNumber(const std::string& typedText);

}  // namespace rs
