#include "platform/extended.h"

#include <climits>
#include <cmath>
#include <cstring>
#include <utility>

#include "platform/wide_integer.h"

namespace rs {
namespace {

constexpr int kExponentBias = 16383;
constexpr int kMinExponent = 1 - kExponentBias;  // of the smallest normal value, 2^-16382
constexpr int kMaxExponent = kExponentBias;      // of the largest finite value
constexpr std::uint16_t kSignBit = 0x8000;
constexpr std::uint16_t kSpecialExponent = 0x7FFF;
constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
constexpr std::uint64_t kQuietBit = std::uint64_t{1} << 62;
constexpr std::uint64_t kHalf = std::uint64_t{1} << 63;  // of a 64-bit remainder

// A finite value other than zero as sign, exponent and a significand whose
// integer bit is set: significand * 2^(exponent - 63).
struct Unpacked {
    bool negative;
    int exponent;
    std::uint64_t significand;
};

bool NegativeOf(Extended value) { return (value.SignAndExponent() & kSignBit) != 0; }
int ExponentFieldOf(Extended value) { return value.SignAndExponent() & kSpecialExponent; }
bool IsZero(Extended value) { return ExponentFieldOf(value) == 0 && value.Significand() == 0; }
bool IsSpecial(Extended value) { return ExponentFieldOf(value) == kSpecialExponent; }

Extended SignedZero(bool negative) { return Extended::FromBits(negative ? kSignBit : 0, 0); }
Extended Infinity(bool negative) {
    return Extended::FromBits(static_cast<std::uint16_t>((negative ? kSignBit : 0) | kSpecialExponent), kIntegerBit);
}
// The NaN that an invalid operation gives (the x87 "indefinite").
Extended DefaultNan() { return Extended::FromBits(kSignBit | kSpecialExponent, kIntegerBit | kQuietBit); }
Extended Quieted(Extended nan) { return Extended::FromBits(nan.SignAndExponent(), nan.Significand() | kQuietBit); }

bool IsQuiet(Extended nan) { return (nan.Significand() & kQuietBit) != 0; }

// The NaN result of an operation with a NaN operand, as the x87 unit gives
// it: the NaN, made quiet; of two NaNs a quiet one before a signalling one,
// else the one with the larger significand.
Extended PropagatedNan(Extended a, Extended b) {
    if (!IsNan(a)) return Quieted(b);
    if (!IsNan(b)) return Quieted(a);
    if (IsQuiet(a) != IsQuiet(b)) return IsQuiet(a) ? a : b;
    if (a.Significand() != b.Significand()) return Quieted(a.Significand() > b.Significand() ? a : b);
    return Quieted(NegativeOf(a) ? b : a);
}

// A finite value other than zero; a denormal is normalised.
Unpacked Unpack(Extended value) {
    const int field = ExponentFieldOf(value);
    std::uint64_t significand = value.Significand();
    int exponent = field == 0 ? kMinExponent : field - kExponentBias;
    const int shift = __builtin_clzll(significand);
    significand <<= shift;
    exponent -= shift;
    return {NegativeOf(value), exponent, significand};
}

// Whether the value is normal: finite, not zero and not a denormal.
bool IsNormal(Extended value) { return static_cast<unsigned>(ExponentFieldOf(value)) - 1u < 0x7FFEu; }

// A normal value: its integer bit is set already.
Unpacked UnpackNormal(Extended value) {
    return {NegativeOf(value), ExponentFieldOf(value) - kExponentBias, value.Significand()};
}

// An exact value whose exponent lies in the normal range.
Extended PackNormal(bool negative, int exponent, std::uint64_t significand) {
    return Extended::FromBits(static_cast<std::uint16_t>((negative ? kSignBit : 0) | (exponent + kExponentBias)),
                              significand);
}

// value >> shift with every bit shifted out gathered in the lowest bit
// (shift >= 0), so that a later rounding still sees that something was lost.
Wide ShiftRightSticky(Wide value, int shift) {
    if (shift == 0) return value;
    if (shift >= 128) return value != 0 ? 1 : 0;
    const bool lost = (value << (128 - shift)) != 0;
    return (value >> shift) | (lost ? 1 : 0);
}

// Whether a 64-bit integer part with the given remainder below it (the
// remainder's top bit weighs one half) rounds up, to nearest, ties to even.
bool RoundsUp(std::uint64_t integer, std::uint64_t remainder) {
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

// |a| >= |b|, both finite and not zero.
bool MagnitudeAtLeast(const Unpacked& a, const Unpacked& b) {
    return a.exponent != b.exponent ? a.exponent > b.exponent : a.significand >= b.significand;
}

// A significand shifted right to the exponent of a larger operand, in a
// 128-bit window (its top half in the integer's place); bits shifted out of
// the window are gathered in its lowest bit, so that rounding still sees them.
[[gnu::always_inline]] inline Wide Aligned(std::uint64_t significand, int shift) {
    if (shift == 0) return MakeWide(significand, 0);
    if (shift < 64) return MakeWide(significand >> shift, significand << (64 - shift));
    if (shift == 64) return significand;
    if (shift < 128) return (significand >> (shift - 64)) | ((significand << (128 - shift)) != 0 ? 1 : 0);
    return 1;  // the significand is not zero
}

[[gnu::always_inline]] inline Extended AddFinite(Unpacked a, Unpacked b) {
    if (!MagnitudeAtLeast(a, b)) std::swap(a, b);
    const Wide smaller = Aligned(b.significand, a.exponent - b.exponent);
    if (a.negative == b.negative) {
        std::uint64_t high = a.significand + HighHalf(smaller);
        std::uint64_t low = LowHalf(smaller);
        int exponent = a.exponent;
        if (high < a.significand) {  // carried out of 64 bits: one place to the right, the lost bit kept
            low = (high << 63) | (low >> 1) | (low & 1);
            high = (high >> 1) | kIntegerBit;
            ++exponent;
        }
        return Round(a.negative, exponent, MakeWide(high, low));
    }
    Wide difference = MakeWide(a.significand, 0) - smaller;
    if (difference == 0) return SignedZero(false);  // x - x is +0 when rounding to nearest
    const int shift = LeadingZeros(difference);
    difference <<= shift;
    return Round(a.negative, a.exponent - shift, difference);
}

Extended Add(Extended a, Extended b) {
    if (IsNormal(a) && IsNormal(b)) return AddFinite(UnpackNormal(a), UnpackNormal(b));  // the common case first
    if (IsNan(a) || IsNan(b)) return PropagatedNan(a, b);
    if (IsInf(a) && IsInf(b)) return NegativeOf(a) == NegativeOf(b) ? a : DefaultNan();
    if (IsInf(a)) return a;
    if (IsInf(b)) return b;
    if (IsZero(a) && IsZero(b)) return SignedZero(NegativeOf(a) && NegativeOf(b));
    if (IsZero(a)) return b;
    if (IsZero(b)) return a;
    return AddFinite(Unpack(a), Unpack(b));
}

// The remainder of a division by the divisor as the 64-bit remainder that
// Round expects: above, at or below one half, and whether anything is left.
std::uint64_t RemainderOfDivision(std::uint64_t remainder, std::uint64_t divisor) {
    const Wide twice = static_cast<Wide>(remainder) * 2;
    if (twice > divisor) return kHalf | 1;
    if (twice == divisor) return kHalf;
    return remainder != 0 ? 1 : 0;
}

}  // namespace

Extended Extended::FromOtherDouble(double value) {
    Extended result;
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    const bool negative = (bits >> 63) != 0;
    const int field = static_cast<int>((bits >> 52) & 0x7FF);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    const std::uint16_t sign = negative ? kSignBit : 0;
    if (field == 0x7FF) {  // an infinity, or a NaN (made quiet, its payload kept)
        const std::uint64_t payload = fraction << 11;
        result = FromBits(sign | kSpecialExponent, kIntegerBit | payload | (fraction != 0 ? kQuietBit : 0));
    } else if (field == 0) {
        if (fraction == 0) {
            result = SignedZero(negative);
        } else {  // a denormal double: fraction * 2^-1074, normal in the extended format
            const int shift = __builtin_clzll(fraction);
            result = PackNormal(negative, -1074 + 63 - shift, fraction << shift);
        }
    } else {
        result = PackNormal(negative, field - 1023, kIntegerBit | (fraction << 11));
    }
    return result;
}

Extended::Extended(std::uint64_t value) {
    if (value == 0) return;
    const int shift = __builtin_clzll(value);
    *this = PackNormal(false, 63 - shift, value << shift);
}

Extended::Extended(std::int32_t value) {
    const std::uint64_t magnitude =
        value < 0 ? static_cast<std::uint64_t>(-static_cast<std::int64_t>(value)) : static_cast<std::uint64_t>(value);
    *this = Extended(magnitude);
    if (value < 0) *this = -*this;
}

Extended operator+(Extended a, Extended b) { return Add(a, b); }
Extended operator-(Extended a, Extended b) {
    if (IsNan(b)) return PropagatedNan(a, b);  // a NaN keeps its sign
    return Add(a, -b);
}

Extended operator*(Extended a, Extended b) {
    const bool negative = NegativeOf(a) != NegativeOf(b);
    if (!IsNormal(a) || !IsNormal(b)) {
        if (IsNan(a) || IsNan(b)) return PropagatedNan(a, b);
        if (IsInf(a) || IsInf(b)) return IsZero(a) || IsZero(b) ? DefaultNan() : Infinity(negative);
        if (IsZero(a) || IsZero(b)) return SignedZero(negative);
    }
    const Unpacked x = Unpack(a), y = Unpack(b);
    // The product of two significands in [2^63, 2^64) lies in [2^126, 2^128).
    Wide product = MultiplyWide(x.significand, y.significand);
    int exponent = x.exponent + y.exponent + 1;
    if ((HighHalf(product) & kIntegerBit) == 0) {
        product <<= 1;
        --exponent;
    }
    return Round(negative, exponent, product);
}

Extended operator/(Extended a, Extended b) {
    const bool negative = NegativeOf(a) != NegativeOf(b);
    if (!IsNormal(a) || !IsNormal(b)) {
        if (IsNan(a) || IsNan(b)) return PropagatedNan(a, b);
        if (IsInf(a)) return IsInf(b) ? DefaultNan() : Infinity(negative);
        if (IsInf(b)) return SignedZero(negative);
        if (IsZero(b)) return IsZero(a) ? DefaultNan() : Infinity(negative);
        if (IsZero(a)) return SignedZero(negative);
    }
    const Unpacked x = Unpack(a), y = Unpack(b);
    // The dividend is shifted so that the quotient lies in [2^63, 2^64).
    const bool atLeastOne = x.significand >= y.significand;
    const Wide dividend = static_cast<Wide>(x.significand) << (atLeastOne ? 63 : 64);
    std::uint64_t remainder;
    const std::uint64_t quotient = DivideWide(dividend, y.significand, remainder);
    const int exponent = x.exponent - y.exponent - (atLeastOne ? 0 : 1);
    return Round(negative, exponent, MakeWide(quotient, RemainderOfDivision(remainder, y.significand)));
}

Extended Reciprocal(std::uint32_t n) {
    // n = d * 2^(shift - 63) with d's top bit set, so 1 / n = 2^(63 - shift) / d.
    const int shift = __builtin_clzll(n);
    const std::uint64_t d = std::uint64_t{n} << shift;
    if (d == kIntegerBit) return PackNormal(false, shift - 63, kIntegerBit);  // a power of two: exact
    // Otherwise 2^127 / d lies strictly between 2^63 and 2^64: a full significand and its remainder.
    std::uint64_t remainder;
    const std::uint64_t quotient = DivideWide(MakeWide(kIntegerBit, 0), d, remainder);
    return Round(false, shift - 64, MakeWide(quotient, RemainderOfDivision(remainder, d)));
}

namespace {

// The quick ways take double operations as rounded once, to double; where
// they are evaluated in a wider format (the x87 unit) only the exact ways run.
constexpr bool kDoubleOperationsAreExact = FLT_EVAL_METHOD == 0;

// Divisors below this bound have double quotients 1.0 / n whose exact
// remainder fits the 128-bit integers.
constexpr std::uint32_t kSmallDivisorLimit = 1u << 17;

// Whether q = M * 2^E, the double quotient of 1 / n, lies closer to 1 / n
// than half its unit less half a unit of the extended format. Then 1 / n
// rounded to 64 bits stays strictly between the two halfway points around
// q, and rounding that to double gives q as well. A power of two (M = 2^52)
// has a finer unit below it and is left to the exact way.
bool RoundsToTheSameDouble(double q, std::uint32_t n) {
    std::uint64_t bits;
    std::memcpy(&bits, &q, sizeof bits);
    const std::uint64_t m = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    const int e = static_cast<int>((bits >> 52) & 0x7FF) - 1075;
    if (m == std::uint64_t{1} << 52 || e > -53 || e < -70) return false;
    // 1 / n - q = D * 2^e / n with the integer D = 2^-e - M * n. The quotient is rounded
    // correctly, so |D| <= n / 2 and D is exact modulo 2^64. The unit of q is 2^e and
    // the extended format's unit there is 2^(e - 11), so the test is |D| < n * (1/2 - 1/2^12).
    const std::uint64_t power = -e < 64 ? std::uint64_t{1} << -e : 0;  // 2^-e modulo 2^64
    const auto d = static_cast<std::int64_t>(power - m * n);
    const std::uint64_t distance = static_cast<std::uint64_t>(d < 0 ? -d : d);
    return distance * 4096 < std::uint64_t{2047} * n;
}

// Whether a double sum lies closer to the exact sum (sum + error) than half
// its unit less half a unit of the extended format: then the exact sum
// rounded to 64 bits stays strictly between the two halfway points around
// the sum, and rounding that to double gives the sum as well. A power of two
// has a finer unit below it, and sums near the ends of the range are left
// to the exact way.
bool IsClearOfTheHalfwayPoints(double sum, double error) {
    std::uint64_t bits;
    std::memcpy(&bits, &sum, sizeof bits);
    const int field = static_cast<int>((bits >> 52) & 0x7FF);
    if (field <= 100 || field == 0x7FF || (bits & ((std::uint64_t{1} << 52) - 1)) == 0) return false;
    const std::uint64_t halfUnitBits = static_cast<std::uint64_t>(field - 53) << 52;
    double halfUnit;
    std::memcpy(&halfUnit, &halfUnitBits, sizeof halfUnit);
    const double bound = halfUnit - halfUnit * 0x1p-11;  // exact: eleven significant bits
    return std::fabs(error) < bound;
}

}  // namespace

double ReciprocalAsDouble(std::uint32_t n) {
    if (kDoubleOperationsAreExact && n < kSmallDivisorLimit) {
        const double q = 1.0 / static_cast<double>(n);
        if (RoundsToTheSameDouble(q, n)) return q;
    }
    return ToDouble(Reciprocal(n));
}

double SumAsDouble(double a, double b) {
    if (kDoubleOperationsAreExact) {
        const double sum = a + b;
        // The exact error of the rounded sum (Knuth's two-sum): a + b = sum + error.
        const double bPart = sum - a;
        const double error = (a - (sum - bPart)) + (b - bPart);
        if (IsClearOfTheHalfwayPoints(sum, error)) return sum;
    }
    return ToDouble(Extended(a) + Extended(b));
}

Extended operator-(Extended value) {
    return Extended::FromBits(static_cast<std::uint16_t>(value.SignAndExponent() ^ kSignBit), value.Significand());
}

Extended Abs(Extended value) {
    return Extended::FromBits(static_cast<std::uint16_t>(value.SignAndExponent() & ~kSignBit), value.Significand());
}

namespace {

// Orders magnitudes: the encodings of finite values sort as their values.
Wide MagnitudeKey(Extended value) {
    return MakeWide(static_cast<std::uint64_t>(ExponentFieldOf(value)), value.Significand());
}

// -1, 0 or 1 for ordered operands (neither a NaN).
int CompareOrdered(Extended a, Extended b) {
    if (IsZero(a) && IsZero(b)) return 0;
    const bool na = NegativeOf(a), nb = NegativeOf(b);
    if (na != nb) return na ? -1 : 1;
    const Wide ka = MagnitudeKey(a), kb = MagnitudeKey(b);
    const int magnitudeOrder = ka < kb ? -1 : (ka > kb ? 1 : 0);
    return na ? -magnitudeOrder : magnitudeOrder;
}

}  // namespace

bool operator==(Extended a, Extended b) { return !IsNan(a) && !IsNan(b) && CompareOrdered(a, b) == 0; }
bool operator<(Extended a, Extended b) { return !IsNan(a) && !IsNan(b) && CompareOrdered(a, b) < 0; }
bool operator<=(Extended a, Extended b) { return !IsNan(a) && !IsNan(b) && CompareOrdered(a, b) <= 0; }

bool IsInf(Extended value) { return IsSpecial(value) && value.Significand() == kIntegerBit; }
bool IsNan(Extended value) { return IsSpecial(value) && value.Significand() != kIntegerBit; }
bool SignBit(Extended value) { return NegativeOf(value); }

int BinaryExponent(Extended value) {
    if (IsNan(value)) return FP_ILOGBNAN;
    if (IsInf(value)) return INT_MAX;
    if (IsZero(value)) return FP_ILOGB0;
    return Unpack(value).exponent;
}

Extended ScaleByPowerOfTwo(Extended value, int k) {
    if (IsNan(value)) return Quieted(value);
    if (IsInf(value) || IsZero(value)) return value;
    const Unpacked x = Unpack(value);
    constexpr int kBeyondAnyResult = 1 << 16;  // keeps the sum far from int overflow
    const int scale = k > kBeyondAnyResult ? kBeyondAnyResult : (k < -kBeyondAnyResult ? -kBeyondAnyResult : k);
    return Round(x.negative, x.exponent + scale, MakeWide(x.significand, 0));
}

double ToDoubleOutsideTheNormalRange(Extended value) {
    const bool negative = NegativeOf(value);
    std::uint64_t bits = negative ? std::uint64_t{1} << 63 : 0;
    if (IsNan(value)) {  // quiet, with the top of the payload kept
        bits |= std::uint64_t{0x7FF8} << 48 | ((value.Significand() & ~kIntegerBit) >> 11);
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

std::int64_t RoundToInteger(Extended value) {
    if (IsSpecial(value)) return INT64_MIN;
    if (IsZero(value)) return 0;
    const Unpacked x = Unpack(value);
    if (x.exponent >= 63) return INT64_MIN;  // 2^63 or more: outside, or INT64_MIN itself
    const int shift = 63 - x.exponent;
    const Wide m = ShiftRightSticky(MakeWide(x.significand, 0), shift > 128 ? 128 : shift);
    std::uint64_t r = HighHalf(m);
    if (RoundsUp(r, LowHalf(m))) ++r;
    if (r > static_cast<std::uint64_t>(INT64_MAX)) return INT64_MIN;
    return x.negative ? -static_cast<std::int64_t>(r) : static_cast<std::int64_t>(r);
}

}  // namespace rs
