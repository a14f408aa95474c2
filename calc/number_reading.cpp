#include "calc/number_reading.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "platform/extended.h"
#include "platform/failures.h"
#include "platform/fp_environment.h"
#include "platform/powers_of_ten.h"

namespace rs {
namespace {

// The x87 control word while a text is read: all conditions masked, 64-bit
// significand, rounding to nearest. Overflow of the extended range is
// detected from the results instead of by a trap.
constexpr std::uint16_t kReadingControlWord = 0x133F;

// Exponent digits are taken while the exponent read so far is below this.
constexpr std::int64_t kExponentDigitLimit = 500;
// A division by 10^k with k at least this reads as zero without scaling
// (the scaling takes factors up to 10^4608 and k below 5120 only).
constexpr std::int64_t kNegligibleScale = 5120;

// 2^1024 - 2^970: the largest double plus half a unit in its last place.
// An extended value of at least this magnitude rounds to infinity as a
// double.
constexpr long double kNarrowingLimit = 0x1.fffffffffffff8p1023L;

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

enum class Outcome { kValue, kNotANumber, kBeyondDouble };

// Reads the text into an extended value. Returns false when the text is not
// a number, or when the value overflows the extended range on the way.
// Every operation is rounded to the extended format on its own, in this
// order: m * 10, then + digit for each digit, then the power-of-ten scaling,
// then (in the caller) the narrowing to double. This is deliberately not a
// correctly rounded conversion: a few texts read one unit differently from
// strtod or strtold, and the reading must be these rounded steps.
bool ReadExtended(const char* text, std::size_t length, char separator, long double& value) {
    const char* p = text;
    const char* const end = text + length;

    while (p != end && *p == ' ') ++p;

    bool negative = false;
    if (p != end && (*p == '+' || *p == '-')) {
        negative = *p == '-';
        ++p;
    }

    // Integer digits and fraction digits form one whole number m.
    long double m = 0.0L;
    bool sawMantissa = false;
    while (p != end && IsDigit(*p)) {
        m = m * 10.0L;
        m = m + static_cast<long double>(*p - '0');
        ++p;
        sawMantissa = true;
    }
    std::int64_t fractionDigits = 0;
    if (p != end && *p == separator) {
        ++p;
        sawMantissa = true;
        while (p != end && IsDigit(*p)) {
            m = m * 10.0L;
            m = m + static_cast<long double>(*p - '0');
            ++p;
            ++fractionDigits;
        }
    }
    // At least one digit or the separator; a sign, blanks or an exponent
    // alone are no number.
    if (!sawMantissa) return false;

    // The exponent: digits are taken only while the value so far is below
    // 500, so it never exceeds 4999; a digit left over is rejected below as
    // a stray character.
    std::int64_t exponent = 0;
    if (p != end && (*p == 'E' || *p == 'e')) {
        ++p;
        bool negativeExponent = false;
        if (p != end && (*p == '+' || *p == '-')) {
            negativeExponent = *p == '-';
            ++p;
        }
        while (p != end && IsDigit(*p) && exponent < kExponentDigitLimit) {
            exponent = exponent * 10 + (*p - '0');
            ++p;
        }
        if (negativeExponent) exponent = -exponent;
    }

    while (p != end && *p == ' ') ++p;
    if (p != end) return false;

    // Inputs are finite, so an infinity means that an operation overflowed
    // the extended range; infinity then stays infinity through m * 10 + d.
    if (std::isinf(m)) return false;

    // 64-bit counts: a text may be far longer than any int could count.
    const std::int64_t n = exponent - fractionDigits;
    long double v;
    if (n == 0) {
        v = m;
    } else if (n > 0) {
        v = MultiplyByPowerOfTen(m, static_cast<int>(n));  // n <= 4999
    } else if (-n >= kNegligibleScale) {
        v = 0.0L;
    } else {
        v = DivideByPowerOfTen(m, static_cast<int>(-n));
    }
    if (std::isinf(v)) return false;

    value = negative ? -v : v;  // a zero becomes a negative zero
    return true;
}

[[noreturn]] void RaiseNotANumber(const std::string& typedText) {
    // The text goes in as it is, never through a format: a '%' in it stays a
    // '%', and nothing is cut at a NUL character.
    static constexpr char kPrefix[] = "'";
    static constexpr char kSuffix[] = "' is not a valid floating point value";
    std::string message;
    message.reserve(sizeof kPrefix - 1 + typedText.size() + sizeof kSuffix - 1);
    message.append(kPrefix, sizeof kPrefix - 1);
    message.append(typedText);
    message.append(kSuffix, sizeof kSuffix - 1);
    throw EConvertError(std::move(message));
}

}  // namespace

double ReadTypedNumber(const std::string& typedText) {
    const char separator = DecimalSeparator();
    Outcome outcome = Outcome::kNotANumber;
    double result = 0.0;
    {
        // Reading, scaling and narrowing all happen with every condition
        // masked, so no trap can fire and no flag is left behind; the
        // caller's control settings (rounding, precision, masks) come back
        // when the scope ends. Narrowing in here is what the program's own
        // environment would do too (rounding to nearest, underflow silent),
        // with its one failure, overflow, decided explicitly.
        QuietFloatingPointScope quiet(kReadingControlWord);
        long double value;
        if (ReadExtended(typedText.data(), typedText.size(), separator, value)) {
            if (std::fabs(value) >= kNarrowingLimit) {
                outcome = Outcome::kBeyondDouble;
            } else {
                result = static_cast<double>(value);
                outcome = Outcome::kValue;
            }
        }
        // The compiler does not know that the scope changes the
        // floating-point environment; pin the result in memory here so that
        // no part of the computation is moved past the end of the scope.
        asm volatile("" : "+m"(result), "+m"(outcome) : : "memory");
    }
    switch (outcome) {
        case Outcome::kValue: return result;
        case Outcome::kBeyondDouble: throw EOverflow();
        case Outcome::kNotANumber: break;
    }
    RaiseNotANumber(typedText);
}

}  // namespace rs
