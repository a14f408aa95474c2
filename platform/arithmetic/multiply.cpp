// Multiplication: the full 128-bit product of the significands, rounded once.
#include "platform/arithmetic/encoding.h"
#include "platform/arithmetic/extended.h"
#include "platform/arithmetic/nan_rules.h"
#include "platform/arithmetic/round.h"
#include "platform/arithmetic/wide_integer.h"

namespace rs {

using namespace arithmetic;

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

}  // namespace rs
