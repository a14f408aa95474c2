#include "calc/number_reading.h"

#include <cstddef>
#include <cstdint>

#include "platform/arithmetic/extended.h"
#include "platform/arithmetic/powers_of_ten.h"
#include "platform/failures.h"

namespace rs {
namespace {

// Exponent digits are taken while the exponent read so far is below this.
constexpr std::int64_t kExponentDigitLimit = 500;
// A division by 10^k with k at least this reads as zero without scaling
// (the scaling takes factors up to 10^4608 and k below 5120 only).
constexpr std::int64_t kNegligibleScale = 5120;

// 2^1024 - 2^970: the largest double plus half a unit in its last place.
// An extended value of at least this magnitude rounds to infinity as a
// double.
constexpr Extended kNarrowingLimit = Extended::FromBits(0x43FE, 0xFFFFFFFFFFFFFC00);

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

enum class Outcome { kValue, kNotANumber, kBeyondDouble };

// Reads the text into an extended value. Returns false when the text is not
// a number, or when the value overflows the extended range on the way.
// Every operation is rounded to the extended format on its own, in this
// order: m * 10, then + digit for each digit, then the power-of-ten scaling,
// then (in the caller) the narrowing to double. This is deliberately not a
// correctly rounded conversion: a few texts read one unit differently from
// strtod or strtold, and the reading must be these rounded steps.
bool ReadExtended(const char* text, std::size_t length, char separator, Extended& value) {
    const char* p = text;
    const char* const end = text + length;

    while (p != end && *p == ' ') ++p;

    bool negative = false;
    if (p != end && (*p == '+' || *p == '-')) {
        negative = *p == '-';
        ++p;
    }

    // Integer digits and fraction digits form one whole number m.
    Extended m = 0;
    bool sawMantissa = false;
    while (p != end && IsDigit(*p)) {
        m = m * 10;
        m = m + (*p - '0');
        ++p;
        sawMantissa = true;
    }
    std::int64_t fractionDigits = 0;
    if (p != end && *p == separator) {
        ++p;
        sawMantissa = true;
        while (p != end && IsDigit(*p)) {
            m = m * 10;
            m = m + (*p - '0');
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
    if (IsInf(m)) return false;

    // 64-bit counts: a text may be far longer than any int could count.
    const std::int64_t n = exponent - fractionDigits;
    Extended v;
    if (n == 0) {
        v = m;
    } else if (n > 0) {
        v = MultiplyByPowerOfTen(m, static_cast<int>(n));  // n <= 4999
    } else if (-n >= kNegligibleScale) {
        v = 0;
    } else {
        v = DivideByPowerOfTen(m, static_cast<int>(-n));
    }
    if (IsInf(v)) return false;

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
    // Reading, scaling and narrowing are software arithmetic: they neither
    // depend on the caller's floating-point settings nor raise or leave
    // behind any hardware condition. Narrowing rounds to nearest with silent
    // underflow, as the program's own environment would, with its one
    // failure, overflow, decided explicitly.
    Extended value;
    if (ReadExtended(typedText.data(), typedText.size(), separator, value)) {
        if (Abs(value) >= kNarrowingLimit) {
            outcome = Outcome::kBeyondDouble;
        } else {
            result = ToDouble(value);
            outcome = Outcome::kValue;
        }
    }
    switch (outcome) {
        case Outcome::kValue: return result;
        case Outcome::kBeyondDouble: throw EOverflow();
        case Outcome::kNotANumber: break;
    }
    RaiseNotANumber(typedText);
}

}  // namespace rs
