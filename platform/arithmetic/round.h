// Rounding to nearest with ties to even: the one routine that rounds the
// results of the arithmetic to the extended format, with the two pieces that
// the narrowing conversions share with it (the sticky shift and the
// decision to round up).
#pragma once

#include <cstdint>

#include "platform/arithmetic/encoding.h"
#include "platform/arithmetic/wide_integer.h"

namespace rs {
namespace arithmetic {

inline constexpr std::uint64_t kHalf = std::uint64_t{1} << 63;  // of a 64-bit remainder

// value >> shift with every bit shifted out gathered in the lowest bit
// (shift >= 0), so that a later rounding still sees that something was lost.
inline Wide ShiftRightSticky(Wide value, int shift) {
    if (shift == 0) return value;
    if (shift >= 128) return value != 0 ? 1 : 0;
    const bool lost = (value << (128 - shift)) != 0;
    return (value >> shift) | (lost ? 1 : 0);
}

// Whether a 64-bit integer part with the given remainder below it (the
// remainder's top bit weighs one half) rounds up, to nearest, ties to even.
inline bool RoundsUp(std::uint64_t integer, std::uint64_t remainder) {
    return remainder > kHalf || (remainder == kHalf && (integer & 1) != 0);
}

// Rounds m * 2^(exponent - 127) to the extended format, m's top bit set
// (or m zero). The one place where results are rounded.
[[gnu::always_inline]] inline Extended Round(bool negative, int exponent, Wide m) {
    if (m == 0) return SignedZero(negative);
    if (exponent < kMinExponent) {  // a denormal: fewer significant bits
        m = ShiftRightSticky(m, kMinExponent - exponent > 200 ? 200 : kMinExponent - exponent);
        exponent = kMinExponent;
    }
    std::uint64_t significand = HighHalf(m);
    if (RoundsUp(significand, LowHalf(m))) {
        ++significand;
        if (significand == 0) {  // carried out of the 64 bits: 2^64
            significand = kIntegerBit;
            ++exponent;
        }
    }
    if (exponent > kMaxExponent) return Infinity(negative);
    if ((significand & kIntegerBit) == 0) {  // still a denormal (or zero)
        return Extended::FromBits(negative ? kSignBit : 0, significand);
    }
    return PackNormal(negative, exponent, significand);
}

}  // namespace arithmetic
}  // namespace rs
