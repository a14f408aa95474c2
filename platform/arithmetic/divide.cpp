// Division: a 64-bit quotient of the significands with its remainder, rounded
// once; and the reciprocals of integers, the term table's divisions.
#include "platform/arithmetic/encoding.h"
#include "platform/arithmetic/extended.h"
#include "platform/arithmetic/nan_rules.h"
#include "platform/arithmetic/preconditions.h"
#include "platform/arithmetic/round.h"
#include "platform/arithmetic/wide_integer.h"

namespace rs {

using namespace arithmetic;

namespace {

// The remainder of a division by the divisor as the 64-bit remainder that
// Round expects: above or below one half, and whether anything is left.
//
// It is never exactly one half, so no tie needs telling apart. Both callers
// divide a dividend N = x * 2^k by a divisor d with a quotient q of 64 bits,
// q >= 2^63, and x < 2^64. Were the remainder d / 2, then 2N = (2q + 1) * d:
// the odd number 2q + 1 would divide 2N = x * 2^(k+1), hence divide x (x > 0),
// and so 2q + 1 <= x < 2^64; but 2q + 1 > 2^64. (In the division x is the
// dividend's significand, in the reciprocal x = 1.)
std::uint64_t RemainderOfDivision(std::uint64_t remainder, std::uint64_t divisor) {
    const Wide twice = static_cast<Wide>(remainder) * 2;
    if (twice > divisor) return kHalf | 1;
    return remainder != 0 ? 1 : 0;
}

// The quotient of two finite values other than zero, unpacked.
[[gnu::always_inline]] inline Extended DivideFinite(bool negative, Unpacked x, Unpacked y) {
    // The dividend is shifted so that the quotient lies in [2^63, 2^64).
    const bool atLeastOne = x.significand >= y.significand;
    const Wide dividend = static_cast<Wide>(x.significand) << (atLeastOne ? 63 : 64);
    std::uint64_t remainder;
    const std::uint64_t quotient = DivideWide(dividend, y.significand, remainder);
    const int exponent = x.exponent - y.exponent - (atLeastOne ? 0 : 1);
    return Round(negative, exponent, MakeWide(quotient, RemainderOfDivision(remainder, y.significand)));
}

}  // namespace

// Normal operands, the common case, are taken as they are, as the addition
// takes them: only a denormal needs its leading zeros counted away.
Extended operator/(Extended a, Extended b) {
    const bool negative = NegativeOf(a) != NegativeOf(b);
    if (IsNormal(a) && IsNormal(b)) return DivideFinite(negative, UnpackNormal(a), UnpackNormal(b));
    if (IsNan(a) || IsNan(b)) return PropagatedNan(a, b);
    if (IsInf(a)) return IsInf(b) ? DefaultNan() : Infinity(negative);
    if (IsInf(b)) return SignedZero(negative);
    if (IsZero(b)) return IsZero(a) ? DefaultNan() : Infinity(negative);
    if (IsZero(a)) return SignedZero(negative);
    return DivideFinite(negative, Unpack(a), Unpack(b));
}

Extended Reciprocal(std::uint32_t n) {
    RIEMANN_EXPECTS(n >= 1);  // the count of leading zeros of 0 is undefined
    // d = n * 2^shift has its top bit set, so 1 / n = 2^shift / d.
    const int shift = __builtin_clzll(n);
    const std::uint64_t d = std::uint64_t{n} << shift;
    if (d == kIntegerBit) return PackNormal(false, shift - 63, kIntegerBit);  // a power of two: exact
    // Otherwise 2^127 / d lies strictly between 2^63 and 2^64: a full significand and its remainder.
    std::uint64_t remainder;
    const std::uint64_t quotient = DivideWide(MakeWide(kIntegerBit, 0), d, remainder);
    return Round(false, shift - 64, MakeWide(quotient, RemainderOfDivision(remainder, d)));
}

}  // namespace rs
