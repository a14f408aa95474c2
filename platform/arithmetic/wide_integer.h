// Unsigned 128-bit integers for the extended format's arithmetic: full
// products of two 64-bit significands, quotients of a 128-bit dividend, and
// the shifts and sums of aligned significands. GCC and Clang have a native
// type; a compiler without one needs a replacement for this header only.
#pragma once

#include <cstdint>

namespace rs {

__extension__ typedef unsigned __int128 Wide;

constexpr Wide MakeWide(std::uint64_t high, std::uint64_t low) { return (static_cast<Wide>(high) << 64) | low; }
constexpr std::uint64_t HighHalf(Wide value) { return static_cast<std::uint64_t>(value >> 64); }
constexpr std::uint64_t LowHalf(Wide value) { return static_cast<std::uint64_t>(value); }

// The exact 128-bit product of two 64-bit numbers.
constexpr Wide MultiplyWide(std::uint64_t a, std::uint64_t b) { return static_cast<Wide>(a) * b; }

// dividend / divisor and its remainder; the quotient must fit in 64 bits.
// On x86-64 one divide instruction does it (the quotient fits, so it cannot
// fault); elsewhere the compiler's 128-bit division. Integer division is
// exact, so both give the same quotient and remainder.
inline std::uint64_t DivideWide(Wide dividend, std::uint64_t divisor, std::uint64_t& remainder) {
#if defined(__x86_64__)
    std::uint64_t quotient;
    asm("divq %[divisor]"
        : "=a"(quotient), "=d"(remainder)
        : "a"(LowHalf(dividend)), "d"(HighHalf(dividend)), [divisor] "rm"(divisor)
        : "cc");
    return quotient;
#else
    const std::uint64_t quotient = static_cast<std::uint64_t>(dividend / divisor);
    remainder = static_cast<std::uint64_t>(dividend - static_cast<Wide>(quotient) * divisor);
    return quotient;
#endif
}

// The number of zero bits above the highest one bit; value must not be zero.
constexpr int LeadingZeros(Wide value) {
    const std::uint64_t high = HighHalf(value);
    return high != 0 ? __builtin_clzll(high) : 64 + __builtin_clzll(LowHalf(value));
}

}  // namespace rs
