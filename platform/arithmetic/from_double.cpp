// The conversion from double for what the inline constructor leaves: zeros,
// denormal doubles (normal in the extended format), infinities and NaNs.
#include <cstdint>
#include <cstring>

#include "platform/arithmetic/encoding.h"
#include "platform/arithmetic/extended.h"
#include "platform/arithmetic/nan_rules.h"

namespace rs {

using namespace arithmetic;

Extended Extended::FromOtherDouble(double value) {
    Extended result;
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    const bool negative = (bits >> 63) != 0;
    const int field = static_cast<int>((bits >> 52) & 0x7FF);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    if (field == 0x7FF) {
        result = fraction == 0 ? Infinity(negative) : NanFromDouble(negative, fraction);
    } else if (field == 0) {
        if (fraction == 0) {
            result = SignedZero(negative);
        } else {  // a denormal double: fraction * 2^-1074, normal in the extended format
            const int shift = __builtin_clzll(fraction);
            result = PackNormal(negative, -1074 + 63 - shift, fraction << shift);
        }
    } else {
        result = PackNormal(negative, field - 1023, kIntegerBit | (fraction << 11));
    }
    return result;
}

}  // namespace rs
