#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "calc/calculation_run.h"
#include "calc/term_table.h"
#include "calculation_run_expectations.h"
#include "platform/failures.h"

namespace {

using namespace rs::test;

std::size_t Count(const std::string& text, const std::string& what) {
    std::size_t count = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++count;
    return count;
}

TEST_F(CalculationRun, DefaultInputsWriteTheExactDocuments) {
    rs::RunCalculation(1.618033989, 0.001);
    EXPECT_EQ(Document(), DefaultDocument());
    EXPECT_EQ(Document().size(), 558u);
    EXPECT_EQ(Summary(), kDefaultSummary);
    EXPECT_EQ(Summary().size(), 62u);
}

TEST_F(CalculationRun, NegativeTargetUsesTheSignedFormsInTheDocumentOnly) {
    rs::RunCalculation(-1.618033989, 0.001);
    const std::string expected = kPreamble + "$\\epsilon=$        0.001\r\n\r\n$$\r\n -1.618033989 = -(\r\n" +
                                 DefaultTerms() + "\\ldots )=  -1.618130699$$\r\n" + kClosing;
    EXPECT_EQ(Document(), expected);
    EXPECT_EQ(Document().size(), 560u);
    EXPECT_EQ(Summary(), kDefaultSummary);
}

TEST_F(CalculationRun, NineTermsPutTheEndLineOnALineOfItsOwn) {
    rs::RunCalculation(1.2, 0.01);
    const std::string expected = kPreamble + "$\\epsilon=$         0.01\r\n\r\n$$\r\n  1.200000000 =  \r\n" +
                                 Positive(1) + Positive(3) + Negative(2) + Positive(5) + Positive(7) + Positive(9) +
                                 Negative(4) + Positive(11) + Positive(13) + kPositiveBreak +
                                 "\\ldots =   1.205133755$$\r\n" + kClosing;
    EXPECT_EQ(Document(), expected);
    EXPECT_EQ(Summary(), "   input= 1.200000000  suma= 1.205133755   liczba wyrazow:10\r\n");
}

TEST_F(CalculationRun, ToleranceOneHasNoDecimals) {
    rs::RunCalculation(1, 1);
    const std::string expected = kPreamble + "$\\epsilon=$            1\r\n\r\n$$\r\n  1.000000000 =  \r\n" +
                                 Positive(1) + Positive(3) + "\\ldots =   1.333333333$$\r\n" + kClosing;
    EXPECT_EQ(Document(), expected);
    EXPECT_EQ(Summary(), "   input= 1.000000000  suma= 1.333333333   liczba wyrazow:3\r\n");
}

TEST_F(CalculationRun, TargetZeroBreaksAfterANegativeTerm) {
    rs::RunCalculation(0, 0.001);
    const std::string document = Document();
    const std::string negativeBreak = " $$\r\n $$\r\n";
    const std::size_t firstBreak = document.find(negativeBreak);
    ASSERT_NE(firstBreak, std::string::npos);
    EXPECT_LT(firstBreak, document.find(kPositiveBreak));
    EXPECT_EQ(Count(document.substr(0, firstBreak), "{1 \\over "), 9u);
    EXPECT_EQ(document.substr(firstBreak - Negative(14).size(), Negative(14).size()), Negative(14));
    EXPECT_NE(document.find("\\ldots =  -0.000986159$$\r\n" + kClosing), std::string::npos);
    EXPECT_EQ(Summary(), "   input= 0.000000000  suma=-0.000986159   liczba wyrazow:316\r\n");
}

// Runs whose walk is told by its counts: the summary line, the document's
// size and how many terms of each sign it holds, which the run also gives
// back.
struct RunCase {
    double target;
    double tolerance;
    const char* summary;
    int positiveTerms;
    int negativeTerms;
};

const RunCase kRunCases[] = {
    {1.618033989, 0.001, "   input= 1.618033989  suma= 1.618130699   liczba wyrazow:19\r\n", 16, 2},
    {1, 0.001, "   input= 1.000000000  suma= 1.000463980   liczba wyrazow:76\r\n", 49, 26},
    {0, 0.001, "   input= 0.000000000  suma=-0.000986159   liczba wyrazow:316\r\n", 63, 252},
    {10, 0.001, "   input=10.000000000  suma= 6.391594153   liczba wyrazow:49996\r\n", 49995, 0},
    {1000, 0.001, "   input=1000.000000000  suma= 6.391594153   liczba wyrazow:49996\r\n", 49995, 0},
    {0.5, 1e-13, "   input= 0.500000000  suma= 0.499993160   liczba wyrazow:83971\r\n", 33975, 49995},
    {1.618033989, 5, "   input= 1.618033989  suma= 1.676190476   liczba wyrazow:5\r\n", 4, 0},
    {-0.0, 0.001, "   input=-0.000000000  suma=-0.000986159   liczba wyrazow:316\r\n", 63, 252},
};

TEST_F(CalculationRun, WalksEachCaseToItsEnd) {
    for (const RunCase& c : kRunCases) {
        SCOPED_TRACE(testing::Message() << c.target << " with " << c.tolerance);
        const rs::WalkResult result = rs::RunCalculation(c.target, c.tolerance);
        const std::string document = Document();
        EXPECT_EQ(Summary(), c.summary);
        const int negative = static_cast<int>(Count(document, "\\left(- {1 \\over "));
        const int all = static_cast<int>(Count(document, "{1 \\over "));
        EXPECT_EQ(all - negative, c.positiveTerms);
        EXPECT_EQ(negative, c.negativeTerms);
        EXPECT_EQ(result.positiveTermsUsed, c.positiveTerms);
        EXPECT_EQ(result.negativeTermsUsed, c.negativeTerms);
        EXPECT_EQ(result.termCount, c.positiveTerms + c.negativeTerms + 1);
        EXPECT_EQ(document.substr(document.size() - kClosing.size()), kClosing);
    }
}

TEST_F(CalculationRun, NegativeZeroTargetKeepsThePlainForms) {
    rs::RunCalculation(-0.0, 0.001);
    EXPECT_NE(Document().find("\r\n -0.000000000 =  \r\n"), std::string::npos);
    EXPECT_NE(Document().find("\\ldots =  -0.000986159$$"), std::string::npos);
}

TEST_F(CalculationRun, WorstCaseEndsAfterTheLastUsableNegativeTerm) {
    rs::RunCalculation(0.5, 1e-13);
    const std::string document = Document();
    EXPECT_NE(document.find(Negative(99990) + "\\ldots =   0.499993160$$\r\n"), std::string::npos);
    EXPECT_EQ(document.find("99992"), std::string::npos);
    EXPECT_EQ(Count(document, "$$\r\n$$\r\n") + Count(document, " $$\r\n $$\r\n"), (83970u + 1) / 10);
}

// The decimal count is the magnitude of the rounded logarithm, ties to even.
TEST_F(CalculationRun, PrintsTheToleranceWithTheDecimalCountOfItsLogarithm) {
    const struct {
        double tolerance;
        int blanks;
        const char* field;
    } cases[] = {
        {1, 12, "1"},
        {1000, 5, "1000.000"},
        {0.3, 10, "0.3"},
        {0.001, 8, "0.001"},
        {0.0031622776601683794, 9, "0.00"},  // the logarithm is exactly -2.5 and rounds to -2
        {5, 10, "5.0"},
        {1e-13, 0, "0.0000000000001"},
        // Logarithms that a double logarithm rounds to the other count. Held
        // as a double, the extended product is -51.5 (ties to the even -52)
        // and just below -0.5 (-1). The exact logarithm of the first lies just
        // above the midpoint of -51.5 and the next double, so a correctly
        // rounded double logarithm gives -51.499999999999993 (51 decimals);
        // glibc's double log10 gives that too, and -0.5 (none) for the
        // second. Of the 52 decimals, those past the 17th are 0.
        {3.1622776601684052e-52, 0, "0.0000000000000000000000000000000000000000000000000000"},
        {0.31622776601683789, 10, "0.3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tolerance);
        rs::RunCalculation(1.618033989, c.tolerance);
        const std::string line = "$\\epsilon=$" + std::string(c.blanks, ' ') + c.field + "\r\n";
        EXPECT_EQ(Document().substr(kPreamble.size(), line.size()), line);
    }
}

// Walks that turn on one exact decision each: the document right after the
// preamble must begin with `head` and end with `tail`.
struct DecisionCase {
    const char* name;
    double target;
    double tolerance;
    std::string head;
    std::string tail;
    const char* summary;
};

const DecisionCase kDecisionCases[] = {
    // 4/3 - 1 exactly: the crossing made by 1/3 is at exactly the tolerance,
    // which is not strictly within it, so the walk goes on.
    {"PositiveCrossingAtExactlyTheToleranceGoesOn", 1, 0x1.5555555555554p-2,
     "$\\epsilon=$            0\r\n\r\n$$\r\n  1.000000000 =  \r\n" + Positive(1) + Positive(3) + Negative(2) +
         "\\ldots =   0.833333333$$\r\n",
     kClosing, "   input= 1.000000000  suma= 0.833333333   liczba wyrazow:4\r\n"},
    // 0.7 - 0.5 exactly: the crossing made by -1/2 is at exactly the
    // tolerance, which is not strictly within it, so the walk goes on.
    {"NegativeCrossingAtExactlyTheToleranceGoesOn", 0.7, 0x1.9999999999998p-3,
     "$\\epsilon=$          0.2\r\n\r\n$$\r\n  0.700000000 =  \r\n" + Positive(1) + Negative(2) + Positive(3) +
         "\\ldots =   0.833333333$$\r\n",
     kClosing, "   input= 0.700000000  suma= 0.833333333   liczba wyrazow:4\r\n"},
    // 1 + 1/3 rounded to double is the target itself, so the sum is not above
    // it and 1/5 follows; kept in extended, 1 + 1/3 would lie 2^-54 above the
    // target and end the walk there.
    {"DoubleSumHitsTheTargetExactly", 0x1.5555555555555p+0, 0.001,
     "$\\epsilon=$        0.001\r\n\r\n$$\r\n  1.333333333 =  \r\n" + Positive(1) + Positive(3) + Positive(5), "",
     "   input= 1.333333333  suma= 1.333491206   liczba wyrazow:58\r\n"},
    // Far from the target the distance is taken in extended, where a double
    // difference would round. 1 - 2^-60 is exact in extended and below the
    // tolerance of 1, so the first term ends the walk; rounded to double it
    // would be 1, not within the tolerance, and the walk would go on.
    {"PositiveCrossingFarFromTheTargetIsTakenInExtended", 0x1p-60, 1,
     "$\\epsilon=$            1\r\n\r\n$$\r\n  0.000000000 =  \r\n" + Positive(1) + "\\ldots =   1.000000000$$\r\n",
     kClosing, "   input= 0.000000000  suma= 1.000000000   liczba wyrazow:2\r\n"},
    // The sum after -1/8 is -0x1.5555555555554p-5; its distance to the target
    // 0x1.01p-58 is exact in extended and just below the tolerance, the next
    // double, so the walk ends there. Rounded to double the distance would be
    // the tolerance itself and the walk would go on.
    {"NegativeCrossingFarFromTheTargetIsTakenInExtended", 0x1.01p-58, 0x1.5555555555555p-5,
     "$\\epsilon=$          0.0\r\n\r\n$$\r\n  0.000000000 =  \r\n" + Positive(1) + Negative(2) + Negative(4) +
         Negative(6) + Negative(8) + "\\ldots =  -0.041666667$$\r\n",
     kClosing, "   input= 0.000000000  suma=-0.041666667   liczba wyrazow:6\r\n"},
    // The last usable positive term, 1/99989, is the first to cross the
    // target, at a distance of about 4E-6: the index test ends the walk before
    // any closeness test could send it on.
    {"CrossingWithTheLastUsablePositiveTermEndsTheWalk", 6.39159, 1e-6, "",
     Positive(99987) + Positive(99989) + "\\ldots =   6.391594153$$\r\n" + kClosing,
     "   input= 6.391590000  suma= 6.391594153   liczba wyrazow:49996\r\n"},
};

TEST_F(CalculationRun, DecidesEachEdgeExactly) {
    for (const DecisionCase& c : kDecisionCases) {
        SCOPED_TRACE(c.name);
        rs::RunCalculation(c.target, c.tolerance);
        const std::string document = Document();
        EXPECT_GE(document.size(), kPreamble.size() + c.head.size() + c.tail.size());
        EXPECT_EQ(document.substr(0, kPreamble.size() + c.head.size()), kPreamble + c.head);
        EXPECT_EQ(document.substr(document.size() - std::min(document.size(), c.tail.size())), c.tail);
        EXPECT_EQ(Summary(), c.summary);
    }
}

TEST_F(CalculationRun, ToleranceOfZeroOrBelowFailsAfterThePreamble) {
    WriteFile(rs::kSummaryName, "earlier summary");
    const struct {
        double tolerance;
        const char* message;
    } cases[] = {
        {0.0, "Floating point division by zero"},
        {-0.0, "Floating point division by zero"},
        {-0.001, "Invalid floating point operation"},
        {-std::numeric_limits<double>::infinity(), "Invalid floating point operation"},
        {std::numeric_limits<double>::quiet_NaN(), "Invalid floating point operation"},
        {std::numeric_limits<double>::infinity(), "Invalid floating point operation"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tolerance);
        try {
            rs::RunCalculation(1.618033989, c.tolerance);
            ADD_FAILURE() << "no failure";
        } catch (const rs::EMathError& failure) {
            EXPECT_EQ(failure.Message(), c.message);
            if (c.tolerance == 0) {
                EXPECT_NE(dynamic_cast<const rs::EZeroDivide*>(&failure), nullptr);
            } else {
                EXPECT_NE(dynamic_cast<const rs::EInvalidOp*>(&failure), nullptr);
            }
        }
        EXPECT_EQ(Document(), kPreamble.substr(0, 128));
        EXPECT_EQ(Document().substr(124), "\\cen");
        EXPECT_EQ(Summary(), "earlier summary");
    }
    rs::RunCalculation(1.618033989, 0.001);
    EXPECT_EQ(Document(), DefaultDocument());
    EXPECT_EQ(Summary(), kDefaultSummary);
}

TEST_F(CalculationRun, NaNTargetFailsBeforeAnyFileIsTouched) {
    EXPECT_THROW(rs::RunCalculation(std::numeric_limits<double>::quiet_NaN(), 0.001), rs::EInvalidOp);
    EXPECT_FALSE(std::filesystem::exists(rs::kDocumentName));
}

TEST_F(CalculationRun, InfiniteTargetWalksAllPositiveTerms) {
    rs::RunCalculation(std::numeric_limits<double>::infinity(), 0.001);
    EXPECT_EQ(Summary(), "   input=" + std::string(8, ' ') + "+Inf  suma= 6.391594153   liczba wyrazow:49996\r\n");
}

TEST_F(CalculationRun, ReplacesLongerEarlierFiles) {
    WriteFile(rs::kDocumentName, std::string(5000, 'x'));
    WriteFile(rs::kSummaryName, std::string(500, 'y'));
    rs::RunCalculation(1.618033989, 0.001);
    EXPECT_EQ(Document(), DefaultDocument());
    EXPECT_EQ(Summary(), kDefaultSummary);
}

// File faults every system makes alike; each is followed by a run that must
// succeed once the cause is gone.
TEST_F(CalculationRun, DirectoryOfTheDocumentsNameIsAccessDenied) {
    std::filesystem::create_directory(rs::kDocumentName);
    ExpectDefaultRunToFailWith(5, "File access denied");
    std::filesystem::remove(rs::kDocumentName);
    rs::RunCalculation(1.618033989, 0.001);
    EXPECT_EQ(Summary(), kDefaultSummary);
}

TEST_F(CalculationRun, SummaryFailureComesAfterTheCompleteDocument) {
    std::filesystem::create_directory(rs::kSummaryName);
    EXPECT_THROW(rs::RunCalculation(1.618033989, 0.001), rs::EInOutError);
    EXPECT_EQ(Document(), DefaultDocument());
}

TEST(TermTable, HoldsTheTwiceRoundedQuotients) {
    const std::vector<double> table = rs::BuildTermTable();
    ASSERT_EQ(table.size(), 100001u);
    std::vector<int> awayFromNearest;
    for (int i = 1; i <= 100000; ++i) {
        const double nearest = 1.0 / i;  // correctly rounded in double arithmetic
        const double expected = (i % 2 == 0) ? -nearest : nearest;
        if (table[i] != expected) {
            awayFromNearest.push_back(i);
            const double magnitude = std::fabs(table[i]);
            EXPECT_TRUE(magnitude == std::nextafter(nearest, 0.0) || magnitude == std::nextafter(nearest, 2.0))
                << "entry " << i << " is more than one unit away from 1/i";
        }
        EXPECT_EQ(std::signbit(table[i]), i % 2 == 0) << i;
    }
    ASSERT_EQ(awayFromNearest.size(), 41u);
    EXPECT_EQ(std::vector<int>(awayFromNearest.begin(), awayFromNearest.begin() + 5),
              (std::vector<int>{2731, 4623, 5462, 5607, 5963}));
}

}  // namespace
