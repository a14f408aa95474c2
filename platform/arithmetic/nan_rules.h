// The NaN rules of the x87 unit, which the type follows so that its NaNs
// have the same bits: the NaN an invalid operation makes, the NaN an
// operation with NaN operands passes on, and how a NaN's payload crosses
// the conversions from and to double.
#pragma once

#include <cstdint>

#include "platform/arithmetic/extended.h"

namespace rs {
namespace arithmetic {

// The NaN that an invalid operation gives (the x87 "indefinite").
Extended DefaultNan();
// The NaN made quiet, its sign and payload kept.
Extended Quieted(Extended nan);
// The NaN result of an operation with a NaN operand (a or b).
Extended PropagatedNan(Extended a, Extended b);
// The NaN of a double NaN with the given sign and (non-zero) 52-bit
// fraction: made quiet, the fraction kept as the top of the payload.
Extended NanFromDouble(bool negative, std::uint64_t fraction);
// The bits of the double NaN of an extended NaN, but for the sign: quiet,
// with the top 51 bits of the payload kept.
std::uint64_t DoubleNanBitsOf(Extended nan);

}  // namespace arithmetic
}  // namespace rs
