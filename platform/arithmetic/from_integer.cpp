// The exact conversions from integers.
#include <cstdint>

#include "platform/arithmetic/encoding.h"
#include "platform/arithmetic/extended.h"

namespace rs {

using namespace arithmetic;

Extended::Extended(std::uint64_t value) {
    // The early return matters because __builtin_clzll is undefined for zero.
    if (value == 0) return;
    // For 10 there are 60 leading zeros, so the exponent is 3.
    const int shift = __builtin_clzll(value);
    *this = PackNormal(false, 63 - shift, value << shift);
}

Extended::Extended(std::int32_t value) {
    // Widened before negating, since -INT32_MIN does not fit in 32 bits.
    const std::uint64_t magnitude =
        value < 0 ? static_cast<std::uint64_t>(-static_cast<std::int64_t>(value)) : static_cast<std::uint64_t>(value);
    *this = Extended(magnitude);
    if (value < 0) *this = -*this;
}

}  // namespace rs
