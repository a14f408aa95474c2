#include "output/number_field.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "platform/arithmetic/extended.h"
#include "platform/arithmetic/power_of_ten_table.h"
#include "platform/arithmetic/powers_of_ten.h"

namespace rs {
namespace {

// The value's decimal digits: about y * 10^k with 1 <= y < 16, and
// g = y * 10^17 as 19 digits, the first of them 0 or 1.
struct DecimalDigits {
    int k = 0;
    std::array<char, 19> g{};
};

// Divides by powers of ten until 1 <= y < 16. Each step estimates the
// decimal exponent from the binary one as floor(e * 19728 / 65536).
DecimalDigits ScaleToDigits(Extended magnitude) {
    DecimalDigits digits;
    Extended y = magnitude;
    if (magnitude >= 10) {
        for (;;) {
            const int e = BinaryExponent(y);
            const int j = (e * 19728) >> 16;  // arithmetic shift: floor, also for negative e
            if (j == 0) break;
            digits.k += j;
            y = j > 0 ? DivideByPowerOfTen(y, j) : MultiplyByPowerOfTen(y, -j);
        }
    }
    const Extended scaled = y * kPowersOfTenUnits[17];  // 10^17 is exact; the product is rounded to 64 bits
    std::uint64_t r = static_cast<std::uint64_t>(RoundToInteger(scaled));  // ties to even
    for (int i = 18; i >= 0; --i) {
        digits.g[i] = static_cast<char>('0' + r % 10);
        r /= 10;
    }
    return digits;
}

// Adds one to the last of the digits, carrying to the left through nines.
// Returns true when the carry ran out of the first digit.
bool RoundUp(char* first, char* last) {
    for (char* digit = last;; --digit) {
        if (*digit != '9') {
            ++*digit;
            return false;
        }
        *digit = '0';
        if (digit == first) return true;
    }
}

std::string PadToWidth(const char* text, std::size_t length, int width) {
    const std::size_t blanks = width > static_cast<int>(length) ? static_cast<std::size_t>(width) - length : 0;
    std::string field(blanks, ' ');
    field.append(text, length);
    return field;
}

std::string FixedForm(bool negative, const DecimalDigits& digits, int decimals) {
    // body[0] is G's first digit, followed by the k + 1 integer digits and the
    // decimals; places beyond G's 18 further digits are zeros.
    const int n = digits.k + 1 + decimals;
    std::array<char, 1 + 36 + kMaxFieldDecimals> body{};
    for (int i = 0; i <= n; ++i) body[i] = i <= 18 ? digits.g[i] : '0';
    if (n < 18 && digits.g[n + 1] >= '5') RoundUp(&body[0], &body[n]);

    const int integerStart = body[0] == '1' ? 0 : 1;
    const int integerEnd = digits.k + 2;  // one past the last integer digit
    int firstShown = integerStart;
    while (firstShown < integerEnd - 1 && body[firstShown] == '0') ++firstShown;

    std::array<char, 256> text;
    std::size_t length = 0;
    if (negative) text[length++] = '-';
    for (int i = firstShown; i < integerEnd; ++i) text[length++] = body[i];
    if (decimals > 0) {
        text[length++] = '.';
        for (int i = integerEnd; i <= n; ++i) text[length++] = body[i];
    }
    return std::string(text.data(), length);
}

std::string ExponentForm(bool negative, const DecimalDigits& digits, int width) {
    const int n = std::clamp(width - 8, 2, 18);
    const int start = digits.g[0] == '1' ? 0 : 1;
    int exponent = digits.k + (start == 0 ? 1 : 0);

    std::array<char, 18> mantissa;
    std::copy_n(&digits.g[start], n, mantissa.begin());
    if (start + n < 19 && digits.g[start + n] >= '5' && RoundUp(&mantissa[0], &mantissa[n - 1])) {
        mantissa[0] = '1';  // all nines carried over: 1 followed by zeros
        ++exponent;
    }

    std::array<char, 32> text;
    std::size_t length = 0;
    text[length++] = negative ? '-' : ' ';
    text[length++] = mantissa[0];
    text[length++] = '.';
    for (int i = 1; i < n; ++i) text[length++] = mantissa[i];
    text[length++] = 'E';
    text[length++] = '+';
    for (int divisor = 1000; divisor > 0; divisor /= 10)
        text[length++] = static_cast<char>('0' + exponent / divisor % 10);
    return PadToWidth(text.data(), length, width);
}

}  // namespace

std::string FormatNumberField(Extended value, int width, int decimals) {
    if (IsNan(value)) return PadToWidth("Nan", 3, width);
    if (IsInf(value)) return PadToWidth(value > 0 ? "+Inf" : "-Inf", 4, width);

    const bool negative = SignBit(value);
    const Extended magnitude = Abs(value);
    const int shownDecimals = std::clamp(decimals, 0, kMaxFieldDecimals);
    const DecimalDigits digits = ScaleToDigits(magnitude);
    // k > 35 from 10 on is the same as a magnitude of 2^120 or more.
    if (magnitude >= 10 && digits.k > 35) return ExponentForm(negative, digits, width);
    const std::string text = FixedForm(negative, digits, shownDecimals);
    return PadToWidth(text.data(), text.size(), width);
}

}  // namespace rs
