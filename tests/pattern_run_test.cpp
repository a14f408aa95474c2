// Runs by pattern: the reading of "P:Q", the documents' own lines, where the
// walk ends, what a watcher is told, and the final sum against the limit and
// the distance the theory predicts. (Every byte of a few whole documents
// against a model of them: pattern_documents_test.py.)
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "bit_digest.h"
#include "calc/pattern_run.h"
#include "calculation_run_expectations.h"
#include "recorded_walk.h"
#include "table_rows.h"

namespace {

using namespace rs::test;
using testsupport::PrintTo;

struct ReadingCase {
    const char* name;
    const char* text;
    std::optional<rs::Pattern> pattern;
};

constexpr std::optional<rs::Pattern> kNone = std::nullopt;

const ReadingCase kReadingCases[] = {
    {"OneOne", "1:1", rs::Pattern{1, 1}},
    {"TwoOne", "2:1", rs::Pattern{2, 1}},
    {"LongestBlocks", "1000:1000", rs::Pattern{1000, 1000}},
    {"LeadingZeros", "007:0003", rs::Pattern{7, 3}},
    {"ZeroPositive", "0:1", kNone},
    {"ZeroNegative", "1:0", kNone},
    {"PastTheLongest", "1001:1", kNone},
    {"NegativePastTheLongest", "1:1001", kNone},
    {"NoNegative", "2:", kNone},
    {"NoPositive", ":1", kNone},
    {"ColonAlone", ":", kNone},
    {"Letters", "a:b", kNone},
    {"Fraction", "1.5:2", kNone},
    {"ThreeParts", "2:1:1", kNone},
    {"Empty", "", kNone},
    {"NoColon", "21", kNone},
    {"LeadingBlank", " 2:1", kNone},
    {"TrailingBlank", "2:1 ", kNone},
    {"BlankAfterColon", "2: 1", kNone},
    {"PlusSign", "+2:1", kNone},
    {"MinusSign", "-2:1", kNone},
    {"Semicolon", "2;1", kNone},
    {"DigitsPastAnyInteger", "99999999999999999999:1", kNone},
    {"LeadingZerosPastTheLongest", "0001001:1", kNone},
    {"ManyLeadingZeros", "000000000000000000000001:000000000000000000001000", rs::Pattern{1, 1000}},
};

class PatternReading : public testing::TestWithParam<ReadingCase> {};

TEST_P(PatternReading, ReadsOnlyTwoWholeNumbersInRange) {
    const ReadingCase& c = GetParam();
    const std::optional<rs::Pattern> read = rs::ReadPattern(c.text);
    ASSERT_EQ(read.has_value(), c.pattern.has_value());
    if (read) {
        EXPECT_EQ(read->PositiveTerms(), c.pattern->PositiveTerms());
        EXPECT_EQ(read->NegativeTerms(), c.pattern->NegativeTerms());
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, PatternReading, testing::ValuesIn(kReadingCases), testsupport::RowName{});

TEST(PatternReading, NamesTheTextInItsMessage) {
    EXPECT_EQ(rs::NotAPatternMessage("1.5:2"), "'1.5:2' is not a pattern P:Q of whole numbers from 1 to 1000");
    EXPECT_EQ(rs::NotAPatternMessage(""), "'' is not a pattern P:Q of whole numbers from 1 to 1000");
}

class PatternRun : public CalculationRun {};

// 2:1 ends when the positive side runs out, in the middle of a block: 49995
// positive and 24997 negative terms. The ninth term is -1/6, so the first
// break is a negative one.
TEST_F(PatternRun, TwoOneWritesItsPatternAndLimitAroundTheTerms) {
    const rs::PatternRunResult result = rs::RunPattern({2, 1});
    const std::string document = Document();
    const std::string head = kPreamble +
                             "$p=2,\\ q=1$\r\n\r\n$$\r\n\\ln 2+{1 \\over 2}\\ln{2 \\over 1}=  1.039720771 =  \r\n" +
                             Positive(1) + Positive(3) + Negative(2) + Positive(5) + Positive(7) + Negative(4) +
                             Positive(9) + Positive(11) + Negative(6) + " $$\r\n $$\r\n" + Positive(13);
    const std::string tail = Positive(99985) + "  $$\r\n$$\r\n" + Positive(99987) + Negative(49994) + Positive(99989) +
                             "\\ldots \\approx   1.039720771$$\r\n" + kClosing;
    ASSERT_GT(document.size(), head.size() + tail.size());
    EXPECT_EQ(document.substr(0, head.size()), head);
    EXPECT_EQ(document.substr(document.size() - tail.size()), tail);
    EXPECT_EQ(Summary(), "   input= 1.039720771  suma= 1.039720771   liczba wyrazow:74993\r\n");
    EXPECT_EQ(result.limit, rs::PatternLimit({2, 1}));
    EXPECT_EQ(result.positiveTermsUsed, 49995);
    EXPECT_EQ(result.negativeTermsUsed, 24997);
    EXPECT_EQ(result.termCount, 74993);
    EXPECT_EQ(result.ending, rs::WalkEnding::kPositiveTermsUsedUp);
}

// A limit below zero is written with its minus, in the limit line and the
// summary; the walk ends on the negative side.
TEST_F(PatternRun, OneThousandsWritesANegativeLimit) {
    rs::RunPattern({1, 1000});
    const std::string document = Document();
    const std::string limitLine = "\\ln 2+{1 \\over 2}\\ln{1 \\over 1000}= -2.760730459 =  \r\n";
    EXPECT_EQ(document.substr(kPreamble.size(), 17), "$p=1,\\ q=1000$\r\n\r");
    EXPECT_NE(document.find("$$\r\n" + limitLine + Positive(1) + Negative(2)), std::string::npos);
    const std::string tail = Negative(99988) + Negative(99990) + "\\ldots \\approx  -2.760677124$$\r\n" + kClosing;
    ASSERT_GT(document.size(), tail.size());
    EXPECT_EQ(document.substr(document.size() - tail.size()), tail);
    EXPECT_EQ(Summary(), "   input=-2.760730459  suma=-2.760677124   liczba wyrazow:50046\r\n");
}

// Where each walk ends: the side that runs out and how many terms of each
// sign it used.
struct EndingCase {
    const char* name;
    rs::Pattern pattern;
    rs::WalkEnding ending;
    std::int32_t positiveTerms;
    std::int32_t negativeTerms;
};

const EndingCase kEndingCases[] = {
    // 49994 pairs, then the 49995th positive term passes the limit.
    {"OneOne", {1, 1}, rs::WalkEnding::kPositiveTermsUsedUp, 49995, 49994},
    // 24997 blocks of 1 + 2, then 1/49995 and -1/99990 end it.
    {"OneTwo", {1, 2}, rs::WalkEnding::kNegativeTermsUsedUp, 24998, 49995},
    // 49 blocks of 1000 + 1, then 995 positive terms of the 50th.
    {"ThousandOne", {1000, 1}, rs::WalkEnding::kPositiveTermsUsedUp, 49995, 49},
    // 49 blocks of 1 + 1000, then 1 positive and 995 negative terms.
    {"OneThousand", {1, 1000}, rs::WalkEnding::kNegativeTermsUsedUp, 50, 49995},
    // 49 whole blocks of 999 + 1000 and 995 negative terms of the 50th.
    {"NineHundredNinetyNineThousand", {999, 1000}, rs::WalkEnding::kNegativeTermsUsedUp, 49950, 49995},
};

class PatternRunEnding : public PatternRun, public testing::WithParamInterface<EndingCase> {};

TEST_P(PatternRunEnding, EndsWhenASideRunsOut) {
    const EndingCase& c = GetParam();
    testsupport::RecordedWalk watched;
    const rs::PatternRunResult result = rs::RunPattern(c.pattern, watched);
    EXPECT_EQ(result.ending, c.ending);
    EXPECT_EQ(result.positiveTermsUsed, c.positiveTerms);
    EXPECT_EQ(result.negativeTermsUsed, c.negativeTerms);
    EXPECT_EQ(result.termCount, c.positiveTerms + c.negativeTerms + 1);
    EXPECT_EQ(watched.ending, c.ending);
    ASSERT_EQ(watched.indices.size(), static_cast<std::size_t>(c.positiveTerms + c.negativeTerms));
    EXPECT_EQ(watched.sums.back(), result.runningSum);
    EXPECT_FALSE(watched.termAfterTheEnd);
    EXPECT_FALSE(watched.endedTwice);
    const std::string count = "liczba wyrazow:" + std::to_string(result.termCount) + "\r\n";
    EXPECT_EQ(Summary().substr(Summary().size() - count.size()), count);
    // The document holds exactly the watched terms, in order, between its
    // opening lines and its end line.
    EXPECT_TRUE(testsupport::TermPieceEnds(Document(), watched.indices).has_value());
}

INSTANTIATE_TEST_SUITE_P(Patterns, PatternRunEnding, testing::ValuesIn(kEndingCases), testsupport::RowName{});

// Every running sum, bit for bit, against the model of the arithmetic in
// pattern_documents_test.py (its --sums): each addition rounded to a 64-bit
// significand, then to double. A single rounding to double changes sums far
// below the 9 decimals the documents show.
TEST_F(PatternRun, EveryRunningSumIsTheModelsBitForBit) {
    const struct {
        rs::Pattern pattern;
        std::uint64_t digest;
    } cases[] = {
        {{1, 1}, 0xE86553A4C4F7CE27},    {{2, 1}, 0xB903E2AF6DF327E6},    {{1, 2}, 0x2F6BE28B4F7C81AE},
        {{1, 4}, 0x3557F06CD228F2F3},    {{4, 1}, 0x0C856CE26B37E333},    {{3, 7}, 0x1A46CDC3C3569057},
        {{1000, 1}, 0xB612285D756B902E}, {{1, 1000}, 0x5136FC22FA4931F4}, {{999, 1000}, 0x10F7E8510298174A},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pattern.PositiveTerms() << ":" << c.pattern.NegativeTerms());
        testsupport::RecordedWalk watched;
        rs::RunPattern(c.pattern, watched);
        BitDigest digest;
        for (const double sum : watched.sums) digest.Add(sum);
        EXPECT_EQ(digest.Value(), c.digest) << std::hex << digest.Value();
    }
}

TEST_F(PatternRun, TakesTheTermsInBlocks) {
    testsupport::RecordedWalk watched;
    rs::RunPattern({3, 7}, watched);
    ASSERT_GE(watched.indices.size(), 20u);
    const std::vector<std::int32_t> firstTwoBlocks = {1, 3, 5,  2,  4,  6,  8,  10, 12, 14,
                                                      7, 9, 11, 16, 18, 20, 22, 24, 26, 28};
    EXPECT_EQ(std::vector<std::int32_t>(watched.indices.begin(), watched.indices.begin() + 20), firstTwoBlocks);
}

// The final sum minus the limit against the distance the expansion of the
// partial sums predicts for the terms used. What may lie between them: the
// roundings of the walk (at most half a unit of each running sum), of the
// limit and of the prediction, and the expansion's first omitted terms.
struct DistanceCase {
    const char* name;
    rs::Pattern pattern;
};

const DistanceCase kDistanceCases[] = {
    {"OneOne", {1, 1}},         {"TwoOne", {2, 1}},         {"OneTwo", {1, 2}},
    {"OneFour", {1, 4}},        {"FourOne", {4, 1}},        {"ThreeSeven", {3, 7}},
    {"ThousandOne", {1000, 1}}, {"OneThousand", {1, 1000}}, {"NineHundredNinetyNineThousand", {999, 1000}},
};

double HalfUnit(double value) {
    const double magnitude = std::fabs(value);
    return (std::nextafter(magnitude, std::numeric_limits<double>::infinity()) - magnitude) / 2;
}

class PatternRunDistance : public PatternRun, public testing::WithParamInterface<DistanceCase> {};

TEST_P(PatternRunDistance, FinalSumLiesAtThePredictedDistanceFromTheLimit) {
    const rs::Pattern pattern = GetParam().pattern;
    testsupport::RecordedWalk watched;
    const rs::PatternRunResult result = rs::RunPattern(pattern, watched);
    double roundings = HalfUnit(result.limit) + 4 * HalfUnit(result.predictedDistance);
    for (const double sum : watched.sums) roundings += HalfUnit(sum);
    const double p = result.positiveTermsUsed;
    const double m = result.negativeTermsUsed;
    const double omitted = 2e-3 / std::pow(p, 6) + 2e-3 / std::pow(m, 6);
    const double distance = result.runningSum - result.limit;
    EXPECT_NEAR(distance, result.predictedDistance, roundings + omitted)
        << "roundings " << roundings << ", omitted terms " << omitted;
    EXPECT_EQ(result.predictedDistance,
              rs::PredictedDistance(pattern, result.positiveTermsUsed, result.negativeTermsUsed));
}

INSTANTIATE_TEST_SUITE_P(Patterns, PatternRunDistance, testing::ValuesIn(kDistanceCases), testsupport::RowName{});

// A run by pattern after a greedy run, and the other way round: neither
// keeps anything of the other.
TEST_F(PatternRun, LeavesTheGreedyRunAsItWas) {
    rs::RunPattern({1000, 1});
    rs::RunCalculation(1.618033989, 0.001);
    EXPECT_EQ(Document(), DefaultDocument());
    EXPECT_EQ(Summary(), kDefaultSummary);
}

}  // namespace
