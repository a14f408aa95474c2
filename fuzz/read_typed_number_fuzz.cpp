// ReadTypedNumber over arbitrary bytes, with "." or "," as the separator
// (the first byte chooses). Properties:
// - the text is accepted (a value or the overflow failure) exactly when the
//   recognizer below, written from the accepted syntax, accepts it, apart
//   from texts whose value lies beyond the extended range, which must fail
//   as conversions; the decision is exact except within 0.01 of that limit;
// - the value has the text's sign and, when normal, the magnitude that the
//   digits and exponent give; the overflow failure comes only beyond the
//   double range;
// - an accepted value, written in its canonical form (17 significant digits
//   with the same separator), reads back to the same double.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "calc/number_reading.h"
#include "platform/failures.h"
#include "platform/fp_environment.h"

namespace {

struct Recognized {
    bool valid = false;
    bool negative = false;
    std::string digits;  // integer and fraction digits, in text order
    long fractionDigits = 0;
    long exponent = 0;  // with its sign
};

// A state machine over the accepted syntax: blanks, sign, digits, fraction,
// exponent (its digits taken while the value is below 500), blanks, end.
Recognized Recognize(const std::string& text, char separator) {
    Recognized r;
    std::size_t i = 0;
    const std::size_t n = text.size();
    const auto digit = [&](std::size_t at) { return at < n && text[at] >= '0' && text[at] <= '9'; };
    while (i < n && text[i] == ' ') ++i;
    if (i < n && (text[i] == '+' || text[i] == '-')) r.negative = text[i++] == '-';
    std::size_t mantissaCharacters = 0;
    while (digit(i)) {
        r.digits += text[i++];
        ++mantissaCharacters;
    }
    if (i < n && text[i] == separator) {
        ++i;
        ++mantissaCharacters;
        while (digit(i)) {
            r.digits += text[i++];
            ++r.fractionDigits;
        }
    }
    if (mantissaCharacters == 0) return r;
    if (i < n && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool negativeExponent = false;
        if (i < n && (text[i] == '+' || text[i] == '-')) negativeExponent = text[i++] == '-';
        long value = 0;
        while (digit(i) && value < 500) value = value * 10 + (text[i++] - '0');
        r.exponent = negativeExponent ? -value : value;
    }
    while (i < n && text[i] == ' ') ++i;
    r.valid = i == n;
    return r;
}

// log10 of the value the digits and exponent stand for; -inf for zero.
double DecimalMagnitude(const Recognized& r) {
    std::size_t first = r.digits.find_first_not_of('0');
    if (first == std::string::npos) return -INFINITY;
    const long significant = static_cast<long>(r.digits.size() - first);
    const std::string lead = r.digits.substr(first, 18);
    const double leading = std::log10(std::strtod(("0." + lead).c_str(), nullptr));
    return leading + static_cast<double>(significant) - static_cast<double>(r.fractionDigits) +
           static_cast<double>(r.exponent);
}

// log10 of the digits read as one whole number.
double WholeDigitsMagnitude(const Recognized& r) {
    Recognized whole = r;
    whole.fractionDigits = 0;
    whole.exponent = 0;
    return DecimalMagnitude(whole);
}

constexpr double kExtendedLimit = 4932.0754;        // log10 of the largest extended
constexpr double kDoubleLimit = 308.2547155599167;  // log10 of 2^1024 - 2^970

void Check(bool condition, const char* what, const std::string& text) {
    if (condition) return;
    std::fprintf(stderr, "property violated: %s, text of %zu bytes: '%s'\n", what, text.size(), text.c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    rs::SetProgramFloatingPointEnvironment();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const char separator = (data[0] & 1) ? ',' : '.';
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    rs::SetDecimalSeparator(separator);

    enum class Outcome { kValue, kOverflow, kConvert } outcome = Outcome::kValue;
    double value = 0;
    try {
        value = rs::ReadTypedNumber(text);
    } catch (const rs::EOverflow& failure) {
        outcome = Outcome::kOverflow;
        Check(failure.Message() == "Floating point overflow", "overflow message", text);
    } catch (const rs::EConvertError& failure) {
        outcome = Outcome::kConvert;
        Check(failure.Message() == "'" + text + "' is not a valid floating point value", "conversion message", text);
    }

    const Recognized r = Recognize(text, separator);
    if (!r.valid) {
        Check(outcome == Outcome::kConvert, "an invalid text was accepted", text);
        return 0;
    }
    const double magnitude = DecimalMagnitude(r);
    const double wholeMagnitude = WholeDigitsMagnitude(r);
    const double largest = std::fmax(magnitude, wholeMagnitude);
    if (largest > kExtendedLimit + 0.01) {
        Check(outcome == Outcome::kConvert, "a value beyond the extended range was accepted", text);
        return 0;
    }
    if (largest < kExtendedLimit - 0.01) Check(outcome != Outcome::kConvert, "a valid text was refused", text);
    if (outcome == Outcome::kConvert) return 0;
    if (outcome == Outcome::kOverflow) {
        Check(magnitude > kDoubleLimit - 1e-9, "overflow within the double range", text);
        return 0;
    }
    Check(magnitude < kDoubleLimit + 1e-9, "a value beyond the double range was accepted", text);
    Check(std::signbit(value) == r.negative, "the sign", text);
    if (std::isnormal(value)) {
        Check(std::fabs(std::log10(std::fabs(value)) - magnitude) < 1e-9, "the magnitude", text);
    } else if (value == 0) {
        Check(magnitude < -300, "a zero for a value that is not small", text);
    }

    // The canonical form reads back to the same double.
    char canonical[64];
    std::snprintf(canonical, sizeof canonical, "%.16e", value);
    for (char& c : canonical)
        if (c == '.') c = separator;
    const double again = rs::ReadTypedNumber(canonical);
    Check(std::memcmp(&again, &value, sizeof value) == 0, "the canonical form reads back differently", text);
    return 0;
}
