#include "calc/number_reading.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "number_reading_expectations.h"
#include "platform/failures.h"
#include "x87_environment.h"
#if RIEMANN_TEST_X87
#include <xmmintrin.h>
#endif

namespace rs {
namespace {

using test::ExpectFails;
using test::ExpectReadsAs;
using test::Failure;
using test::HexBits;

// The tables below are written with "," as the decimal separator. Under "."
// every "," and "." of a text trade places, so "1.000,5" (grouping in front
// of the separator) stays grouping in front of the separator: "1,000.5".
std::string UnderSeparator(const std::string& text, char separator) {
    if (separator == ',') return text;
    std::string result = text;
    for (char& c : result) {
        if (c == ',') c = '.';
        else if (c == '.') c = ',';
    }
    return result;
}

std::string Printable(const std::string& text) {
    std::string result = "\"";
    for (unsigned char c : text) {
        if (c >= 0x20 && c < 0x7F) {
            result += static_cast<char>(c);
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
            result += escaped;
        }
    }
    return result + "\"";
}

struct ValueCase {
    const char* text;
    double expected;
};

const double kLargestDouble = 0x1.fffffffffffffp+1023;
const double kSmallestDenormal = 0x0.0000000000001p-1022;

// The exact decimal digits of 2^1024 - 2^970, the largest double plus half a
// unit in its last place.
const char kOverflowLimitDigits[] =
    "1797693134862315807937289714053034150799341327100378269361737789804449"
    "6829276475094664901797758720709633028641669288791094655554785194040263"
    "0657488671505820681908902000708383676273854845817711531764475730270069"
    "8555713669596228429148198608349364752927190741684443655107043427115596"
    "99508093042880177904174497792";

const std::vector<ValueCase> kValueCases = {
    // The default texts of the window and their other spellings.
    {"1,618033989", 0x1.9e3779ba9248dp+0},  // the double nearest 1.618033989
    {"0,001", 0x1.0624dd2f1a9fcp-10},       // the double nearest 0.001
    {"1e-3", 0x1.0624dd2f1a9fcp-10},
    {"1E-3", 0x1.0624dd2f1a9fcp-10},
    {"0,1", 0x1.999999999999ap-4},
    {"-1,5", -1.5},
    // A separator stands in for the digits; the sign of a zero is kept.
    {",", 0.0},
    {"+,", 0.0},
    {",E3", 0.0},
    {"-,", -0.0},
    {",5", 0.5},
    {"5,", 5.0},
    {"5,E3", 5000.0},
    {"-0", -0.0},
    {"-0,0E5", -0.0},
    {"007", 7.0},
    // An exponent marker without digits is exponent 0.
    {"1E", 1.0},
    {"1e+", 1.0},
    {"1e-", 1.0},
    {"1E0308", 0x1.1ccf385ebc8a0p+1023},  // leading zeros of the exponent
    {"1E308", 0x1.1ccf385ebc8a0p+1023},
    {"1E22", 0x1.0f0cf064dd592p+73},
    // Blanks (spaces only) around the number.
    {"  5  ", 5.0},
    {"  +5  ", 5.0},
    {"1e5 ", 100000.0},
    // Below the double range: denormals and zeros, no failure.
    {"0E4999", 0.0},
    {"1E-4999", 0.0},
    {"1E-400", 0.0},
    {"-1E-400", -0.0},
    {"2,2250738585072014E-308", 0x1p-1022},
    {"4,9406564584124654E-324", kSmallestDenormal},
    {"2,4703282292062328E-324", kSmallestDenormal},  // just above half the smallest denormal
    {"2,4703282292062327E-324", 0.0},                // just below it
    // The top of the double range.
    {"1,7976931348623157E308", kLargestDouble},
    {"1,7976931348623158E308", kLargestDouble},
    {"1,7976931348623158079E308", kLargestDouble},
    {"-1,7976931348623157E308", -kLargestDouble},
    // Texts where the digit-by-digit extended reading differs from a
    // correctly rounded conversion. 2^53 + 1 + 0.0001: the 0.0001 is lost
    // when m passes 2^64, the quotient is the exact midpoint 2^53 + 1 and the
    // tie goes to the even 2^53 (strtod gives 2^53 + 2).
    {"9007199254740993,0001", 0x1p+53},
    // Rounded twice, once to 64 and once to 53 bits, the scaled value ends a
    // unit lower than a correctly rounded conversion (strtod and strtold
    // give 0x1.9a9896eca92afp+806).
    {"6,8446510174592151175E242", 0x1.9a9896eca92aep+806},
    // The exact limit 2^1024 - 2^970 as an integer: the rounded steps of m
    // land below it, so this is the largest double rather than an overflow.
    {kOverflowLimitDigits, kLargestDouble},
};

struct FailureCase {
    const char* text;
    Failure failure;
};

const std::vector<FailureCase> kFailureCases = {
    // No digit and no separator where the number should be.
    {"", Failure::kNotANumber},
    {"   ", Failure::kNotANumber},
    {"+", Failure::kNotANumber},
    {"-", Failure::kNotANumber},
    {"E5", Failure::kNotANumber},
    {"e", Failure::kNotANumber},
    {"+E5", Failure::kNotANumber},
    {"abc", Failure::kNotANumber},
    // Blanks are spaces, and only at the two ends.
    {"- 5", Failure::kNotANumber},
    {"1 000", Failure::kNotANumber},
    {"1E 5", Failure::kNotANumber},
    {"1E+ 5", Failure::kNotANumber},
    {"\t5", Failure::kNotANumber},
    {"5\t", Failure::kNotANumber},
    {"\n5", Failure::kNotANumber},
    // Grouping, a second separator, stray characters.
    {"1.000,5", Failure::kNotANumber},
    {"1,2,3", Failure::kNotANumber},
    {",,", Failure::kNotANumber},
    {"++5", Failure::kNotANumber},
    {"5-", Failure::kNotANumber},
    {"1E+-5", Failure::kNotANumber},
    {"1e5e", Failure::kNotANumber},
    {"1,5 x", Failure::kNotANumber},
    {"0x10", Failure::kNotANumber},
    {"inf", Failure::kNotANumber},
    {"nan", Failure::kNotANumber},
    {"\xD9\xA5", Failure::kNotANumber},  // ARABIC-INDIC DIGIT FIVE: ASCII digits only
    // Exponent digits stop at 500 or more; a digit left over is stray.
    {"1E5000", Failure::kNotANumber},
    {"1E-5000", Failure::kNotANumber},
    {"0E5000", Failure::kNotANumber},
    {"1E49999", Failure::kNotANumber},
    {"1E0005000", Failure::kNotANumber},
    // Beyond the extended range on the way: a conversion failure.
    {"1,2E4932", Failure::kNotANumber},
    {"1,19E4932", Failure::kNotANumber},
    {"1E4999", Failure::kNotANumber},
    {"1E0004999", Failure::kNotANumber},
    {"-1E4999", Failure::kNotANumber},
    // Within the extended range, beyond the double range: the overflow.
    {"1E309", Failure::kOverflow},
    {"1E500", Failure::kOverflow},
    {"1E4932", Failure::kOverflow},
    {"-1E309", Failure::kOverflow},
    {"1,797693134862316E308", Failure::kOverflow},
    {"1,7976931348623159E308", Failure::kOverflow},
    {"1,7976931348623158080E308", Failure::kOverflow},
};

class NumberReadingTest : public ::testing::TestWithParam<char> {
protected:
    void SetUp() override {
        savedSeparator_ = DecimalSeparator();
        SetDecimalSeparator(GetParam());
    }
    void TearDown() override { SetDecimalSeparator(savedSeparator_); }

    std::string Text(const char* text) const { return UnderSeparator(text, GetParam()); }

private:
    char savedSeparator_ = '.';
};

TEST_P(NumberReadingTest, ReadsValidTexts) {
    for (const ValueCase& c : kValueCases) {
        const std::string text = Text(c.text);
        SCOPED_TRACE(Printable(text));
        ExpectReadsAs(text, c.expected);
    }
}

TEST_P(NumberReadingTest, NegativeZeroIsEqualToZeroNotBelowIt) {
    for (const char* text : {"-0", "-,", "-0,0", "-1E-400", "-0E4999"}) {
        SCOPED_TRACE(Printable(Text(text)));
        const double value = ReadTypedNumber(Text(text));
        EXPECT_TRUE(std::signbit(value));
        EXPECT_TRUE(value == 0.0);
        EXPECT_FALSE(value < 0.0);
    }
}

TEST_P(NumberReadingTest, RejectsInvalidTextsAndOverflows) {
    for (const FailureCase& c : kFailureCases) {
        const std::string text = Text(c.text);
        SCOPED_TRACE(Printable(text));
        ExpectFails(text, c.failure);
    }
}

TEST_P(NumberReadingTest, TheOtherSeparatorIsAStrayCharacter) {
    const char other = GetParam() == ',' ? '.' : ',';
    for (std::string text : {"1,618033989", "0,001", ",5", "5,", ","}) {
        for (char& c : text)
            if (c == ',') c = other;
        SCOPED_TRACE(Printable(text));
        ExpectFails(text, Failure::kNotANumber);
    }
}

TEST_P(NumberReadingTest, LongTexts) {
    const std::string nines(4933, '9');  // about 10^4933, beyond the extended range
    {
        SCOPED_TRACE("4933 nines");
        ExpectFails(nines, Failure::kNotANumber);
    }
    {
        // The value would be below 1, but m, the digits read as one whole
        // number, overflows first.
        SCOPED_TRACE("separator and 4933 nines");
        ExpectFails(Text(",") + nines, Failure::kNotANumber);
    }
    {
        // So many fraction digits that the value would be taken as zero
        // without scaling: m has still overflowed.
        SCOPED_TRACE("separator and 6000 nines");
        ExpectFails(Text(",") + std::string(6000, '9'), Failure::kNotANumber);
    }
    {
        SCOPED_TRACE("4932 nines");
        ExpectFails(std::string(4932, '9'), Failure::kOverflow);
    }
    {
        // 100001 fraction digits: far more than any scaling, so zero.
        SCOPED_TRACE("0, 100000 zeros, 1");
        ExpectReadsAs(Text("0,") + std::string(100000, '0') + "1", 0.0);
        ExpectReadsAs(Text("-0,") + std::string(100000, '0') + "1", -0.0);
    }
    {
        // A 1 and 4900 zeros make m about 10^4900, near the top of the
        // extended range; with k fraction digits in all the value is about
        // 10^(4900 - k), well inside the double range for k up to 5119. Such
        // a division is still carried out in its three rounded steps; only
        // from k = 5120 on (beyond the factors 10^4608 * 10^480 * 10^31) does
        // it read as zero. Expected bits: the rounded steps worked out with
        // exact rational arithmetic.
        const struct {
            int fractionDigits;
            double expected;
        } cases[] = {
            {5000, 0x1.bff2ee48e0530p-333},  // about 1E-100
            {5063, 0x1.708d0f84d3de7p-542},  // about 1E-163
            {5119, 0x1.69794a160cb58p-728},  // about 1E-219
            {5120, 0.0},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE("0, then a 1 and 4900 zeros ending at fraction digit " + std::to_string(c.fractionDigits));
            const std::string text =
                Text("0,") + std::string(c.fractionDigits - 4901, '0') + "1" + std::string(4900, '0');
            ExpectReadsAs(text, c.expected);
        }
    }
    {
        // 4999 fraction digits and the exponent 4999 cancel exactly.
        SCOPED_TRACE("0, 4998 zeros, 1E4999");
        ExpectReadsAs(Text("0,") + std::string(4998, '0') + "1E4999", 1.0);
    }
    {
        SCOPED_TRACE("100000 leading zeros, 1,5");
        ExpectReadsAs(std::string(100000, '0') + Text("1,5"), 1.5);
    }
    {
        SCOPED_TRACE("spaces around");
        ExpectReadsAs(std::string(50000, ' ') + "2" + std::string(50000, ' '), 2.0);
    }
}

INSTANTIATE_TEST_SUITE_P(CommaAndPoint, NumberReadingTest, ::testing::Values(',', '.'),
                         [](const ::testing::TestParamInfo<char>& info) {
                             return std::string(info.param == ',' ? "Comma" : "Point");
                         });

// The message holds the typed text exactly as typed.
TEST(NumberReadingMessageTest, HoldsTheTypedTextVerbatim) {
    SetDecimalSeparator(',');
    const struct {
        std::string text;
        std::string message;
    } cases[] = {
        {"abc", "'abc' is not a valid floating point value"},
        {"", "'' is not a valid floating point value"},
        {"   ", "'   ' is not a valid floating point value"},
        {"%s%n", "'%s%n' is not a valid floating point value"},
        {"%d %x %%", "'%d %x %%' is not a valid floating point value"},
        {"it's", "'it's' is not a valid floating point value"},
        {" 1.5 ", "' 1.5 ' is not a valid floating point value"},
        {std::string("1\0"
                     "2",
                     3),
         std::string("'1") + '\0' + "2' is not a valid floating point value"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Printable(c.text));
        try {
            ReadTypedNumber(c.text);
            ADD_FAILURE() << "no failure";
        } catch (const EConvertError& failure) {
            EXPECT_EQ(failure.Message(), c.message);
        }
    }
    // Nothing is shortened, however long the text.
    const std::string longText = std::string(10000, 'x');
    try {
        ReadTypedNumber(longText);
        ADD_FAILURE() << "no failure";
    } catch (const EConvertError& failure) {
        EXPECT_EQ(failure.Message(), "'" + longText + "' is not a valid floating point value");
    }
}

TEST(NumberReadingMessageTest, OverflowIsAMathError) {
    SetDecimalSeparator(',');
    try {
        ReadTypedNumber("1E309");
        ADD_FAILURE() << "no failure";
    } catch (const EMathError& failure) {
        EXPECT_EQ(failure.Message(), "Floating point overflow");
    }
}

// Texts that, read naively, raise each kind of floating-point condition:
// inexact, underflow, overflow of the extended range, overflow of the double
// range, and failures of every kind.
const char* const kConditionTexts[] = {
    "1E-4999", "1,1", "1E4999", "1E4932",      "1E309", "1E-400", "4,9406564584124654E-324",
    "0,001",   "abc", "",       "1,618033989", "-0",    "1E5000",
};

TEST(NumberReadingEnvironmentTest, LeavesNoFloatingPointFlagBehind) {
    SetDecimalSeparator(',');
    std::feclearexcept(FE_ALL_EXCEPT);
#if RIEMANN_TEST_X87
    // The check below must see x87 flags as well as SSE ones.
    volatile long double one = 1.0L;
    volatile long double tenth = one / 10.0L;
#else
    volatile double one = 1.0;
    volatile double tenth = one / 10.0;
#endif
    (void)tenth;
    ASSERT_NE(std::fetestexcept(FE_INEXACT), 0) << "fetestexcept does not see the floating-point flags";

    for (const char* text : kConditionTexts) {
        SCOPED_TRACE(Printable(text));
        std::feclearexcept(FE_ALL_EXCEPT);
        try {
            ReadTypedNumber(text);
        } catch (const Exception&) {
        }
        const int flags = std::fetestexcept(FE_ALL_EXCEPT);
        EXPECT_EQ(flags, 0) << "flags left: " << flags;
    }
}

#if RIEMANN_TEST_X87
using test::CurrentMxcsr;
using test::CurrentX87ControlWord;
using test::QuietFloatingPointScope;

// Unusual caller settings: x87 rounding toward zero, 53-bit precision,
// overflow, division by zero and invalid operation unmasked; SSE rounding
// toward zero, flush to zero, denormals are zero, the same conditions
// unmasked. A reading that computed under these settings would give other
// bits, and one that left a flag set under an unmasked condition would stop
// the test program with SIGFPE.
constexpr std::uint16_t kCallerX87ControlWord = 0x0E72;
constexpr std::uint32_t kCallerMxcsr = 0xF940;
constexpr std::uint32_t kMxcsrFlags = 0x3F;

TEST(NumberReadingEnvironmentTest, RestoresTheCallersControlSettingsAndIgnoresThem) {
    SetDecimalSeparator(',');
    for (const ValueCase& c : kValueCases) {
        SCOPED_TRACE(Printable(c.text));
        std::uint16_t x87After;
        std::uint32_t mxcsrAfter;
        double value = 0.0;
        bool failed = false;
        {
            QuietFloatingPointScope caller(kCallerX87ControlWord);  // restores ours at the end
            _mm_setcsr(kCallerMxcsr);
            try {
                value = ReadTypedNumber(c.text);
            } catch (const Exception&) {
                failed = true;
            }
            x87After = CurrentX87ControlWord();
            mxcsrAfter = CurrentMxcsr();
        }
        EXPECT_EQ(x87After, kCallerX87ControlWord);
        EXPECT_EQ(mxcsrAfter & ~kMxcsrFlags, kCallerMxcsr);
        EXPECT_FALSE(failed);
        // The reading itself runs to nearest with 64-bit precision whatever
        // the caller has set.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(value), std::bit_cast<std::uint64_t>(c.expected))
            << "read " << HexBits(value) << ", expected " << HexBits(c.expected);
    }
    for (const char* text : kConditionTexts) {
        SCOPED_TRACE(Printable(text));
        std::uint16_t x87After;
        std::uint32_t mxcsrAfter;
        {
            QuietFloatingPointScope caller(kCallerX87ControlWord);
            _mm_setcsr(kCallerMxcsr);
            try {
                ReadTypedNumber(text);
            } catch (const Exception&) {
            }
            x87After = CurrentX87ControlWord();
            mxcsrAfter = CurrentMxcsr();
        }
        EXPECT_EQ(x87After, kCallerX87ControlWord);
        EXPECT_EQ(mxcsrAfter & ~kMxcsrFlags, kCallerMxcsr);
    }
}

#endif  // RIEMANN_TEST_X87

}  // namespace
}  // namespace rs
