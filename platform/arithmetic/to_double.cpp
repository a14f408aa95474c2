// The narrowing to double for what the inline ToDouble leaves: zeros,
// infinities, NaNs, and values that round to a denormal double, to infinity
// or to zero.
#include <cstdint>
#include <cstring>

#include "platform/arithmetic/encoding.h"
#include "platform/arithmetic/extended.h"
#include "platform/arithmetic/nan_rules.h"
#include "platform/arithmetic/round.h"
#include "platform/arithmetic/wide_integer.h"

namespace rs {

using namespace arithmetic;

double ToDoubleOutsideTheNormalRange(Extended value) {
    const bool negative = NegativeOf(value);
    std::uint64_t bits = negative ? std::uint64_t{1} << 63 : 0;
    if (IsNan(value)) {
        bits |= DoubleNanBitsOf(value);
    } else if (IsInf(value)) {
        bits |= std::uint64_t{0x7FF} << 52;
    } else if (!IsZero(value)) {
        const Unpacked x = Unpack(value);
        // 53 significant bits, fewer for a denormal double.
        const int shift = x.exponent >= -1022 ? 11 : 11 + (-1022 - x.exponent);
        const Wide m = ShiftRightSticky(MakeWide(x.significand, 0), shift > 128 ? 128 : shift);
        std::uint64_t r = HighHalf(m);
        int exponent = x.exponent;
        if (RoundsUp(r, LowHalf(m))) ++r;
        if (shift == 11) {
            if (r == std::uint64_t{1} << 53) {
                r >>= 1;
                ++exponent;
            }
            if (exponent > 1023) {
                bits |= std::uint64_t{0x7FF} << 52;
            } else {
                bits |= static_cast<std::uint64_t>(exponent + 1023) << 52 | (r & ((std::uint64_t{1} << 52) - 1));
            }
        } else {
            bits |= r;  // a denormal; rounded up to 2^52 it is the smallest normal, exponent field 1
        }
    }
    double result;
    std::memcpy(&result, &bits, sizeof result);
    return result;
}

}  // namespace rs
