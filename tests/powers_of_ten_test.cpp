// The table of powers of ten fixed at build time, against an independent
// derivation with big integers; on x86 that derivation is in turn checked
// against the C library's correctly rounded reader of long doubles.
#include "platform/arithmetic/powers_of_ten.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/arithmetic/power_of_ten_table.h"
#include "x87_environment.h"

namespace rs {
namespace {

// An unsigned integer of arbitrary size, little-endian in 32-bit limbs.
using BigInteger = std::vector<std::uint32_t>;

void MultiplyBySmall(BigInteger& number, std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (std::uint32_t& limb : number) {
        const std::uint64_t product = static_cast<std::uint64_t>(limb) * factor + carry;
        limb = static_cast<std::uint32_t>(product);
        carry = product >> 32;
    }
    if (carry != 0) number.push_back(static_cast<std::uint32_t>(carry));
}

int BitLength(const BigInteger& number) {
    int length = static_cast<int>(number.size()) * 32;
    for (std::uint32_t top = number.back(); (top & 0x80000000u) == 0; top <<= 1) --length;
    return length;
}

bool BitAt(const BigInteger& number, int position) { return (number[position / 32] >> (position % 32)) & 1u; }

// 10^exponent rounded to a 64-bit significand, to nearest with ties to even,
// as the encoding of an extended value.
Extended NearestExtendedPowerOfTen(int exponent) {
    BigInteger number{1};
    int left = exponent;
    for (; left >= 9; left -= 9) MultiplyBySmall(number, 1000000000u);
    for (; left > 0; --left) MultiplyBySmall(number, 10);
    const int length = BitLength(number);
    const int shift = length > 64 ? length - 64 : 0;
    std::uint64_t significand = 0;
    for (int bit = length - 1; bit >= shift; --bit) significand = (significand << 1) | BitAt(number, bit);
    int binaryExponent = length - 1;
    if (shift > 0) {
        bool sticky = false;
        for (int bit = 0; bit < shift - 1; ++bit) sticky = sticky || BitAt(number, bit);
        if (BitAt(number, shift - 1) && (sticky || (significand & 1u))) {
            if (++significand == 0) {  // carried out of 64 bits
                significand = std::uint64_t{1} << 63;
                ++binaryExponent;
            }
        }
    }
    significand <<= 64 - (length < 64 ? length : 64);
    return Extended::FromBits(static_cast<std::uint16_t>(binaryExponent + 16383), significand);
}

std::string HexOf(Extended value) {
    char text[40];
    std::snprintf(text, sizeof text, "%04X:%016llX", value.SignAndExponent(),
                  static_cast<unsigned long long>(value.Significand()));
    return text;
}

TEST(PowersOfTen, TheTableHoldsTheNearestExtendedValues) {
    for (int i = 0; i < 32; ++i) EXPECT_EQ(HexOf(kPowersOfTenUnits[i]), HexOf(NearestExtendedPowerOfTen(i))) << i;
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(HexOf(kPowersOfTenThirtyTwos[i]), HexOf(NearestExtendedPowerOfTen(32 * i))) << 32 * i;
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(HexOf(kPowersOfTenFiveTwelves[i]), HexOf(NearestExtendedPowerOfTen(512 * i))) << 512 * i;
}

#if RIEMANN_TEST_X87 && LDBL_MANT_DIG == 64
// The C library's correctly rounded decimal reader is the independent check
// of the derivation, over the whole range.
TEST(PowersOfTen, TheDerivationAgreesWithStrtold) {
    test::QuietFloatingPointScope x87;
    for (int exponent = 0; exponent <= 4932; ++exponent) {
        const std::string text = "1e" + std::to_string(exponent);
        const long double expected = std::strtold(text.c_str(), nullptr);
        const Extended derived = NearestExtendedPowerOfTen(exponent);
        std::uint64_t significand;
        std::uint16_t signAndExponent;
        std::memcpy(&significand, &expected, 8);
        std::memcpy(&signAndExponent, reinterpret_cast<const char*>(&expected) + 8, 2);
        ASSERT_EQ(derived.Significand(), significand) << text;
        ASSERT_EQ(derived.SignAndExponent(), signAndExponent) << text;
    }
}
#endif

TEST(PowersOfTen, ScaleInThreeRoundedSteps) {
    // 10^0 to 10^27 are exact, so scaling by them loses nothing.
    Extended exact = 1;
    for (int m = 0; m <= 27; ++m, exact *= 10) {
        EXPECT_EQ(HexOf(MultiplyByPowerOfTen(1, m)), HexOf(exact)) << m;
        EXPECT_EQ(HexOf(DivideByPowerOfTen(exact, m)), HexOf(1)) << m;
    }
    // 10^600 = 10^(600 mod 32) * 10^(32 * 2) * 10^512, each factor rounded,
    // and each product rounded again.
    const Extended stepwise =
        Extended(1) * NearestExtendedPowerOfTen(24) * NearestExtendedPowerOfTen(64) * NearestExtendedPowerOfTen(512);
    EXPECT_EQ(HexOf(MultiplyByPowerOfTen(1, 600)), HexOf(stepwise));
    EXPECT_EQ(HexOf(DivideByPowerOfTen(1, 600)), HexOf(Extended(1) / NearestExtendedPowerOfTen(24) /
                                                       NearestExtendedPowerOfTen(64) / NearestExtendedPowerOfTen(512)));
    // The three steps are not the nearest value to 10^600.
    EXPECT_NE(HexOf(MultiplyByPowerOfTen(1, 600)), HexOf(NearestExtendedPowerOfTen(600)));
}

}  // namespace
}  // namespace rs
