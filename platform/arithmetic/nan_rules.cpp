#include "platform/arithmetic/nan_rules.h"

#include "platform/arithmetic/encoding.h"

namespace rs {
namespace arithmetic {

Extended DefaultNan() { return Extended::FromBits(kSignBit | kSpecialExponent, kIntegerBit | kQuietBit); }
Extended Quieted(Extended nan) { return Extended::FromBits(nan.SignAndExponent(), nan.Significand() | kQuietBit); }

// As the x87 unit gives it: the NaN, made quiet; of two NaNs a quiet one
// before a signalling one, else the one with the larger significand. The
// larger significand alone gives both: a quiet NaN's has the quiet bit,
// the highest below the integer bit, which a signalling one's lacks.
Extended PropagatedNan(Extended a, Extended b) {
    if (!IsNan(a)) return Quieted(b);
    if (!IsNan(b)) return Quieted(a);
    if (a.Significand() != b.Significand()) return Quieted(a.Significand() > b.Significand() ? a : b);
    return Quieted(NegativeOf(a) ? b : a);
}

Extended NanFromDouble(bool negative, std::uint64_t fraction) {
    const std::uint16_t sign = negative ? kSignBit : 0;
    return Extended::FromBits(sign | kSpecialExponent, kIntegerBit | (fraction << 11) | kQuietBit);
}

std::uint64_t DoubleNanBitsOf(Extended nan) {
    return std::uint64_t{0x7FF8} << 48 | ((nan.Significand() & ~kIntegerBit) >> 11);
}

}  // namespace arithmetic
}  // namespace rs
