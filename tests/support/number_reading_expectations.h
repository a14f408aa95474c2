// Expectations on reading a typed number: the bits it reads as, or the
// failure it raises with its message. Shared by the reading's tests that run
// everywhere and those that load the system's locales.
#pragma once

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <string>

#include "calc/number_reading.h"
#include "platform/failures.h"

namespace rs::test {

inline std::string HexBits(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%a (bits %016llx)", value,
                  static_cast<unsigned long long>(std::bit_cast<std::uint64_t>(value)));
    return buffer;
}

inline std::string NotANumberMessage(const std::string& text) {
    return "'" + text + "' is not a valid floating point value";
}

// Checks a reading down to the bit pattern, so that the sign of a zero and
// the last bit of the significand count.
inline void ExpectReadsAs(const std::string& text, double expected) {
    try {
        const double actual = ReadTypedNumber(text);
        EXPECT_EQ(std::bit_cast<std::uint64_t>(actual), std::bit_cast<std::uint64_t>(expected))
            << "read " << HexBits(actual) << ", expected " << HexBits(expected);
    } catch (const Exception& failure) {
        ADD_FAILURE() << "raised \"" << failure.Message() << "\", expected " << HexBits(expected);
    }
}

enum class Failure { kNotANumber, kOverflow };

inline void ExpectFails(const std::string& text, Failure expected) {
    try {
        const double actual = ReadTypedNumber(text);
        ADD_FAILURE() << "read as " << HexBits(actual) << ", expected a failure";
    } catch (const EConvertError& failure) {
        EXPECT_EQ(expected, Failure::kNotANumber) << "conversion failure instead of the overflow";
        EXPECT_EQ(failure.Message(), NotANumberMessage(text));
    } catch (const EOverflow& failure) {
        EXPECT_EQ(expected, Failure::kOverflow) << "overflow instead of the conversion failure";
        EXPECT_EQ(failure.Message(), "Floating point overflow");
    } catch (const Exception& failure) {
        ADD_FAILURE() << "unexpected failure class: " << failure.Message();
    }
}

}  // namespace rs::test
