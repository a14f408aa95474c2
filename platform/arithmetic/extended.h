// The 80-bit extended format, in software: a sign, a 15-bit biased exponent
// and a 64-bit significand with an explicit integer bit. Every operation is
// rounded to nearest with ties to even; results below 2^-16382 are
// denormals (gradual underflow) and results beyond the largest finite value
// are infinities. All conditions are silent: nothing traps and no flag is
// kept, so the same operands give the same bits on every processor.
//
// This header is the type's interface; its operations live one job a file
// beside it in platform/arithmetic/ (the rounding in round.h, the NaN rules
// in nan_rules.*, the two double shortcuts in as_double_shortcuts.cpp).
#pragma once

#include <cfloat>
#include <climits>
#include <cstdint>
#include <cstring>
#include <limits>

static_assert(DBL_MANT_DIG == 53 && std::numeric_limits<double>::is_iec559, "double must be IEEE 754 binary64");
#if defined(__FAST_MATH__)
#error "the program must not be built with -ffast-math"
#endif

namespace rs {

class Extended {
public:
    constexpr Extended() = default;  // +0
    // Exact conversions: every int32, uint64 and double is an extended value.
    Extended(double value) {  // NOLINT: exact, like the promotion of a double
        std::uint64_t bits;
        std::memcpy(&bits, &value, sizeof bits);
        const unsigned field = static_cast<unsigned>(bits >> 52) & 0x7FF;
        if (field - 1u < 0x7FEu) {  // a normal double, the common case: no rounding, no normalisation
            significand_ = (std::uint64_t{1} << 63) | (bits << 11);
            signAndExponent_ = static_cast<std::uint16_t>(((bits >> 48) & 0x8000) | (field - 1023 + 16383));
        } else {
            *this = FromOtherDouble(value);
        }
    }
    Extended(std::int32_t value);   // NOLINT
    Extended(std::uint64_t value);  // NOLINT

    // The value with the given encoding: the sign bit and biased exponent in
    // the top 16 bits, the significand (integer bit included) below them.
    // Any encoding is kept as given, but the operations are right only on
    // the encodings the type itself produces, those IsCanonical accepts. The
    // others are the x87 unit's unnormals (exponent field neither 0 nor
    // 0x7FFF with the integer bit clear; their sums are wrong), pseudo-
    // denormals (field 0, integer bit set; they compare wrongly), and pseudo-
    // infinities and pseudo-NaNs (field 0x7FFF, integer bit clear); what the
    // operations make of them is not specified.
    static constexpr Extended FromBits(std::uint16_t signAndExponent, std::uint64_t significand) {
        Extended value;
        value.signAndExponent_ = signAndExponent;
        value.significand_ = significand;
        return value;
    }
    constexpr std::uint16_t SignAndExponent() const { return signAndExponent_; }
    constexpr std::uint64_t Significand() const { return significand_; }

private:
    static Extended FromOtherDouble(double value);  // a zero, a denormal, an infinity or a NaN

    std::uint64_t significand_ = 0;
    std::uint16_t signAndExponent_ = 0;
};

Extended operator+(Extended a, Extended b);
Extended operator-(Extended a, Extended b);
Extended operator*(Extended a, Extended b);
Extended operator/(Extended a, Extended b);
inline Extended operator-(Extended value) {
    return Extended::FromBits(static_cast<std::uint16_t>(value.SignAndExponent() ^ 0x8000), value.Significand());
}
inline Extended Abs(Extended value) {
    return Extended::FromBits(static_cast<std::uint16_t>(value.SignAndExponent() & 0x7FFF), value.Significand());
}

// 1 / n for n >= 1 (checked in debug builds, platform/arithmetic/preconditions.h),
// rounded as Extended(1) / Extended(n) is, with one integer division and
// none of the general division's case analysis.
Extended Reciprocal(std::uint32_t n);
// ToDouble(Reciprocal(n)): for n below 2^17 mostly the double quotient
// 1.0 / n, taken only where its exact remainder shows that rounding through
// the extended format first cannot give another double.
double ReciprocalAsDouble(std::uint32_t n);
// ToDouble(Extended(a) + Extended(b)): mostly the double sum a + b, taken
// only where its exact error shows that rounding through the extended format
// first cannot give another double.
double SumAsDouble(double a, double b);

inline Extended& operator+=(Extended& a, Extended b) { return a = a + b; }
inline Extended& operator-=(Extended& a, Extended b) { return a = a - b; }
inline Extended& operator*=(Extended& a, Extended b) { return a = a * b; }
inline Extended& operator/=(Extended& a, Extended b) { return a = a / b; }

// IEEE comparisons: a NaN is unordered, so every comparison with it but !=
// is false; +0 equals -0.
bool operator==(Extended a, Extended b);
bool operator<(Extended a, Extended b);
bool operator<=(Extended a, Extended b);
inline bool operator!=(Extended a, Extended b) { return !(a == b); }
inline bool operator>(Extended a, Extended b) { return b < a; }
inline bool operator>=(Extended a, Extended b) { return b <= a; }

// The classes of value, by the exponent field (0x7FFF for both infinities
// and NaNs) and the significand (the integer bit alone for an infinity).
inline bool IsInf(Extended value) {
    return (value.SignAndExponent() & 0x7FFF) == 0x7FFF && value.Significand() == std::uint64_t{1} << 63;
}
inline bool IsNan(Extended value) {
    return (value.SignAndExponent() & 0x7FFF) == 0x7FFF && value.Significand() != std::uint64_t{1} << 63;
}
inline bool SignBit(Extended value) { return (value.SignAndExponent() & 0x8000) != 0; }

// Whether the encoding is one that the type's operations produce: a zero or
// a denormal (exponent field 0, integer bit clear), a normal value (field 1
// to 0x7FFE, integer bit set), an infinity or a NaN (field 0x7FFF, integer
// bit set). The operations are right on these; see FromBits.
constexpr bool IsCanonical(Extended value) {
    const unsigned field = value.SignAndExponent() & 0x7FFFu;
    const bool integerBit = (value.Significand() >> 63) != 0;
    return field == 0 ? !integerBit : integerBit;
}

// BinaryExponent of the values that have no exponent: the type's own, so
// that they are the same on every system (the C library's FP_ILOGB0 and
// FP_ILOGBNAN differ from one library to the next). Zero and a NaN both give
// INT_MIN, far below the exponent of any finite value (-16445 at the least),
// as ilogb does with the C library of x86-64 Linux; IsNan tells them apart.
inline constexpr int kBinaryExponentOfZero = INT_MIN;
inline constexpr int kBinaryExponentOfInfinity = INT_MAX;
inline constexpr int kBinaryExponentOfNan = INT_MIN;

// The exponent of the highest one bit (ilogb): floor(log2 |value|) for a
// finite value other than zero; for a zero, an infinity or a NaN the
// constants above.
int BinaryExponent(Extended value);

// value * 2^k, rounded (only a denormal or an overflowing result rounds).
Extended ScaleByPowerOfTwo(Extended value, int k);

// ToDouble for what its inline part leaves: zeros, infinities, NaNs, and
// values that round to a denormal double, to infinity or to zero.
double ToDoubleOutsideTheNormalRange(Extended value);

// The double nearest to the value, ties to even; denormal doubles are
// rounded correctly, and a magnitude of 2^1024 - 2^970 or more becomes an
// infinity.
inline double ToDouble(Extended value) {
    const int exponent = (value.SignAndExponent() & 0x7FFF) - 16383;
    const std::uint64_t significand = value.Significand();
    // Normal doubles (and the carry of the largest into infinity): 53 of the
    // 64 bits, the rest rounded to nearest with ties to even.
    if (static_cast<unsigned>(exponent + 1022) >= 2046u || (significand >> 63) == 0)
        return ToDoubleOutsideTheNormalRange(value);
    std::uint64_t r = significand >> 11;
    const std::uint64_t rest = significand & 0x7FF;
    if (rest > 0x400 || (rest == 0x400 && (r & 1) != 0)) ++r;  // 2^53 at most: the exponent takes the carry
    const std::uint64_t sign = static_cast<std::uint64_t>(value.SignAndExponent() & 0x8000) << 48;
    const std::uint64_t bits = sign | ((static_cast<std::uint64_t>(exponent + 1022) << 52) + r);
    double result;
    std::memcpy(&result, &bits, sizeof result);
    return result;
}

// The integer nearest to the value, ties to even; a NaN, an infinity or a
// value outside the 64-bit range gives INT64_MIN, as the x87 store does.
std::int64_t RoundToInteger(Extended value);

}  // namespace rs
