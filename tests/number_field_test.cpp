/*
 * Checks the text of a number written into a field of a given width and number of decimals. A
 * table pairs values with their expected text, split into a count of leading blanks and the rest,
 * and one loop joins the two and compares whole strings. Two further tests check the cap on
 * decimals and that a field may outgrow its width but not fall short of it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "output/number_field.h"

namespace {

struct FieldCase {
    double value;
    int width;
    int decimals;
    int blanks;  // blanks in front of the text
    std::string text;
};

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInfinity = std::numeric_limits<double>::infinity();

// Halves round away from zero, and a minus sign stays even when the digits round to zero. In the
// exponent form the width sets the mantissa: the sign's place, first digit, point and E+0040 take
// 9, so width 13 leaves 4 decimals and width 20 leaves 11. Width 40 would leave 31 but stops at
// 17, and width 8 still gets 1.
const FieldCase kFieldCases[] = {
    {1.618033989, 13, 9, 2, "1.618033989"},
    {-1.618033989, 13, 9, 1, "-1.618033989"},
    {0.001, 13, 3, 8, "0.001"},
    {0.5, 13, 0, 12, "1"},
    {2.5, 13, 0, 12, "3"},
    {0.125, 13, 2, 9, "0.13"},
    {1.005, 13, 2, 9, "1.00"},  // stored slightly below 1.005
    {std::nextafter(5e-10, 0.0), 13, 9, 2, "0.000000001"},
    {-0.0001, 13, 2, 8, "-0.00"},
    {-0.0, 13, 9, 1, "-0.000000000"},
    {9.9999999999, 13, 9, 1, "10.000000000"},
    {6, 12, 9, 1, "6.000000000"},
    {1234567.891, 12, 9, 0, "1234567.891000000"},
    {68928986.67721538, 12, 9, 0, "68928986.677215383"},
    {0.1, 13, 25, 0, "0.1000000000000000100000000"},
    {1e-20, 13, 20, 0, "0." + std::string(20, '0')},
    {1e-300, 13, 300, 0, "0." + std::string(216, '0')},
    {1e36, 13, 9, 0, "1000000000000000042000000000000000000.000000000"},
    {1.3e36, 13, 9, 0, "1300000000000000070000000000000000000.000000000"},
    {1.33e36, 13, 9, 1, "1.3300E+0036"},
    {1e40, 13, 9, 1, "1.0000E+0040"},
    {-1e40, 13, 9, 0, "-1.0000E+0040"},
    {1.1e38, 12, 9, 1, "1.100E+0038"},
    {1.23456e38, 13, 9, 1, "1.2346E+0038"},
    {9.99996e40, 13, 9, 1, "1.0000E+0041"},
    {1e300, 13, 300, 1, "1.0000E+0300"},
    {std::numeric_limits<double>::max(), 13, 9, 1, "1.7977E+0308"},
    {kNaN, 13, 9, 10, "Nan"},
    {kInfinity, 13, 9, 9, "+Inf"},
    {-kInfinity, 13, 9, 9, "-Inf"},
    // Further edges: no width, short widths, both sides of the switch to the
    // exponent form at 2^120, the mantissa's length limits.
    {0, 0, 0, 0, "0"},
    {-0.4, 0, 0, 0, "-0"},
    {-0.0, 13, 0, 11, "-0"},
    {12.5, 1, 1, 0, "12.5"},
    {1e-320, 3, 1, 0, "0.0"},
    {0x1.fffffffffffffp119, 0, 0, 0, "1329227995784915725" + std::string(18, '0')},
    {0x1p120, 13, 0, 1, "1.3292E+0036"},
    {1e40, 20, 0, 1, "1.00000000000E+0040"},
    {1e40, 40, 0, 15, "1." + std::string(16, '0') + "3E+0040"},  // 1e40 is 1.00000000000000003038e40
    {1e40, 8, 0, 0, " 1.0E+0040"},
    {kNaN, 2, 0, 0, "Nan"},
};

TEST(NumberField, WritesEveryCaseOfTheTable) {
    for (const FieldCase& c : kFieldCases) {
        // Hexfloat tells neighbouring doubles apart, such as 5e-10 and the one just below it.
        SCOPED_TRACE(testing::Message() << std::hexfloat << c.value << " (" << c.width << ", " << c.decimals << ")");
        EXPECT_EQ(rs::FormatNumberField(c.value, c.width, c.decimals), std::string(c.blanks, ' ') + c.text);
    }
}

TEST(NumberField, WritesAtMost216Decimals) {
    EXPECT_EQ(rs::FormatNumberField(1.0 / 3, 0, 217), rs::FormatNumberField(1.0 / 3, 0, 216));
    // The longest fixed field: 37 integer digits, a point and 216 decimals, with a sign.
    EXPECT_EQ(rs::FormatNumberField(-0x1.fffffffffffffp119, 0, 216).size(), 255u);
}

TEST(NumberField, IsNeverShorterThanItsWidthNorCut) {
    for (const double value : {0.0, 3.25, -17.0, 1e20, 1e100, -1e-5}) {
        // 1e20 takes 26 characters, 21 digits, a point and 4 decimals, so it overruns the first
        // three widths and is padded only at 30.
        for (const int width : {0, 5, 13, 30}) {
            const std::string field = rs::FormatNumberField(value, width, 4);
            EXPECT_GE(static_cast<int>(field.size()), width) << value << " " << width;
            EXPECT_NE(field.back(), ' ');
        }
    }
}

}  // namespace
