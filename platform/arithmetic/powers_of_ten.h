// Scaling by powers of ten in the extended format. The powers are the
// extended values nearest to the exact powers (ties to even), fixed at build
// time in platform/arithmetic/power_of_ten_table.h.
#pragma once

#include "platform/arithmetic/extended.h"

namespace rs {

// Scales a value by 10^m (0 <= m < 5120) the way the program always does: as up to
// three factors, each a correctly rounded power of ten and each step rounded
// to the extended format: 10^(m mod 32), then 10^(32 * ((m div 32) mod 16))
// when that exponent is not zero, then 10^(512 * (m div 512)) when
// m div 512 is not zero. Outside that range of m the tables run out
// (checked in debug builds, platform/arithmetic/preconditions.h).
Extended MultiplyByPowerOfTen(Extended value, int m);
Extended DivideByPowerOfTen(Extended value, int m);

}  // namespace rs
