// The conversion to the nearest 64-bit integer.
#include <cstdint>

#include "platform/arithmetic/encoding.h"
#include "platform/arithmetic/extended.h"
#include "platform/arithmetic/round.h"
#include "platform/arithmetic/wide_integer.h"

namespace rs {

using namespace arithmetic;

std::int64_t RoundToInteger(Extended value) {
    if (IsSpecial(value)) return INT64_MIN;
    if (IsZero(value)) return 0;
    const Unpacked x = Unpack(value);
    if (x.exponent >= 63) return INT64_MIN;  // 2^63 or more: outside, or INT64_MIN itself
    // The high half of m becomes the integer part and the low half the fraction: 2.5 has exponent
    // 1, so shift 62, and its tie stays at the even 2.
    const int shift = 63 - x.exponent;
    const Wide m = ShiftRightSticky(MakeWide(x.significand, 0), shift > 128 ? 128 : shift);
    std::uint64_t r = HighHalf(m);
    if (RoundsUp(r, LowHalf(m))) ++r;
    // Rounding up can reach 2^63: 2^63 - 0.5 is a tie above an odd integer.
    if (r > static_cast<std::uint64_t>(INT64_MAX)) return INT64_MIN;
    return x.negative ? -static_cast<std::int64_t>(r) : static_cast<std::int64_t>(r);
}

}  // namespace rs
