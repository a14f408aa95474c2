// The number field: a real written in fixed-point notation with a point as
// separator, a given count of decimals and a minimum width, or in an
// exponent form from 2^120 on.
#pragma once

#include <string>

#include "platform/arithmetic/extended.h"

namespace rs {

inline constexpr int kMaxFieldDecimals = 216;

// The text of the number field for a value, a minimum width and a count of
// decimals (at most 216 are written): blanks in front up to the width, never
// cut; a minus for negative values, negative zero included; the last decimal
// rounded half up from an expansion of 17 decimals below 10 and of 18 or 19
// significant digits from 10 on.
std::string FormatNumberField(Extended value, int width, int decimals);

}  // namespace rs
