#include "calc/decimal_count.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/failures.h"

namespace rs {
namespace {

// One step next to each 10^(k + 1/2) from 10^-322.5 to 10^307.5, written by
// scripts/generate-decimal-count-steps.py, which decides every rounding of
// the chain with exact rational arithmetic on certain bounds of log2(t).
constexpr double kSteps[] = {
#include "calc/decimal_count_steps.inc"
};
static_assert(std::size(kSteps) == 631, "one step for each rounded logarithm from -322 to 308");

// The rounded logarithm of a positive finite double: the least one plus the
// number of steps at or below it.
int RoundedLogarithm(double tolerance) {
    const double* const firstAbove = std::upper_bound(std::begin(kSteps), std::end(kSteps), tolerance);
    return kLeastRoundedLogarithm + static_cast<int>(firstAbove - std::begin(kSteps));
}

}  // namespace

int DecimalCount(double tolerance) {
    // The logarithm of zero is a division by zero; that of a negative number,
    // NaN or infinity cannot be taken or rounded to an integer.
    if (tolerance == 0) throw EZeroDivide();
    if (!(tolerance > 0) || std::isinf(tolerance)) throw EInvalidOp();
    return std::abs(RoundedLogarithm(tolerance));
}

std::span<const double> DecimalCountSteps() { return kSteps; }

}  // namespace rs
