// Multiplication: the full 128-bit product of the significands, rounded once.
#include "platform/arithmetic/encoding.h"
#include "platform/arithmetic/extended.h"
#include "platform/arithmetic/nan_rules.h"
#include "platform/arithmetic/round.h"
#include "platform/arithmetic/wide_integer.h"

namespace rs {

using namespace arithmetic;

namespace {

// The product of two finite values other than zero, unpacked.
[[gnu::always_inline]] inline Extended MultiplyFinite(bool negative, Unpacked x, Unpacked y) {
    // The product of two significands in [2^63, 2^64) lies in [2^126, 2^128).
    Wide product = MultiplyWide(x.significand, y.significand);
    int exponent = x.exponent + y.exponent + 1;
    if ((HighHalf(product) & kIntegerBit) == 0) {
        product <<= 1;
        --exponent;
    }
    return Round(negative, exponent, product);
}

}  // namespace

// Normal operands, the common case, are taken as they are, as the addition
// takes them: only a denormal needs its leading zeros counted away.
Extended operator*(Extended a, Extended b) {
    const bool negative = NegativeOf(a) != NegativeOf(b);
    if (IsNormal(a) && IsNormal(b)) return MultiplyFinite(negative, UnpackNormal(a), UnpackNormal(b));
    if (IsNan(a) || IsNan(b)) return PropagatedNan(a, b);
    if (IsInf(a) || IsInf(b)) return IsZero(a) || IsZero(b) ? DefaultNan() : Infinity(negative);
    if (IsZero(a) || IsZero(b)) return SignedZero(negative);
    return MultiplyFinite(negative, Unpack(a), Unpack(b));
}

}  // namespace rs
