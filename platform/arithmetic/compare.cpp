// The IEEE comparisons.
#include "platform/arithmetic/encoding.h"
#include "platform/arithmetic/extended.h"
#include "platform/arithmetic/wide_integer.h"

namespace rs {

using namespace arithmetic;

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

}  // namespace rs
