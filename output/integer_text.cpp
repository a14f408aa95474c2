#include "output/integer_text.h"

namespace rs {
namespace {

// How many decimal digits a magnitude has (one for zero).
std::size_t DigitCount(std::uint32_t magnitude) {
    std::size_t count = 1;
    for (std::uint32_t power = 10; count < 10 && magnitude >= power; power *= 10) ++count;
    return count;
}

}  // namespace

// The digits come from the magnitude taken as unsigned, so that the most
// negative value has one too.
std::size_t FormatInteger(std::int32_t value, char* text) {
    const bool negative = value < 0;
    std::uint32_t magnitude = negative ? 0u - static_cast<std::uint32_t>(value) : static_cast<std::uint32_t>(value);
    if (negative) *text++ = '-';
    const std::size_t digits = DigitCount(magnitude);
    for (char* digit = text + digits; digit != text; magnitude /= 10)
        *--digit = static_cast<char>('0' + magnitude % 10);
    return (negative ? 1 : 0) + digits;
}

}  // namespace rs
