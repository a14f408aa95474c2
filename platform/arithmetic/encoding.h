// The encoding of the extended format, for the files of the type itself (not
// for its users): the fields, the classes of value that the operations tell
// apart, and a finite value taken apart into sign, exponent and significand
// and put back together.
#pragma once

#include <cstdint>

#include "platform/arithmetic/extended.h"

namespace rs {
namespace arithmetic {

inline constexpr int kExponentBias = 16383;
inline constexpr int kMinExponent = 1 - kExponentBias;  // of the smallest normal value, 2^-16382
inline constexpr int kMaxExponent = kExponentBias;      // of the largest finite value
inline constexpr std::uint16_t kSignBit = 0x8000;
inline constexpr std::uint16_t kSpecialExponent = 0x7FFF;
inline constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
inline constexpr std::uint64_t kQuietBit = std::uint64_t{1} << 62;

// A finite value other than zero as sign, exponent and a significand whose
// integer bit is set: significand * 2^(exponent - 63).
struct Unpacked {
    bool negative;
    int exponent;
    std::uint64_t significand;
};

inline bool NegativeOf(Extended value) { return (value.SignAndExponent() & kSignBit) != 0; }
inline int ExponentFieldOf(Extended value) { return value.SignAndExponent() & kSpecialExponent; }
inline bool IsZero(Extended value) { return ExponentFieldOf(value) == 0 && value.Significand() == 0; }
inline bool IsSpecial(Extended value) { return ExponentFieldOf(value) == kSpecialExponent; }

inline Extended SignedZero(bool negative) { return Extended::FromBits(negative ? kSignBit : 0, 0); }
inline Extended Infinity(bool negative) {
    return Extended::FromBits(static_cast<std::uint16_t>((negative ? kSignBit : 0) | kSpecialExponent), kIntegerBit);
}

// A finite value other than zero; a denormal is normalised.
inline Unpacked Unpack(Extended value) {
    const int field = ExponentFieldOf(value);
    std::uint64_t significand = value.Significand();
    int exponent = field == 0 ? kMinExponent : field - kExponentBias;
    const int shift = __builtin_clzll(significand);
    significand <<= shift;
    exponent -= shift;
    return {NegativeOf(value), exponent, significand};
}

// Whether the value is normal: finite, not zero and not a denormal.
inline bool IsNormal(Extended value) { return static_cast<unsigned>(ExponentFieldOf(value)) - 1u < 0x7FFEu; }

// A normal value: its integer bit is set already.
inline Unpacked UnpackNormal(Extended value) {
    return {NegativeOf(value), ExponentFieldOf(value) - kExponentBias, value.Significand()};
}

// An exact value whose exponent lies in the normal range.
inline Extended PackNormal(bool negative, int exponent, std::uint64_t significand) {
    return Extended::FromBits(static_cast<std::uint16_t>((negative ? kSignBit : 0) | (exponent + kExponentBias)),
                              significand);
}

}  // namespace arithmetic
}  // namespace rs
