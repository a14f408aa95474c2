// Addition and subtraction: the operands aligned in a 128-bit window, added
// or subtracted as magnitudes, and rounded once.
#include <utility>

#include "platform/arithmetic/encoding.h"
#include "platform/arithmetic/extended.h"
#include "platform/arithmetic/nan_rules.h"
#include "platform/arithmetic/round.h"
#include "platform/arithmetic/wide_integer.h"

namespace rs {

using namespace arithmetic;

namespace {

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

}  // namespace

Extended operator+(Extended a, Extended b) { return Add(a, b); }
Extended operator-(Extended a, Extended b) {
    if (IsNan(b)) return PropagatedNan(a, b);  // a NaN keeps its sign
    return Add(a, -b);
}

}  // namespace rs
