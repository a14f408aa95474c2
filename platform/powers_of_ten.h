// Powers of ten in the extended format, each the extended value nearest to
// the exact power (ties to even), derived with integer arithmetic rather than
// taken from a library function whose rounding is not guaranteed.
#pragma once

namespace rs {

// The extended value nearest to 10^exponent, for 0 <= exponent <= 4932.
long double NearestExtendedPowerOfTen(int exponent);

// Scales a value by 10^m (m >= 0) the way the program always does: as up to
// three factors, each a correctly rounded power of ten and each step rounded
// to the extended format: 10^(m mod 32), then 10^(32 * ((m div 32) mod 16))
// when that exponent is not zero, then 10^(512 * (m div 512)) when
// m div 512 is not zero. m must stay below 5120.
long double MultiplyByPowerOfTen(long double value, int m);
long double DivideByPowerOfTen(long double value, int m);

}  // namespace rs
