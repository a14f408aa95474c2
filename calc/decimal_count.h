// The number of decimals with which a tolerance is printed.
#pragma once

#include <span>

namespace rs {

// The magnitude of the tolerance's base-10 logarithm, rounded to an integer
// with ties to even. The logarithm is the one the x87 unit forms, taken as
// exact arithmetic: log2(tolerance) times log10(2) rounded to the extended
// format, that product rounded once to the extended format, then held as a
// double; so the count never depends on the processor or the C library.
// Tolerance zero (either sign) raises EZeroDivide; a negative tolerance, NaN
// or infinity raises EInvalidOp.
int DecimalCount(double tolerance);

// Smallest rounded logarithm a positive double has (that of the smallest
// denormal), and the step doubles: entry j is the smallest double whose
// rounded logarithm is at least kLeastRoundedLogarithm + 1 + j. Increasing.
inline constexpr int kLeastRoundedLogarithm = -323;
std::span<const double> DecimalCountSteps();

}  // namespace rs
