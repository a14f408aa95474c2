// The software extended type: fixed results that hold on every processor,
// and on x86 the differential check against the x87 unit, which must also
// catch copies of the type with planted faults.
#include "platform/arithmetic/extended.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "x87_environment.h"
#if RIEMANN_TEST_X87 && LDBL_MANT_DIG == 64
#define RIEMANN_TEST_DIFFERENTIAL 1
#include "extended_differential.h"
#endif
#if RIEMANN_TEST_DIFFERENTIAL && RIEMANN_PLANTED_FAULTS
#include "planted/dropped_division_sticky_bit/extended.h"
#include "planted/dropped_sticky_bit/extended.h"
#include "planted/ties_away_from_zero/extended.h"
#endif

namespace rs {
namespace {

Extended Bits(std::uint16_t signAndExponent, std::uint64_t significand) {
    return Extended::FromBits(signAndExponent, significand);
}

std::string HexOf(Extended value) {
    char text[40];
    std::snprintf(text, sizeof text, "%04X:%016llX", value.SignAndExponent(),
                  static_cast<unsigned long long>(value.Significand()));
    return text;
}

std::uint64_t DoubleBits(double value) {
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

constexpr std::uint64_t kTop = std::uint64_t{1} << 63;

// Results fixed bit for bit, so that they hold wherever the type is built.
struct ArithmeticCase {
    const char* name;
    char operation;
    Extended a, b, expected;
};

const ArithmeticCase kArithmeticCases[] = {
    // 1 + 2^-64 is exactly halfway between 1 and its successor: to even, 1.
    {"TieAtThe64thBitToEvenDown", '+', 1.0, Bits(0x3FBF, kTop), 1.0},
    // (1 + 2^-63) + 2^-64: halfway again, now the even neighbour is above.
    {"TieAtThe64thBitToEvenUp", '+', Bits(0x3FFF, kTop | 1), Bits(0x3FBF, kTop), Bits(0x3FFF, kTop | 2)},
    // A bit far below the tie makes it round up: the sticky bit.
    {"StickyBitBreaksTheTie", '+', 1.0, Bits(0x3FBF, kTop | 1), Bits(0x3FFF, kTop | 1)},
    // (1 + 2^-62) - 2^-64 is a tie; the bit 2^-127 below it makes it round down.
    {"StickyBitFarBelow", '-', Bits(0x3FFF, kTop | 2), Bits(0x3FBF, kTop | 1), Bits(0x3FFF, kTop | 1)},
    {"CancellationIsExact", '-', Bits(0x3FFF, kTop | 3), Bits(0x3FFF, kTop | 1), Bits(0x3FC1, kTop)},
    {"EqualValuesCancelToPlusZero", '-', 0.5, 0.5, 0.0},
    {"NegativeZerosAdd", '+', -0.0, -0.0, -0.0},
    {"ZerosOfTwoSignsAdd", '+', -0.0, 0.0, 0.0},
    {"TenTimesTenthIsRounded", '*', Bits(0x3FFB, 0xCCCCCCCCCCCCCCCD), 10, Bits(0x3FFF, kTop)},
    {"OneThird", '/', 1, 3, Bits(0x3FFD, 0xAAAAAAAAAAAAAAAB)},
    {"OneSeventh", '/', 1, 7, Bits(0x3FFC, 0x9249249249249249)},
    {"DenormalProductRoundsToEven", '*', Bits(0x0001, kTop | 1), 0.5, Bits(0x0000, 0x4000000000000000)},
    {"DenormalProductRoundsUp", '*', Bits(0x0001, kTop | 3), 0.5, Bits(0x0000, 0x4000000000000002)},
    {"SmallestDenormalHalvedIsZero", '*', Bits(0x0000, 1), 0.5, 0.0},
    {"ThreeQuartersOfTheSmallestDenormalRoundUp", '*', Bits(0x0000, 3), 0.25, Bits(0x0000, 1)},
    {"DenormalsAddExactly", '+', Bits(0x0000, 5), Bits(0x8000, 7), Bits(0x8000, 2)},
    {"DenormalSumBecomesNormal", '+', Bits(0x0000, kTop - 1), Bits(0x0000, 1), Bits(0x0001, kTop)},
    {"OverflowIsInfinity", '*', Bits(0x7FFE, ~std::uint64_t{0}), 2, Bits(0x7FFF, kTop)},
    {"RoundingUpToOverflow", '+', Bits(0x7FFE, ~std::uint64_t{0}), Bits(0x7FBE, kTop), Bits(0x7FFF, kTop)},
    {"JustBelowOverflowStays", '+', Bits(0x7FFE, ~std::uint64_t{0}), Bits(0x7FBD, kTop),
     Bits(0x7FFE, ~std::uint64_t{0})},
    {"DivisionByZeroIsInfinity", '/', -1, 0.0, Bits(0xFFFF, kTop)},
    {"ZeroByZeroIsTheDefaultNaN", '/', 0.0, 0.0, Bits(0xFFFF, 0xC000000000000000)},
    {"InfinityMinusInfinityIsTheDefaultNaN", '-', Bits(0x7FFF, kTop), Bits(0x7FFF, kTop),
     Bits(0xFFFF, 0xC000000000000000)},
    {"ZeroTimesInfinityIsTheDefaultNaN", '*', -0.0, Bits(0x7FFF, kTop), Bits(0xFFFF, 0xC000000000000000)},
    {"ANaNOperandComesBackQuiet", '+', 1, Bits(0x7FFF, kTop | 5), Bits(0x7FFF, 0xC000000000000005)},
};

class ExtendedArithmetic : public testing::TestWithParam<ArithmeticCase> {};

TEST_P(ExtendedArithmetic, GivesTheExpectedBits) {
    const ArithmeticCase& c = GetParam();
    Extended got;
    switch (c.operation) {
        case '+': got = c.a + c.b; break;
        case '-': got = c.a - c.b; break;
        case '*': got = c.a * c.b; break;
        default: got = c.a / c.b; break;
    }
    EXPECT_EQ(HexOf(got), HexOf(c.expected));
}

INSTANTIATE_TEST_SUITE_P(Cases, ExtendedArithmetic, testing::ValuesIn(kArithmeticCases),
                         [](const testing::TestParamInfo<ArithmeticCase>& info) { return info.param.name; });

struct NarrowingCase {
    const char* name;
    Extended value;
    std::uint64_t expected;  // the double's bits
};

const NarrowingCase kNarrowingCases[] = {
    {"HalfwayToEvenDown", Bits(0x3FFF, kTop | 0x400), 0x3FF0000000000000},
    {"HalfwayToEvenUp", Bits(0x3FFF, kTop | 0xC00), 0x3FF0000000000002},
    {"JustAboveHalfway", Bits(0x3FFF, kTop | 0x401), 0x3FF0000000000001},
    {"CarryIntoTheExponent", Bits(0x3FFF, ~std::uint64_t{0}), 0x4000000000000000},
    {"LargestDouble", Bits(0x43FE, 0xFFFFFFFFFFFFF800), 0x7FEFFFFFFFFFFFFF},
    {"JustBelowTheOverflowLimit", Bits(0x43FE, 0xFFFFFFFFFFFFFBFF), 0x7FEFFFFFFFFFFFFF},
    {"TheOverflowLimitIsInfinity", Bits(0xC3FE, 0xFFFFFFFFFFFFFC00), 0xFFF0000000000000},
    {"BeyondTheDoubleRange", Bits(0x5000, kTop), 0x7FF0000000000000},
    {"SmallestNormalDouble", Bits(0x3C01, kTop), 0x0010000000000000},
    {"DenormalDoubleHalfwayToEvenUp", Bits(0x3BCD, kTop | (std::uint64_t{1} << 62)), 0x0000000000000002},
    {"DenormalDoubleHalfwayToEvenDown", Bits(0x3BCE, kTop | (std::uint64_t{1} << 61)), 0x0000000000000002},
    {"DenormalDoubleRoundsUpToTheSmallestNormal", Bits(0x3C00, ~std::uint64_t{0}), 0x0010000000000000},
    {"HalfTheSmallestDenormalIsZero", Bits(0x3BCC, kTop), 0x0000000000000000},
    {"JustAboveHalfTheSmallestDenormal", Bits(0x3BCC, kTop | 1), 0x0000000000000001},
    {"ExtendedDenormalIsZero", Bits(0x8000, 12345), 0x8000000000000000},
    {"Infinity", Bits(0xFFFF, kTop), 0xFFF0000000000000},
    {"NaNKeepsTheTopOfItsPayload", Bits(0x7FFF, 0xC000000000000800), 0x7FF8000000000001},
};

class ExtendedNarrowing : public testing::TestWithParam<NarrowingCase> {};

TEST_P(ExtendedNarrowing, GivesTheExpectedDouble) {
    EXPECT_EQ(DoubleBits(ToDouble(GetParam().value)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ExtendedNarrowing, testing::ValuesIn(kNarrowingCases),
                         [](const testing::TestParamInfo<NarrowingCase>& info) { return info.param.name; });

TEST(ExtendedConversions, AreExact) {
    EXPECT_EQ(HexOf(Extended(-1)), HexOf(Bits(0xBFFF, kTop)));
    EXPECT_EQ(HexOf(Extended(INT32_MIN)), HexOf(Bits(0xC01E, kTop)));
    EXPECT_EQ(HexOf(Extended(~std::uint64_t{0})), HexOf(Bits(0x403E, ~std::uint64_t{0})));
    EXPECT_EQ(HexOf(Extended(0.1)), HexOf(Bits(0x3FFB, 0xCCCCCCCCCCCCD000)));
    EXPECT_EQ(HexOf(Extended(4.9406564584124654e-324)), HexOf(Bits(0x3BCD, kTop)));
    EXPECT_EQ(HexOf(Extended(-0.0)), HexOf(Bits(0x8000, 0)));
    for (double d : {0.1, -3.5, 1e300, 4.9406564584124654e-324, 2.2250738585072014e-308})
        EXPECT_EQ(DoubleBits(ToDouble(Extended(d))), DoubleBits(d)) << d;
}

// The reciprocal's own division must round exactly as the general one: for
// every n up to 2^20 (the term table's 100000 among them) and for the
// largest divisors, where the quotient's last bits decide.
TEST(ExtendedReciprocal, MatchesTheGeneralDivision) {
    const auto expectSame = [](std::uint32_t n) {
        const Extended general = Extended(1) / Extended(std::uint64_t{n});
        const Extended fast = Reciprocal(n);
        if (fast.SignAndExponent() != general.SignAndExponent() || fast.Significand() != general.Significand()) {
            ADD_FAILURE() << "1/" << n << ": " << HexOf(fast) << " instead of " << HexOf(general);
            return false;
        }
        return true;
    };
    for (std::uint32_t n = 1; n <= (1u << 20); ++n)
        if (!expectSame(n)) break;
    for (std::uint32_t n = UINT32_MAX; n > UINT32_MAX - 1000; --n)
        if (!expectSame(n)) break;
    EXPECT_EQ(HexOf(Reciprocal(3)), HexOf(Bits(0x3FFD, 0xAAAAAAAAAAAAAAAB)));
    EXPECT_EQ(HexOf(Reciprocal(1u << 31)), HexOf(Bits(0x3FE0, kTop)));
}

// The double reciprocal takes the hardware quotient only where rounding
// through the extended format gives the same double: checked for every n up
// to 2^20, past the bound of its quick way, against the general division.
TEST(ExtendedReciprocal, AsDoubleMatchesTheGeneralDivisionRoundedTwice) {
    int hardCases = 0;
    for (std::uint32_t n = 1; n <= (1u << 20); ++n) {
        const double general = ToDouble(Extended(1) / Extended(std::uint64_t{n}));
        const double fast = ReciprocalAsDouble(n);
        if (DoubleBits(fast) != DoubleBits(general)) {
            ADD_FAILURE() << "1/" << n << ": " << fast << " instead of " << general;
            break;
        }
        if (n <= 100000 && DoubleBits(general) != DoubleBits(1.0 / n)) ++hardCases;
    }
    EXPECT_EQ(hardCases, 41);  // the entries where rounding twice gives another double than rounding once
}

// The double sum goes the quick way only where rounding through the extended
// format gives the same double. Named sums at and around the halfway points,
// where rounding twice decides, then a sweep of pairs over exponent gaps up
// to 70 and both signs, all against the general addition.
struct SumCase {
    const char* name;
    double a;
    double b;
};

const SumCase kSumCases[] = {
    {"exact tie, kept even", 1.0, 0x1p-53},
    {"just above the tie: extended rounds onto it, then to even", 1.0, 0x1p-53 + 0x1p-66},
    {"above the tie by half an extended unit", 1.0 + 0x1p-52, 0x1p-53 + 0x1p-65},
    {"just below the tie", 1.0 + 0x1p-52, 0x1p-53 - 0x1p-75},
    {"below a power of two", 2.0, -0x1p-53 - 0x1p-70},
    {"far below the unit", 0.5, 0x1p-80},
    {"cancellation", 0.49999999999999994, -0.5},
    {"a walk's sum and term", 0.49999316000000000, 1.0 / 83971},
    {"overflow", 1.7976931348623157e308, 1e292},
    {"denormal result", 0x1p-1022, -0x1.8p-1022},
    {"infinity and NaN", INFINITY, NAN},
};

TEST(ExtendedSum, AsDoubleMatchesTheGeneralAdditionRoundedTwice) {
    const auto general = [](double a, double b) { return ToDouble(Extended(a) + Extended(b)); };
    for (const SumCase& c : kSumCases)
        EXPECT_EQ(DoubleBits(SumAsDouble(c.a, c.b)), DoubleBits(general(c.a, c.b))) << c.name;
    std::uint64_t state = 0x9E3779B97F4A7C15;
    const auto next = [&state] { return state = state * 6364136223846793005 + 1442695040888963407; };
    for (int i = 0; i < 2000000; ++i) {
        const double a = 1.0 + static_cast<double>(next() >> 12) * 0x1p-52;
        const std::uint64_t r = next();
        double b = std::ldexp(1.0 + static_cast<double>(r >> 12) * 0x1p-52, -static_cast<int>(r % 71));
        if (r & 0x800) b = -b;
        // Half of the pairs have a b whose low bits make the sum land near a halfway point.
        if (r & 0x400) b = std::ldexp(std::nearbyint(std::ldexp(b, 64)), -64);
        if (DoubleBits(SumAsDouble(a, b)) != DoubleBits(general(a, b))) {
            ADD_FAILURE() << std::hexfloat << a << " + " << b;
            break;
        }
    }
}

TEST(ExtendedRounding, ToIntegerTiesToEven) {
    EXPECT_EQ(RoundToInteger(2.5), 2);
    EXPECT_EQ(RoundToInteger(3.5), 4);
    EXPECT_EQ(RoundToInteger(-2.5), -2);
    EXPECT_EQ(RoundToInteger(0.49999999999999994), 0);
    EXPECT_EQ(RoundToInteger(Bits(0x403D, ~std::uint64_t{0} - 1)), INT64_MAX);
    EXPECT_EQ(RoundToInteger(Bits(0x403D, ~std::uint64_t{0})), INT64_MIN);  // 2^63 - 1/2 rounds to 2^63
    EXPECT_EQ(RoundToInteger(Bits(0x403E, kTop)), INT64_MIN);               // 2^63 does not fit
    EXPECT_EQ(RoundToInteger(Bits(0xC03E, kTop)), INT64_MIN);               // -2^63 does
    EXPECT_EQ(RoundToInteger(Bits(0x7FFF, kTop)), INT64_MIN);
}

TEST(ExtendedComparisons, FollowIeee) {
    const Extended nan = Bits(0x7FFF, 0xC000000000000000);
    EXPECT_TRUE(Extended(-0.0) == Extended(0.0));
    EXPECT_FALSE(Extended(-0.0) < Extended(0.0));
    EXPECT_FALSE(nan == nan);
    EXPECT_TRUE(nan != nan);
    EXPECT_FALSE(nan < 1 || nan <= 1 || nan > 1 || nan >= 1);
    EXPECT_TRUE(Bits(0x0000, 1) > 0);
    EXPECT_TRUE(Bits(0x8000, 1) < Bits(0x0000, 1));
    EXPECT_TRUE(Extended(-2) < Extended(-1));
    EXPECT_TRUE(Bits(0x0000, kTop - 1) < Bits(0x0001, kTop));
}

TEST(ExtendedExponents, BinaryExponentAndScaling) {
    EXPECT_EQ(BinaryExponent(10), 3);
    EXPECT_EQ(BinaryExponent(Bits(0x0000, 1)), -16445);
    EXPECT_EQ(HexOf(ScaleByPowerOfTwo(3, 10)), HexOf(3072));
    EXPECT_EQ(HexOf(ScaleByPowerOfTwo(Bits(0x0001, kTop | 1), -1)), HexOf(Bits(0x0000, 0x4000000000000000)));
    EXPECT_EQ(HexOf(ScaleByPowerOfTwo(Bits(0x0000, 1), 16445)), HexOf(1));
    EXPECT_EQ(HexOf(ScaleByPowerOfTwo(1, 16384)), HexOf(Bits(0x7FFF, kTop)));
    EXPECT_EQ(HexOf(ScaleByPowerOfTwo(1, -100000)), HexOf(0.0));
}

// The values without an exponent give the type's own constants, written out
// here as numbers: they must not follow the C library's FP_ILOGB0 and
// FP_ILOGBNAN, which differ between systems.
struct ExponentlessCase {
    const char* name;
    Extended value;
    int expected;
};

const ExponentlessCase kExponentlessCases[] = {
    {"PlusZero", 0.0, INT_MIN},
    {"MinusZero", -0.0, INT_MIN},
    {"PlusInfinity", Bits(0x7FFF, kTop), INT_MAX},
    {"MinusInfinity", Bits(0xFFFF, kTop), INT_MAX},
    {"QuietNaN", Bits(0x7FFF, 0xC000000000000000), INT_MIN},
    {"TheDefaultNaN", Bits(0xFFFF, 0xC000000000000000), INT_MIN},
    {"SignallingNaN", Bits(0x7FFF, kTop | 1), INT_MIN},
};

class ExtendedExponentless : public testing::TestWithParam<ExponentlessCase> {};

TEST_P(ExtendedExponentless, GivesTheTypesOwnConstant) {
    EXPECT_EQ(BinaryExponent(GetParam().value), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ExtendedExponentless, testing::ValuesIn(kExponentlessCases),
                         [](const testing::TestParamInfo<ExponentlessCase>& info) { return info.param.name; });

// FromBits keeps any encoding as given; IsCanonical tells the encodings the
// operations are right on (those they produce) from the x87 unit's others.
struct EncodingCase {
    const char* name;
    std::uint16_t signAndExponent;
    std::uint64_t significand;
    bool canonical;
};

const EncodingCase kEncodingCases[] = {
    {"PlusZero", 0x0000, 0, true},
    {"MinusZero", 0x8000, 0, true},
    {"SmallestDenormal", 0x0000, 1, true},
    {"LargestDenormal", 0x8000, kTop - 1, true},
    {"SmallestNormal", 0x0001, kTop, true},
    {"One", 0x3FFF, kTop, true},
    {"LargestFinite", 0x7FFE, ~std::uint64_t{0}, true},
    {"Infinity", 0xFFFF, kTop, true},
    {"QuietNaN", 0x7FFF, 0xC000000000000000, true},
    {"SignallingNaN", 0x7FFF, kTop | 1, true},
    {"Unnormal", 0x3FFF, 0x4000000000000000, false},
    {"UnnormalAtTheTopExponent", 0x7FFE, 0x7FFFFFFFFFFFFFFF, false},
    {"PseudoZero", 0xBFFF, 0, false},
    {"PseudoDenormal", 0x0000, kTop | 1, false},
    {"PseudoInfinity", 0x7FFF, 0, false},
    {"PseudoNaN", 0xFFFF, 0x4000000000000000, false},
};

class ExtendedEncoding : public testing::TestWithParam<EncodingCase> {};

TEST_P(ExtendedEncoding, IsKeptAndClassified) {
    const EncodingCase& c = GetParam();
    const Extended value = Bits(c.signAndExponent, c.significand);
    EXPECT_EQ(value.SignAndExponent(), c.signAndExponent);
    EXPECT_EQ(value.Significand(), c.significand);
    EXPECT_EQ(IsCanonical(value), c.canonical);
}

INSTANTIATE_TEST_SUITE_P(Cases, ExtendedEncoding, testing::ValuesIn(kEncodingCases),
                         [](const testing::TestParamInfo<EncodingCase>& info) { return info.param.name; });

// What the operations produce keeps to the encodings they are right on, so
// that results can be fed back in: every operation on every pair of a set of
// operands at the edges of the classes (and the conversions from double and
// the reciprocals) gives a canonical encoding.
TEST(ExtendedEncoding, OperationsProduceOnlyCanonicalEncodings) {
    const Extended operands[] = {
        0.0,
        -0.0,
        1,
        -1,
        0.1,
        3,
        Bits(0x0000, 1),
        Bits(0x8000, kTop - 1),
        Bits(0x0000, kTop - 1),
        Bits(0x0001, kTop),
        Bits(0x0001, kTop | 1),
        Bits(0x3FBF, kTop),
        Bits(0x3FFF, ~std::uint64_t{0}),
        Bits(0x7FFE, ~std::uint64_t{0}),
        Bits(0x4000, kTop),
        Bits(0x7FFF, kTop),
        Bits(0xFFFF, kTop),
        Bits(0x7FFF, 0xC000000000000005),
        Bits(0xFFFF, kTop | 7),
    };
    const auto expectCanonical = [](Extended result, const char* what) {
        EXPECT_TRUE(IsCanonical(result)) << what << " gives " << HexOf(result);
    };
    for (const Extended a : operands) {
        SCOPED_TRACE("a = " + HexOf(a));
        ASSERT_TRUE(IsCanonical(a));
        expectCanonical(-a, "-a");
        expectCanonical(Abs(a), "Abs(a)");
        for (const int k : {-16500, -70, -1, 1, 70, 16500}) {
            SCOPED_TRACE(k);
            expectCanonical(ScaleByPowerOfTwo(a, k), "a * 2^k");
        }
        for (const Extended b : operands) {
            SCOPED_TRACE("b = " + HexOf(b));
            expectCanonical(a + b, "a + b");
            expectCanonical(a - b, "a - b");
            expectCanonical(a * b, "a * b");
            expectCanonical(a / b, "a / b");
        }
    }
    for (const std::uint64_t bits :
         {std::uint64_t{0x0000000000000001}, std::uint64_t{0x800FFFFFFFFFFFFF}, std::uint64_t{0x7FF0000000000000},
          std::uint64_t{0x7FF0000000000001}, std::uint64_t{0xFFF8000000000000}, std::uint64_t{0x3FF0000000000000}}) {
        SCOPED_TRACE(bits);
        double d;
        std::memcpy(&d, &bits, sizeof d);
        expectCanonical(Extended(d), "the double");
    }
    for (const std::uint32_t n : {1u, 3u, 100000u, 1u << 31, UINT32_MAX}) {
        SCOPED_TRACE(n);
        expectCanonical(Reciprocal(n), "the reciprocal");
    }
}

#if RIEMANN_TEST_DIFFERENTIAL

using test::Operation;

// 1 million operand pairs per operation; scripts/reliability.sh asks for more.
std::uint64_t PairsPerOperation() {
    const char* count = std::getenv("RIEMANN_DIFFERENTIAL_PAIRS");
    return count != nullptr ? std::strtoull(count, nullptr, 10) : 1000000;
}

const Operation kOperations[] = {
    Operation::kAdd,        Operation::kSubtract,       Operation::kMultiply,
    Operation::kDivide,     Operation::kNarrowToDouble, Operation::kRoundToInteger,
    Operation::kCompare,    Operation::kBinaryExponent, Operation::kScaleByPowerOfTwo,
    Operation::kFromDouble, Operation::kFromInteger,    Operation::kSignAndMagnitude,
};

class ExtendedDifferential : public testing::TestWithParam<Operation> {};

TEST_P(ExtendedDifferential, MatchesTheX87Unit) {
    test::QuietFloatingPointScope x87(test::kProgramControlWord);  // 64-bit significand, to nearest
    const std::optional<std::string> difference = test::FirstDifference<Extended>(GetParam(), PairsPerOperation(), 1);
    EXPECT_FALSE(difference.has_value()) << *difference;
}

INSTANTIATE_TEST_SUITE_P(Operations, ExtendedDifferential, testing::ValuesIn(kOperations),
                         [](const testing::TestParamInfo<Operation>& info) { return test::NameOf(info.param); });

#if RIEMANN_PLANTED_FAULTS
// Copies of the type, each with one fault planted at build time, must be
// caught by the same check, with the same operands.
struct PlantedFault {
    const char* name;
    Operation operation;
    std::optional<std::string> (*check)(Operation, std::uint64_t, std::uint64_t);
};

const PlantedFault kPlantedFaults[] = {
    {"TiesAwayFromZeroInAddition", Operation::kAdd, test::FirstDifference<planted_ties_away_from_zero::Extended>},
    {"TiesAwayFromZeroInMultiplication", Operation::kMultiply,
     test::FirstDifference<planted_ties_away_from_zero::Extended>},
    {"TiesAwayFromZeroInNarrowing", Operation::kNarrowToDouble,
     test::FirstDifference<planted_ties_away_from_zero::Extended>},
    {"TiesAwayFromZeroInRoundingToInteger", Operation::kRoundToInteger,
     test::FirstDifference<planted_ties_away_from_zero::Extended>},
    {"DroppedStickyBitInAddition", Operation::kAdd, test::FirstDifference<planted_dropped_sticky_bit::Extended>},
    {"DroppedStickyBitInSubtraction", Operation::kSubtract,
     test::FirstDifference<planted_dropped_sticky_bit::Extended>},
    {"DroppedStickyBitOfTheQuotient", Operation::kDivide,
     test::FirstDifference<planted_dropped_division_sticky_bit::Extended>},
};

class ExtendedPlantedFault : public testing::TestWithParam<PlantedFault> {};

TEST_P(ExtendedPlantedFault, IsCaught) {
    test::QuietFloatingPointScope x87(test::kProgramControlWord);
    const std::optional<std::string> difference = GetParam().check(GetParam().operation, PairsPerOperation(), 1);
    ASSERT_TRUE(difference.has_value());
    RecordProperty("first_difference", *difference);
}

INSTANTIATE_TEST_SUITE_P(Copies, ExtendedPlantedFault, testing::ValuesIn(kPlantedFaults),
                         [](const testing::TestParamInfo<PlantedFault>& info) { return info.param.name; });
#endif
#endif

}  // namespace
}  // namespace rs
