// Differential check of an extended type against the x87 unit's native 80-bit
// long double: the same operations on the same operands must give the same
// bits. The operands are drawn toward the hard cases: ties at the 64th bit,
// exact halfway cases of the narrowing to double, cancellation, denormal
// results, the overflow boundary, zeros of both signs, infinities and NaNs,
// and the operands of the number reader and the term table (powers of ten,
// decimal digits, reciprocals of integers).
//
// A template, so that copies of the type with planted faults are checked by
// the very same code. x86 only: elsewhere long double is not this format.
#pragma once

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <random>
#include <string>

#include "platform/arithmetic/power_of_ten_table.h"

static_assert(LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384, "the check needs the x87 80-bit long double");

namespace rs::test {

enum class Operation {
    kAdd,
    kSubtract,
    kMultiply,
    kDivide,
    kNarrowToDouble,
    kRoundToInteger,
    kCompare,
    kBinaryExponent,
    kScaleByPowerOfTwo,
    kFromDouble,
    kFromInteger,
    kSignAndMagnitude,
};

inline const char* NameOf(Operation operation) {
    switch (operation) {
        case Operation::kAdd: return "Add";
        case Operation::kSubtract: return "Subtract";
        case Operation::kMultiply: return "Multiply";
        case Operation::kDivide: return "Divide";
        case Operation::kNarrowToDouble: return "NarrowToDouble";
        case Operation::kRoundToInteger: return "RoundToInteger";
        case Operation::kCompare: return "Compare";
        case Operation::kBinaryExponent: return "BinaryExponent";
        case Operation::kScaleByPowerOfTwo: return "ScaleByPowerOfTwo";
        case Operation::kFromDouble: return "FromDouble";
        case Operation::kFromInteger: return "FromInteger";
        case Operation::kSignAndMagnitude: return "SignAndMagnitude";
    }
    return "?";
}

struct NativeBits {
    std::uint16_t signAndExponent;
    std::uint64_t significand;
};

inline NativeBits BitsOf(long double value) {
    unsigned char bytes[sizeof(long double)];
    std::memcpy(bytes, &value, sizeof bytes);
    NativeBits bits;
    std::memcpy(&bits.significand, bytes, 8);
    std::memcpy(&bits.signAndExponent, bytes + 8, 2);
    return bits;
}

inline long double NativeFromBits(std::uint16_t signAndExponent, std::uint64_t significand) {
    unsigned char bytes[sizeof(long double)] = {};
    std::memcpy(bytes, &significand, 8);
    std::memcpy(bytes + 8, &signAndExponent, 2);
    long double value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

template <class E>
E FromNative(long double value) {
    const NativeBits bits = BitsOf(value);
    return E::FromBits(bits.signAndExponent, bits.significand);
}

template <class E>
bool SameBits(E value, long double expected) {
    const NativeBits bits = BitsOf(expected);
    return value.SignAndExponent() == bits.signAndExponent && value.Significand() == bits.significand;
}

inline std::string Hex(long double value) {
    const NativeBits bits = BitsOf(value);
    char text[40];
    std::snprintf(text, sizeof text, "%04X:%016llX", bits.signAndExponent,
                  static_cast<unsigned long long>(bits.significand));
    return text;
}

template <class E>
std::string Hex(E value) {
    return Hex(NativeFromBits(value.SignAndExponent(), value.Significand()));
}

inline std::uint64_t DoubleBits(double value) {
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// Operands, most of them from the hard cases.
class HardOperands {
public:
    explicit HardOperands(std::uint64_t seed) : random_(seed) {}

    std::uint64_t Next() { return random_(); }
    int Pick(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }
    int Between(int low, int high) { return low + Pick(high - low + 1); }
    bool Coin() { return (Next() & 1) != 0; }

    // A normal value with the given binary exponent (clamped to the normal
    // range); the integer bit is set.
    long double Normal(bool negative, int exponent, std::uint64_t significand) {
        int field = exponent + 16383;
        field = field < 1 ? 1 : (field > 0x7FFE ? 0x7FFE : field);
        return NativeFromBits(static_cast<std::uint16_t>((negative ? 0x8000 : 0) | field), significand | kTop);
    }
    long double Denormal(bool negative, std::uint64_t significand) {
        return NativeFromBits(negative ? 0x8000 : 0, significand & ~kTop);
    }

    // Significands: random, short (few leading bits), or with long runs of
    // ones or zeros at the bottom, where the rounding decisions lie.
    std::uint64_t Significand() {
        const std::uint64_t bits = Next();
        const int k = Between(1, 64);
        const std::uint64_t low = k == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << k) - 1;
        switch (Pick(5)) {
            case 0: return bits | kTop;
            case 1: return (bits & ~low) | kTop;                              // short
            case 2: return (bits | low) | kTop;                               // a run of ones
            case 3: return (bits & ~(low >> 1)) | (low ^ (low >> 1)) | kTop;  // one bit, then zeros
            default: return (bits & low) | kTop;  // the integer bit, zeros, then a few low bits
        }
    }

    // Any finite value, denormals included, over the whole range.
    long double Any() {
        const int field = Pick(0x7FFF);
        if (field == 0) return Denormal(Coin(), Next() >> Pick(64));
        return NativeFromBits(static_cast<std::uint16_t>((Coin() ? 0x8000 : 0) | field), Significand());
    }

    long double Moderate(int exponentSpread) {
        return Normal(Coin(), Between(-exponentSpread, exponentSpread), Significand());
    }

    // A value whose binary exponent is near the given one.
    long double Near(int exponent, int spread) {
        return Normal(Coin(), exponent + Between(-spread, spread), Significand());
    }

    long double Tiny() {  // denormals and the smallest normals
        if (Coin()) return Denormal(Coin(), Next() >> Pick(64));
        return Normal(Coin(), -16382 + Pick(70), Significand());
    }

    long double Special() {
        static const long double kSpecials[] = {
            0.0L,
            -0.0L,
            NativeFromBits(0x7FFF, kTop),                     // +inf
            NativeFromBits(0xFFFF, kTop),                     // -inf
            NativeFromBits(0x7FFF, kTop | (kTop >> 1)),       // quiet NaN
            NativeFromBits(0xFFFF, kTop | (kTop >> 1) | 77),  // quiet NaN with a payload
            NativeFromBits(0x7FFF, kTop | 0x1234),            // signalling NaN
            NativeFromBits(0x0000, 1),                        // the smallest denormal
            NativeFromBits(0x8000, kTop - 1),                 // the largest denormal
            NativeFromBits(0x0001, kTop),                     // the smallest normal
            NativeFromBits(0x7FFE, ~std::uint64_t{0}),        // the largest finite value
            1.0L,
            -1.0L,
        };
        return kSpecials[Pick(sizeof kSpecials / sizeof kSpecials[0])];
    }

    // The powers of ten that the number reader and the number field use.
    long double PowerOfTen() {
        Extended power;
        switch (Pick(3)) {
            case 0: power = kPowersOfTenUnits[Pick(32)]; break;
            case 1: power = kPowersOfTenThirtyTwos[Pick(16)]; break;
            default: power = kPowersOfTenFiveTwelves[Pick(10)]; break;
        }
        return NativeFromBits(power.SignAndExponent(), power.Significand());
    }

    // A whole number as the reader forms it from up to 40 decimal digits.
    long double DecimalDigits() {
        long double m = 0;
        for (int digits = Between(1, 40); digits > 0; --digits) m = m * 10 + static_cast<long double>(Pick(10));
        return m;
    }

    long double Operand() {
        switch (Pick(6)) {
            case 0: return Any();
            case 1: return Moderate(80);
            case 2: return Tiny();
            case 3: return Special();
            case 4: return PowerOfTen();
            default: return DecimalDigits();
        }
    }

private:
    static constexpr std::uint64_t kTop = std::uint64_t{1} << 63;
    std::mt19937_64 random_;
};

// Exponent (of the highest bit) of a finite native value other than zero.
inline int ExponentOf(long double value) { return std::ilogb(value); }

// The operand pairs of the four arithmetic operations.
struct Pair {
    long double a, b;
};

inline Pair AdditionPair(HardOperands& source, bool subtract) {
    const long double a = source.Moderate(100);
    const int ea = ExponentOf(a);
    switch (source.Pick(9)) {
        case 0: return {source.Any(), source.Any()};
        case 1: return {a, source.Near(ea, 70)};
        case 8: {  // b far below the last place of a (or of a power of two), where only the sticky bit shows it
            const long double larger = source.Coin() ? source.Normal(std::signbit(a), ea, 0) : a;
            const int below = source.Coin() ? source.Between(64, 66) : source.Between(63, 140);
            const bool effectiveSubtraction = source.Pick(4) != 0;
            const bool negative = std::signbit(larger) != (effectiveSubtraction != subtract);
            return {larger, source.Normal(negative, ea - below, source.Significand())};
        }
        case 2: {  // b's lowest bit at half a unit of a: a tie at the 64th bit
            const int k = source.Between(1, 8);
            const long double b = source.Normal(source.Coin(), ea - 64 + k - 1, source.Next() << (64 - k));
            return {a, b};
        }
        case 3: {  // cancellation: b agrees with a but for its lowest bits
            const NativeBits bits = BitsOf(a);
            const int k = source.Pick(65);
            const std::uint64_t low = k == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << k) - 1;
            long double b = NativeFromBits(
                bits.signAndExponent, (bits.significand & ~low) | (source.Next() & low) | (std::uint64_t{1} << 63));
            if (source.Pick(4) == 0) b = source.Normal(false, ea - 1, source.Significand()) * (a < 0 ? -1 : 1);
            return {a, subtract ? b : -b};
        }
        case 4: return {source.Tiny(), source.Tiny()};
        case 5: {  // near the largest finite value
            const long double big = source.Normal(source.Coin(), 16383 - source.Pick(2), ~(source.Next() >> 60));
            return {big, source.Normal(subtract ? !std::signbit(big) : std::signbit(big), 16383 - source.Pick(70),
                                       source.Significand())};
        }
        case 6: return {source.Operand(), source.Special()};
        default: {  // the reader's m * 10 + digit
            return {source.DecimalDigits() * 10, static_cast<long double>(source.Pick(10))};
        }
    }
}

inline Pair MultiplicationPair(HardOperands& source) {
    switch (source.Pick(8)) {
        case 0: return {source.Any(), source.Any()};
        case 1: return {source.Moderate(100), source.Moderate(100)};
        case 2: {  // short significands: products of 63 to 66 bits, ties at the 64th bit among them
            const int ka = source.Between(28, 36), kb = 66 - ka - source.Pick(3);
            return {source.Normal(source.Coin(), source.Between(-30, 30), source.Next() << (64 - ka)),
                    source.Normal(source.Coin(), source.Between(-30, 30), source.Next() << (64 - kb))};
        }
        case 3: {  // products in the denormal range
            const long double a = source.Moderate(8000);
            return {a, source.Near(-16382 - source.Pick(70) - ExponentOf(a), 1)};
        }
        case 4: {  // products at the overflow boundary
            const long double a = source.Moderate(8000);
            return {a, source.Normal(source.Coin(), 16383 - ExponentOf(a) - source.Pick(2), ~(source.Next() >> 58))};
        }
        case 5: return {source.Operand(), source.Special()};
        case 6: return {source.DecimalDigits(), source.PowerOfTen()};
        default: return {source.Operand(), source.Operand()};
    }
}

inline Pair DivisionPair(HardOperands& source) {
    switch (source.Pick(8)) {
        case 0: return {source.Any(), source.Any()};
        case 1: return {source.Moderate(100), source.Moderate(100)};
        case 2: {  // the term table's reciprocals
            const long double i = static_cast<long double>(1 + source.Pick(source.Coin() ? 100000 : 1 << 30));
            return {source.Coin() ? 1.0L : source.Moderate(3), i};
        }
        case 3: {  // quotients in the denormal range
            const long double b = source.Moderate(8000);
            return {source.Near(-16382 - source.Pick(70) + ExponentOf(b), 1), b};
        }
        case 4: {  // quotients at the overflow boundary
            const long double b = source.Moderate(8000);
            return {source.Normal(source.Coin(), 16383 + ExponentOf(b) - source.Pick(2), ~(source.Next() >> 58)), b};
        }
        case 5: return {source.Operand(), source.Special()};
        case 6: return {source.DecimalDigits(), source.PowerOfTen()};
        default: return {source.Special(), source.Operand()};
    }
}

// Values to narrow to double.
inline long double NarrowingOperand(HardOperands& source) {
    const bool negative = source.Coin();
    switch (source.Pick(7)) {
        case 0: return source.Any();
        case 1: {  // exact halfway between two doubles, or next to it
            const std::uint64_t tie = (source.Next() & ~std::uint64_t{0x7FF}) | 0x400;
            const int nudge = source.Pick(3) - 1;
            return source.Normal(negative, source.Between(-1022, 1023), tie + static_cast<std::uint64_t>(nudge));
        }
        case 2: {  // the denormal doubles, with a tie at their last place
            const int exponent = source.Between(-1022 - 64, -1023);
            const int shift = 11 + (-1022 - exponent);
            std::uint64_t significand = source.Significand();
            if (shift < 64) {
                const std::uint64_t half = std::uint64_t{1} << (shift - 1);
                significand = (significand & ~(half * 2 - 1)) | half;
                significand += static_cast<std::uint64_t>(source.Pick(3) - 1);
            }
            return source.Normal(negative, exponent, significand);
        }
        case 3: {  // at the overflow boundary 2^1024 - 2^970
            const std::uint64_t limit = 0xFFFFFFFFFFFFFC00;
            return source.Normal(
                negative, 1023 + source.Pick(2) * source.Pick(2),
                limit + static_cast<std::uint64_t>(source.Between(-2, 2)) * (source.Pick(2) ? 1 : 0x400));
        }
        case 4: return source.Special();
        case 5: return source.Moderate(1100);
        default: return source.DecimalDigits() / source.PowerOfTen();
    }
}

inline long double RoundingOperand(HardOperands& source) {
    switch (source.Pick(5)) {
        case 0: {  // n + 1/2
            const long double n = static_cast<long double>(source.Next() >> source.Between(2, 63));
            return (n + 0.5L) * (source.Coin() ? 1 : -1);
        }
        case 1: return source.Normal(source.Coin(), source.Between(-3, 64), source.Significand());
        case 2: return source.Special();
        case 3: return source.Any();
        default: return source.DecimalDigits() / source.PowerOfTen() * 1e17L;
    }
}

inline Pair ComparisonPair(HardOperands& source) {
    const long double a = source.Operand();
    switch (source.Pick(4)) {
        case 0: return {a, a};
        case 1: return {a, -a};
        case 2: return {a, std::nextafter(a, source.Coin() ? a + 1 : a - 1)};
        default: return {a, source.Operand()};
    }
}

template <class E>
std::string Describe(Operation operation, long double a, long double b, const std::string& expected,
                     const std::string& got) {
    return std::string(NameOf(operation)) + " of " + Hex(a) + " and " + Hex(b) + ": x87 gives " + expected +
           ", the type gives " + got;
}

// Checks the operation on the given number of operand pairs; returns a
// description of the first difference, or nothing.
template <class E>
std::optional<std::string> FirstDifference(Operation operation, std::uint64_t pairs, std::uint64_t seed) {
    HardOperands source(seed * 1315423911u + static_cast<std::uint64_t>(operation));
    for (std::uint64_t n = 0; n < pairs; ++n) {
        switch (operation) {
            case Operation::kAdd:
            case Operation::kSubtract:
            case Operation::kMultiply:
            case Operation::kDivide: {
                const Pair p = operation == Operation::kMultiply ? MultiplicationPair(source)
                               : operation == Operation::kDivide
                                   ? DivisionPair(source)
                                   : AdditionPair(source, operation == Operation::kSubtract);
                const E a = FromNative<E>(p.a), b = FromNative<E>(p.b);
                long double expected;
                E got;
                switch (operation) {
                    case Operation::kAdd: expected = p.a + p.b, got = a + b; break;
                    case Operation::kSubtract: expected = p.a - p.b, got = a - b; break;
                    case Operation::kMultiply: expected = p.a * p.b, got = a * b; break;
                    default: expected = p.a / p.b, got = a / b; break;
                }
                if (!SameBits(got, expected)) return Describe<E>(operation, p.a, p.b, Hex(expected), Hex(got));
                break;
            }
            case Operation::kNarrowToDouble: {
                const long double x = NarrowingOperand(source);
                const double expected = static_cast<double>(x), got = ToDouble(FromNative<E>(x));
                if (DoubleBits(expected) != DoubleBits(got))
                    return Describe<E>(operation, x, 0, std::to_string(DoubleBits(expected)),
                                       std::to_string(DoubleBits(got)));
                break;
            }
            case Operation::kRoundToInteger: {
                const long double x = RoundingOperand(source);
                const long long expected = std::llrint(x);
                const long long got = RoundToInteger(FromNative<E>(x));
                if (expected != got) return Describe<E>(operation, x, 0, std::to_string(expected), std::to_string(got));
                break;
            }
            case Operation::kCompare: {
                const Pair p = ComparisonPair(source);
                const E a = FromNative<E>(p.a), b = FromNative<E>(p.b);
                const int expected = (p.a < p.b) | (p.a <= p.b) << 1 | (p.a == p.b) << 2 | (p.a != p.b) << 3 |
                                     (p.a > p.b) << 4 | (p.a >= p.b) << 5;
                const int got = (a < b) | (a <= b) << 1 | (a == b) << 2 | (a != b) << 3 | (a > b) << 4 | (a >= b) << 5;
                if (expected != got)
                    return Describe<E>(operation, p.a, p.b, std::to_string(expected), std::to_string(got));
                break;
            }
            case Operation::kBinaryExponent: {
                const long double x = source.Coin() ? source.Operand() : source.Tiny();
                // The C library's results for the values without an exponent are its own; the
                // type has constants for them.
                const int expected = std::isnan(x)   ? kBinaryExponentOfNan
                                     : std::isinf(x) ? kBinaryExponentOfInfinity
                                     : x == 0        ? kBinaryExponentOfZero
                                                     : std::ilogb(x);
                const int got = BinaryExponent(FromNative<E>(x));
                if (expected != got) return Describe<E>(operation, x, 0, std::to_string(expected), std::to_string(got));
                break;
            }
            case Operation::kScaleByPowerOfTwo: {
                const long double x = source.Coin() ? source.Operand() : source.Tiny();
                const int k = source.Coin() ? source.Between(-200, 200) : source.Between(-33000, 33000);
                const long double expected = std::scalbn(x, k);
                const E got = ScaleByPowerOfTwo(FromNative<E>(x), k);
                if (!SameBits(got, expected)) return Describe<E>(operation, x, k, Hex(expected), Hex(got));
                break;
            }
            case Operation::kFromDouble: {
                std::uint64_t bits = source.Next();
                if (source.Coin()) bits &= 0x800FFFFFFFFFFFFF | (source.Coin() ? 0 : 0x7FF0000000000000);
                double d;
                std::memcpy(&d, &bits, sizeof d);
                const long double expected = d;
                const E got = d;
                if (!SameBits(got, expected)) return Describe<E>(operation, expected, 0, Hex(expected), Hex(got));
                break;
            }
            case Operation::kFromInteger: {
                const std::uint64_t bits = source.Next() >> source.Pick(64);
                const std::int32_t small = static_cast<std::int32_t>(static_cast<std::uint32_t>(bits));
                const long double expectedWide = static_cast<long double>(bits);
                const long double expectedSmall = static_cast<long double>(small);
                const E gotWide = bits, gotSmall = small;
                if (!SameBits(gotWide, expectedWide))
                    return Describe<E>(operation, expectedWide, 0, Hex(expectedWide), Hex(gotWide));
                if (!SameBits(gotSmall, expectedSmall))
                    return Describe<E>(operation, expectedSmall, 0, Hex(expectedSmall), Hex(gotSmall));
                break;
            }
            case Operation::kSignAndMagnitude: {
                const long double x = source.Operand();
                const E e = FromNative<E>(x);
                if (!SameBits(-e, -x)) return Describe<E>(operation, x, 0, Hex(-x), Hex(-e));
                if (!SameBits(Abs(e), std::fabs(x)))
                    return Describe<E>(operation, x, 0, Hex(std::fabs(x)), Hex(Abs(e)));
                const int expected = std::signbit(x) | std::isinf(x) << 1 | std::isnan(x) << 2;
                const int got = SignBit(e) | IsInf(e) << 1 | IsNan(e) << 2;
                if (expected != got) return Describe<E>(operation, x, 0, std::to_string(expected), std::to_string(got));
                break;
            }
        }
    }
    return std::nullopt;
}

}  // namespace rs::test
