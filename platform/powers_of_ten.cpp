/*
 * Builds each power of ten as an exact big integer, rounds it once to 64 significant bits and
 * keeps the rounded powers in tables made on first use. Scaling splits the exponent into table
 * indices and multiplies or divides step by step. The integers never carry a zero top limb, which
 * the bit counting relies on.
 */
#include "platform/powers_of_ten.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/extended.h"

namespace rs {
namespace {

// An unsigned integer of arbitrary size, little-endian in 32-bit limbs.
using BigInteger = std::vector<std::uint32_t>;

void MultiplyBySmall(BigInteger& number, std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (std::uint32_t& limb : number) {
        // Cannot overflow: (2^32 - 1)^2 plus a carry of 2^32 - 1 is still below 2^64.
        std::uint64_t product = static_cast<std::uint64_t>(limb) * factor + carry;
        limb = static_cast<std::uint32_t>(product);
        carry = product >> 32;
    }
    if (carry != 0) number.push_back(static_cast<std::uint32_t>(carry));
}

// The top limb must not be zero, as __builtin_clz(0) is undefined; numbers here start at 1 and
// only grow.
int BitLength(const BigInteger& number) {
    const std::uint32_t top = number.back();
    return static_cast<int>(number.size() - 1) * 32 + (32 - __builtin_clz(top));
}

bool BitAt(const BigInteger& number, int position) {
    return (number[position / 32] >> (position % 32)) & 1u;
}

bool AnyBitBelow(const BigInteger& number, int position) {
    for (int bit = 0; bit < position; ++bit)
        if (BitAt(number, bit)) return true;
    return false;
}

// Rounds the integer to a 64-bit significand, to nearest with ties to even.
long double RoundToExtended(const BigInteger& number) {
    const int length = BitLength(number);
    if (length <= 64) {
        std::uint64_t value = number[0];
        if (number.size() > 1) value |= static_cast<std::uint64_t>(number[1]) << 32;
        return static_cast<long double>(value);
    }
    // 10^20 has 67 bits, so the shift is 3: bits 66 to 3 form the significand and bit 2 is the
    // round bit.
    const int shift = length - 64;
    std::uint64_t significand = 0;
    for (int bit = length - 1; bit >= shift; --bit) significand = (significand << 1) | BitAt(number, bit);
    const bool roundBit = BitAt(number, shift - 1);
    // Tells an exact tie from more than half; on a tie only an odd significand goes up.
    const bool sticky = AnyBitBelow(number, shift - 1);
    int exponent = shift;
    if (roundBit && (sticky || (significand & 1u))) {
        ++significand;
        if (significand == 0) {  // carried out of 64 bits: the value is 2^64
            significand = std::uint64_t{1} << 63;
            ++exponent;
        }
    }
    return std::ldexp(static_cast<long double>(significand), exponent);
}

long double ExactPowerOfTenRounded(int exponent) {
    BigInteger number{1};
    // 10^9 is the largest power that fits a 32-bit factor; 10^20 takes two such steps and two of
    // 10.
    for (; exponent >= 9; exponent -= 9) MultiplyBySmall(number, 1000000000u);
    for (; exponent > 0; --exponent) MultiplyBySmall(number, 10);
    return RoundToExtended(number);
}

struct PowerTables {
    std::array<long double, 32> units;       // 10^0 .. 10^31
    std::array<long double, 16> thirtyTwos;  // 10^(32 i), i = 0 .. 15
    std::array<long double, 10> fiveTwelves; // 10^(512 i), i = 0 .. 9
};

const PowerTables& Tables() {
    static const PowerTables tables = [] {
        PowerTables t;
        for (int i = 0; i < 32; ++i) t.units[i] = ExactPowerOfTenRounded(i);
        for (int i = 0; i < 16; ++i) t.thirtyTwos[i] = ExactPowerOfTenRounded(32 * i);
        for (int i = 0; i < 10; ++i) t.fiveTwelves[i] = ExactPowerOfTenRounded(512 * i);
        return t;
    }();
    return tables;
}

}  // namespace

long double NearestExtendedPowerOfTen(int exponent) { return ExactPowerOfTenRounded(exponent); }

// For m = 1000 the factors are 10^8, 10^480 and 10^512; m = 5119 uses the last entry of each
// table.
long double MultiplyByPowerOfTen(long double value, int m) {
    const PowerTables& t = Tables();
    value *= t.units[m % 32];
    if ((m / 32) % 16 != 0) value *= t.thirtyTwos[(m / 32) % 16];
    if (m / 512 != 0) value *= t.fiveTwelves[m / 512];
    return value;
}

// Dividing by the power itself avoids the extra rounding a reciprocal would bring.
long double DivideByPowerOfTen(long double value, int m) {
    const PowerTables& t = Tables();
    value /= t.units[m % 32];
    if ((m / 32) % 16 != 0) value /= t.thirtyTwos[(m / 32) % 16];
    if (m / 512 != 0) value /= t.fiveTwelves[m / 512];
    return value;
}

}  // namespace rs
