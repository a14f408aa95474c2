#include "calc/decimal_count.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/failures.h"

namespace {

// ---------------------------------------------------------------------------
// An evaluation of the rounded logarithm n(t) = RoundTiesToEven(Double(
// Extended(log2(t) * L))) that shares nothing with the table's generator: the
// logarithm comes from the series ln(m) = 2 atanh((m - 1) / (m + 1)) in
// fixed-point integer arithmetic with 224 fraction bits, carried with an
// error bound, and every rounding is done on the integer bits.

constexpr int kLimbs = 12;         // 384 bits, little-endian 32-bit limbs
constexpr int kFractionLimbs = 7;  // the binary point sits above limb 6
constexpr int kFractionBits = 32 * kFractionLimbs;

using Big = std::array<std::uint32_t, kLimbs>;

Big FromInteger(std::uint64_t value) {
    Big result{};
    result[kFractionLimbs] = static_cast<std::uint32_t>(value);
    result[kFractionLimbs + 1] = static_cast<std::uint32_t>(value >> 32);
    return result;
}

int Compare(const Big& a, const Big& b) {
    for (int i = kLimbs - 1; i >= 0; --i)
        if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
    return 0;
}

bool IsZero(const Big& a) { return Compare(a, Big{}) == 0; }

Big Add(const Big& a, const Big& b) {
    Big sum{};
    std::uint64_t carry = 0;
    for (int i = 0; i < kLimbs; ++i) {
        carry += static_cast<std::uint64_t>(a[i]) + b[i];
        sum[i] = static_cast<std::uint32_t>(carry);
        carry >>= 32;
    }
    return sum;
}

Big Subtract(const Big& a, const Big& b) {  // a >= b
    Big difference{};
    std::int64_t borrow = 0;
    for (int i = 0; i < kLimbs; ++i) {
        std::int64_t limb = static_cast<std::int64_t>(a[i]) - b[i] - borrow;
        borrow = limb < 0;
        difference[i] = static_cast<std::uint32_t>(limb + (borrow << 32));
    }
    return difference;
}

Big ShiftLeftOne(const Big& a) {
    Big result{};
    for (int i = kLimbs - 1; i > 0; --i) result[i] = (a[i] << 1) | (a[i - 1] >> 31);
    result[0] = a[0] << 1;
    return result;
}

bool BitAt(const Big& a, int position) { return (a[position / 32] >> (position % 32)) & 1u; }

int BitLength(const Big& a) {
    for (int i = kLimbs - 1; i >= 0; --i)
        if (a[i] != 0) return 32 * i + 32 - std::countl_zero(a[i]);
    return 0;
}

// floor(a * b), both fixed-point.
Big Multiply(const Big& a, const Big& b) {
    std::array<std::uint64_t, 2 * kLimbs + 1> wide{};
    for (int i = 0; i < kLimbs; ++i) {
        std::uint64_t carry = 0;
        for (int j = 0; j < kLimbs; ++j) {
            carry += wide[i + j] + static_cast<std::uint64_t>(a[i]) * b[j];
            wide[i + j] = static_cast<std::uint32_t>(carry);
            carry >>= 32;
        }
        wide[i + kLimbs] += carry;
    }
    Big product{};
    for (int i = 0; i < kLimbs; ++i) product[i] = static_cast<std::uint32_t>(wide[i + kFractionLimbs]);
    return product;
}

// a * factor, exact (the result must fit).
Big MultiplyBySmall(const Big& a, std::uint32_t factor) {
    Big product{};
    std::uint64_t carry = 0;
    for (int i = 0; i < kLimbs; ++i) {
        carry += static_cast<std::uint64_t>(a[i]) * factor;
        product[i] = static_cast<std::uint32_t>(carry);
        carry >>= 32;
    }
    return product;
}

// floor(a / divisor).
Big DivideBySmall(const Big& a, std::uint32_t divisor) {
    Big quotient{};
    std::uint64_t rest = 0;
    for (int i = kLimbs - 1; i >= 0; --i) {
        rest = (rest << 32) | a[i];
        quotient[i] = static_cast<std::uint32_t>(rest / divisor);
        rest %= divisor;
    }
    return quotient;
}

// floor(a / b) as a fixed-point number, by long division bit by bit; a / b
// must stay below 2^(32 * (kLimbs - kFractionLimbs) - 1).
Big Divide(const Big& a, const Big& b) {
    Big quotient{};
    Big rest{};
    for (int bit = 32 * kLimbs - 1 + kFractionBits; bit >= 0; --bit) {
        rest = ShiftLeftOne(rest);
        const int source = bit - kFractionBits;
        if (source >= 0 && BitAt(a, source)) rest[0] |= 1u;
        quotient = ShiftLeftOne(quotient);
        if (Compare(rest, b) >= 0) {
            rest = Subtract(rest, b);
            quotient[0] |= 1u;
        }
    }
    return quotient;
}

// ln(numerator / denominator) for 1 <= numerator / denominator < 2, from
// 2 * (u + u^3 / 3 + u^5 / 5 + ...) with u = (n - d) / (n + d) <= 1/3. Each
// truncation costs at most one unit of the last place, a few hundred in all.
Big NaturalLogarithm(std::uint64_t numerator, std::uint64_t denominator) {
    const Big u = Divide(FromInteger(numerator - denominator), FromInteger(numerator + denominator));
    const Big uSquared = Multiply(u, u);
    Big sum{};
    Big power = u;
    for (std::uint32_t odd = 1; !IsZero(power); odd += 2) {
        sum = Add(sum, DivideBySmall(power, odd));
        power = Multiply(power, uSquared);
    }
    return Add(sum, sum);
}

// 2^32 units of the last place: far more than the series (a few hundred
// units for ln m, as many for ln 2) and the quotient can lose together.
Big ErrorBound() {
    Big bound{};
    bound[1] = 1;  // 2^-192
    return bound;
}

const Big& Ln2() {
    static const Big value = NaturalLogarithm(2, 1);
    return value;
}

// log10(2) rounded to the extended format: 0x9A209A84FBCFF799 * 2^-65.
constexpr std::uint64_t kLog10Of2Significand = 0x9A209A84FBCFF799u;
constexpr int kLog10Of2Exponent = -65;

// A rounded value: an integer significand and a power of two.
struct Rounded {
    std::uint64_t significand;
    int exponent;  // value = significand * 2^exponent
};

// x * 2^scale rounded to a 64-bit significand, ties to even. x has far more
// than 64 bits here: |log2 t| is at least 2^-53 for every t but 1.
Rounded RoundToExtended(const Big& x, int scale) {
    const int length = BitLength(x);
    if (length <= 64) throw std::logic_error("too few bits to round");
    const int shift = length - 64;
    std::uint64_t significand = 0;
    for (int bit = length - 1; bit >= shift; --bit) significand = (significand << 1) | BitAt(x, bit);
    bool sticky = false;
    for (int bit = 0; bit < shift - 1; ++bit) sticky = sticky || BitAt(x, bit);
    const bool roundBit = shift >= 1 && BitAt(x, shift - 1);
    Rounded r{significand, scale + shift};
    if (roundBit && (sticky || (significand & 1u))) {
        if (++r.significand == 0) r = {std::uint64_t{1} << 63, r.exponent + 1};
    }
    return r;
}

// An extended significand rounded to 53 bits, ties to even.
Rounded RoundExtendedToDouble(Rounded x) {
    const std::uint64_t low = x.significand & 0x7FF;
    Rounded r{x.significand >> 11, x.exponent + 11};
    if (low > 0x400 || (low == 0x400 && (r.significand & 1u))) ++r.significand;  // at most 2^53: exact below
    return r;
}

// n for |x| = a * 2^scale with the given sign: each rounding is symmetric.
int RoundedLogarithmOf(const Big& a, int scale, bool negative) {
    const Rounded held = RoundExtendedToDouble(RoundToExtended(a, scale));
    const double value = std::ldexp(static_cast<double>(held.significand), held.exponent);
    const double whole = std::nearbyint(value);  // the default environment: ties to even
    return static_cast<int>(negative ? -whole : whole);
}

// n(t) for a positive finite double, or nothing when the error bound leaves
// it open (then the rounding sits too close to call at this precision).
std::optional<int> ModelRoundedLogarithm(double t) {
    int exponent = 0;
    const double fraction = std::frexp(t, &exponent);  // t = fraction * 2^exponent, 0.5 <= fraction < 1
    const auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, 53));  // m = significand / 2^52
    const int e = exponent - 1;
    const std::uint64_t one = std::uint64_t{1} << 52;

    // |log2 t| = |e + log2 m|, 0 <= log2 m < 1; for t < 1, e < 0 and |e| > log2 m.
    const Big log2m = Divide(NaturalLogarithm(significand, one), Ln2());
    const bool exact = significand == one;
    const bool negative = e < 0;
    const Big whole = FromInteger(static_cast<std::uint64_t>(negative ? -e : e));
    const Big magnitude = negative ? Subtract(whole, log2m) : Add(whole, log2m);
    const Big error = exact ? Big{} : ErrorBound();
    if (IsZero(magnitude)) return 0;  // t = 1

    auto times = [](const Big& y) {  // y * significand of L, exact
        const Big high = MultiplyBySmall(y, static_cast<std::uint32_t>(kLog10Of2Significand >> 32));
        Big shifted{};
        for (int i = 1; i < kLimbs; ++i) shifted[i] = high[i - 1];
        return Add(shifted, MultiplyBySmall(y, static_cast<std::uint32_t>(kLog10Of2Significand)));
    };
    const int scale = kLog10Of2Exponent - kFractionBits;
    const int low = RoundedLogarithmOf(times(Subtract(magnitude, error)), scale, negative);
    const int high = RoundedLogarithmOf(times(Add(magnitude, error)), scale, negative);
    if (low != high) return std::nullopt;
    return low;
}

std::string Hex(double value) {
    char text[40];
    std::snprintf(text, sizeof text, "%a", value);
    return text;
}

double Below(double t) { return std::nextafter(t, 0.0); }
double Above(double t) { return std::nextafter(t, std::numeric_limits<double>::infinity()); }

// ---------------------------------------------------------------------------

TEST(DecimalCountModel, TheConstantIsLog10Of2RoundedToExtended) {
    // log10(2) = ln 2 / ln 10, ln 10 = 3 ln 2 + ln(5/4).
    const Big ln10 = Add(MultiplyBySmall(Ln2(), 3), NaturalLogarithm(5, 4));
    const Big log10of2 = Divide(Ln2(), ln10);
    const int scale = -kFractionBits;
    for (const Big& bound : {Subtract(log10of2, ErrorBound()), Add(log10of2, ErrorBound())}) {
        const Rounded r = RoundToExtended(bound, scale);
        EXPECT_EQ(r.significand, kLog10Of2Significand);
        EXPECT_EQ(r.exponent, kLog10Of2Exponent);
    }
}

TEST(DecimalCountModel, EveryStepRaisesTheRoundedLogarithmByOne) {
    const std::span<const double> steps = rs::DecimalCountSteps();
    ASSERT_EQ(steps.size(), 631u);
    // With the model monotone, the least value at the smallest denormal, the
    // greatest at the largest double and a rise of exactly one at each of
    // the 631 increasing steps, the table misses no step.
    EXPECT_EQ(ModelRoundedLogarithm(std::numeric_limits<double>::denorm_min()), rs::kLeastRoundedLogarithm);
    EXPECT_EQ(ModelRoundedLogarithm(std::numeric_limits<double>::max()), rs::kLeastRoundedLogarithm + 631);
    for (std::size_t j = 0; j < steps.size(); ++j) {
        SCOPED_TRACE("step " + std::to_string(j) + " at " + Hex(steps[j]));
        if (j > 0) {
            EXPECT_LT(steps[j - 1], steps[j]);
        }
        const int expected = rs::kLeastRoundedLogarithm + 1 + static_cast<int>(j);
        EXPECT_EQ(ModelRoundedLogarithm(Below(steps[j])), expected - 1);
        EXPECT_EQ(ModelRoundedLogarithm(steps[j]), expected);
    }
}

TEST(DecimalCount, FollowsTheModelAtEveryStepAndItsNeighbours) {
    for (const double step : rs::DecimalCountSteps()) {
        for (const double t : {Below(step), step, Above(step)}) {
            SCOPED_TRACE(Hex(t));
            const std::optional<int> n = ModelRoundedLogarithm(t);
            ASSERT_TRUE(n.has_value());
            EXPECT_EQ(rs::DecimalCount(t), std::abs(*n));
        }
    }
}

TEST(DecimalCount, Examples) {
    const struct {
        double tolerance;
        int count;
    } cases[] = {
        {1, 0},
        {1000, 3},
        {0.3, 1},
        {0.001, 3},
        {5, 1},
        {1e-13, 13},
        // Held as a double the logarithm is exactly -2.5, which rounds to -2.
        {0.0031622776601683794, 2},
        // The logarithm rounds once to -51.5 in the extended format and so to
        // the even -52; a correctly rounded double logarithm gives
        // -51.499999999999993 and the count 51.
        {3.1622776601684052e-52, 52},
        {std::numeric_limits<double>::denorm_min(), 323},
        {std::numeric_limits<double>::min(), 308},
        {std::numeric_limits<double>::max(), 308},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Hex(c.tolerance));
        EXPECT_EQ(rs::DecimalCount(c.tolerance), c.count);
    }
}

TEST(DecimalCount, ZeroIsADivisionByZeroAndNegativeOrNotFiniteAnInvalidOperation) {
    EXPECT_THROW(rs::DecimalCount(0.0), rs::EZeroDivide);
    EXPECT_THROW(rs::DecimalCount(-0.0), rs::EZeroDivide);
    for (const double t : {-0.001, -std::numeric_limits<double>::denorm_min(), -std::numeric_limits<double>::infinity(),
                           std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
        SCOPED_TRACE(Hex(t));
        EXPECT_THROW(rs::DecimalCount(t), rs::EInvalidOp);
    }
}

#if defined(__x86_64__) || defined(__i386__)
TEST(DecimalCountHardware, TheUnitLoadsTheSameConstant) {
    long double constant;
    __asm__("fldlg2" : "=t"(constant));
    EXPECT_EQ(constant, std::ldexp(static_cast<long double>(kLog10Of2Significand), kLog10Of2Exponent));
}

// fyl2x is not correctly rounded, and processors differ in its last place.
// Every step of the table lies where log10(t) crosses k + 1/2, so a count can
// hang on the unit's last bit: one unit in the extended last place moves the
// result across a value halfway between two doubles, which then rounds to the
// even double k + 1/2 and so to the even integer, or away from it. Seen here:
// - 0x1.509f0c564a67cp+370 (the step to n = 112): the exact product is 0.485
//   units of the extended last place below 0xD.EFFFFFFFFFFFC00p+3 (a tie, held
//   as 111.5, n = 112); one unit returned 0xD.EFFFFFFFFFFFBFFp+3, 0.515 units
//   away, held as 111.49999999999999, n = 111.
// - 0x1.05d99486e682dp+573 (just below the step to n = 173): the product is
//   0.499 units above 0xA.C800000000000400p+4 (a tie, held as 172.5, n = 172);
//   one unit returned 0xA.C800000000000401p+4, held as 172.50000000000003,
//   n = 173.
// - 0x1.e49e1dbdd0dc4p-172 and 0x1.959d7af21a25cp+971: another unit gave 51
//   and 292 where the correctly rounded product gives 52 and 293.
// fyl2x is faithful, within one unit of the extended last place. So the table's
// count must be that of the unit's result or, where one unit in that last place
// changes the count, that of the neighbour on that side.
int CountOf(long double logarithm) {
    return static_cast<int>(std::fabs(std::nearbyint(static_cast<double>(logarithm))));
}

// The x87 unit's own logarithm: fldlg2, then fyl2x, in the extended format.
long double HardwareLogarithm(double t) {
    long double result;
    __asm__("fldlg2\n\tfxch\n\tfyl2x" : "=t"(result) : "0"(static_cast<long double>(t)) : "st(1)");
    return result;
}

bool CountOfTheResultOrANeighbourIs(long double logarithm, int count) {
    return CountOf(logarithm) == count || CountOf(std::nextafter(logarithm, -HUGE_VALL)) == count ||
           CountOf(std::nextafter(logarithm, HUGE_VALL)) == count;
}

TEST(DecimalCountHardware, AgreesWithTheTableAtEveryStepAndItsNeighboursWithinTheUnitsLastPlace) {
    int unitCountsOtherwise = 0;
    for (const double step : rs::DecimalCountSteps()) {
        for (const double t : {Below(step), step, Above(step)}) {
            SCOPED_TRACE(Hex(t));
            const long double logarithm = HardwareLogarithm(t);
            EXPECT_TRUE(CountOfTheResultOrANeighbourIs(logarithm, rs::DecimalCount(t)))
                << "the unit counts " << CountOf(logarithm) << ", the table " << rs::DecimalCount(t);
            if (CountOf(logarithm) != rs::DecimalCount(t)) ++unitCountsOtherwise;
        }
    }
    // Each unit seen so far counts two of these points otherwise; a table that
    // is off by one at many near-ties would show up here.
    EXPECT_LE(unitCountsOtherwise, 4);
}
#endif

}  // namespace
