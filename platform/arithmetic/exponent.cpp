// The binary exponent of a value, and scaling by powers of two.
#include "platform/arithmetic/encoding.h"
#include "platform/arithmetic/extended.h"
#include "platform/arithmetic/nan_rules.h"
#include "platform/arithmetic/round.h"
#include "platform/arithmetic/wide_integer.h"

namespace rs {

using namespace arithmetic;

int BinaryExponent(Extended value) {
    if (IsNan(value)) return kBinaryExponentOfNan;
    if (IsInf(value)) return kBinaryExponentOfInfinity;
    if (IsZero(value)) return kBinaryExponentOfZero;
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

}  // namespace rs
