// One press of the web front end: the typed texts read with the page's
// separator, the documents in memory byte for byte, the walk as the page
// shows it, and every failure as the failure box's text.
#include "press.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "bit_digest.h"
#include "calc/between_run.h"
#include "calc/calculation_run.h"
#include "calc/pattern_run.h"
#include "platform/web/memory_files.h"
#include "recorded_walk.h"
#include "table_rows.h"

namespace {

using rs::WalkEnding;
using rs::web::PressResult;
using testsupport::PrintTo;

// Every expected document is compared byte for byte, so the line ends are CR LF and the line of
// three spaces counts. The strings below are built from this one and must stay after it, since the
// constants of a file are initialized in the order they are written.
const std::string kPreamble =
    "\\documentstyle[12pt]{article}\r\n\\textwidth=15truecm\r\n\\textheight=26truecm\r\n\\voffset=-3.5cm\r\n"
    "\\hoffset=-2cm\r\n\\begin{document}\r\n\\centerline{\\Large\\bf Riemann series theorem}\r\n\\bigskip\r\n"
    "\\bigskip\r\n   \r\n";

// The 18 terms of the default run, a negative one in \left( \right). After the ninth term the
// formula is closed and opened again with $$.
const std::string kDefaultTerms =
    "{1 \\over 1}+{1 \\over 3}+{1 \\over 5}+{1 \\over 7}+\\left(- {1 \\over 2}\\right)+{1 \\over 9}+{1 \\over 11}+"
    "{1 \\over 13}+{1 \\over 15}+  $$\r\n$$\r\n{1 \\over 17}+{1 \\over 19}+\\left(- {1 \\over 4}\\right)+"
    "{1 \\over 21}+{1 \\over 23}+{1 \\over 25}+{1 \\over 27}+{1 \\over 29}+{1 \\over 31}+";
const std::string kDefaultDocument = kPreamble + "$\\epsilon=$        0.001\r\n\r\n$$\r\n  1.618033989 =  \r\n" +
                                     kDefaultTerms + "\\ldots =   1.618130699$$\r\n\r\n\\end{document}\r\n";
// The number after "liczba wyrazow:" is one more than the count of terms written: 19 for the 18
// terms above. The other summaries in these tests follow the same rule.
const std::string kDefaultSummary = "   input= 1.618033989  suma= 1.618130699   liczba wyrazow:19\r\n";

// Lifts the limit after each test but leaves the files, which the next press has to replace or
// remove by itself. Each run gets a fresh result, so a field that a failed press doesn't set shows
// its initial value.
class Press : public ::testing::Test {
protected:
    void TearDown() override { rs::os::web::NoStoreLimit(); }

    PressResult Run(const std::string& target, const std::string& tolerance, const std::string& separator) {
        PressResult result;
        rs::web::Press(target, tolerance, separator, result);
        return result;
    }
    // A copy, so that the document of one press can still be compared after the next press has
    // replaced the file.
    static std::string Stored(const char* name) {
        const std::string* bytes = rs::os::web::StoredFile(name);
        return bytes != nullptr ? *bytes : "<none>";
    }
};

TEST_F(Press, DefaultTextsWriteTheExactDocumentsAndShowTheWalk) {
    const PressResult result = Run("1,618033989", "0,001", ",");
    ASSERT_TRUE(result.ok) << result.failureText;
    EXPECT_EQ(result.failureText, "");
    EXPECT_EQ(Stored(rs::kDocumentName), kDefaultDocument);
    EXPECT_EQ(Stored(rs::kSummaryName), kDefaultSummary);
    EXPECT_EQ(result.target, 1.618033989);
    EXPECT_EQ(result.tolerance, 0.001);
    EXPECT_EQ(result.ending, WalkEnding::kCrossing);
    // The denominators in the order taken, without signs: odd ones are added, even ones
    // subtracted. Before 1/31 the sum is about 1.58587, below the target; with it about 1.61813,
    // above by less than 0.0001. That is a crossing within the tolerance of 0.001, and the walk
    // ends there.
    const std::vector<std::int32_t> indices = {1, 3, 5, 7, 2, 9, 11, 13, 15, 17, 19, 4, 21, 23, 25, 27, 29, 31};
    EXPECT_EQ(result.indices, indices);
    ASSERT_EQ(result.sums.size(), indices.size());
    EXPECT_EQ(result.sums[0], 1.0);
    // The full double, where the document shows it rounded to nine decimals as 1.618130699.
    EXPECT_EQ(result.sums.back(), 1.6181306988220232);
}

// A negative target: the document's signed forms, the summary's magnitudes,
// and the sums as the document shows them: negated, bit for bit.
TEST_F(Press, NegativeTargetShowsTheSumsWithItsSign) {
    const PressResult positive = Run("1.618033989", "0.001", ".");
    // Replaces the files of the positive run, so the texts checked below are those of the negative
    // one; the positive walk lives on in its result.
    const PressResult negative = Run("-1.618033989", "0.001", ".");
    ASSERT_TRUE(negative.ok);
    EXPECT_EQ(negative.target, -1.618033989);
    EXPECT_EQ(Stored(rs::kSummaryName), kDefaultSummary);
    EXPECT_NE(Stored(rs::kDocumentName).find(" -1.618033989 = -(\r\n"), std::string::npos);
    EXPECT_EQ(negative.indices, positive.indices);
    ASSERT_EQ(negative.sums.size(), positive.sums.size());
    // Exact equality is right here, because negating a double loses nothing. A walk computed
    // separately for the negative target could round differently.
    for (std::size_t k = 0; k < positive.sums.size(); ++k) EXPECT_EQ(negative.sums[k], -positive.sums[k]);
    EXPECT_TRUE(std::signbit(negative.sums.back()));
}

// One row: the typed texts, the reason the walk must end and the exact number of terms it takes.
// The name becomes the name of the test.
struct EndingCase {
    const char* name;
    const char* target;
    const char* tolerance;
    WalkEnding ending;
    std::size_t terms;
};

class Endings : public Press, public ::testing::WithParamInterface<EndingCase> {};

TEST_P(Endings, TellWhyTheWalkEnded) {
    const EndingCase& c = GetParam();
    const PressResult result = Run(c.target, c.tolerance, ".");
    ASSERT_TRUE(result.ok) << result.failureText;
    EXPECT_EQ(result.ending, c.ending);
    EXPECT_EQ(result.indices.size(), c.terms);
    EXPECT_EQ(result.sums.size(), c.terms);
    // The document holds the same terms in the same order.
    EXPECT_TRUE(testsupport::TermPieceEnds(Stored(rs::kDocumentName), result.indices).has_value());
    // The line end is part of the search so that the whole number has to match: for 75 terms "76"
    // must not be found inside "760".
    EXPECT_NE(Stored(rs::kSummaryName).find("liczba wyrazow:" + std::to_string(c.terms + 1) + "\r\n"),
              std::string::npos);
}

// For the target 10 the positive terms run out first: the 49995 odd denominators from 1 to 99989
// add up to about 6.4, so the sum stays below the target and no negative term is taken. The target
// -10 gives the same count because the walk is made for the magnitude and the sign is put on
// afterwards.
INSTANTIATE_TEST_SUITE_P(
    Runs, Endings,
    ::testing::Values(EndingCase{"ACrossingWithinTheTolerance", "1", "0.001", WalkEnding::kCrossing, 75},
                      EndingCase{"ThePositiveTermsUsedUp", "10", "0.001", WalkEnding::kPositiveTermsUsedUp, 49995},
                      EndingCase{"TheNegativeTermsUsedUp", "0.5", "1e-13", WalkEnding::kNegativeTermsUsedUp, 83970},
                      EndingCase{"NegativeTargetUsesUpThePositiveTerms", "-10", "1", WalkEnding::kPositiveTermsUsedUp,
                                 49995}),
    testsupport::RowName{});

// One row: the typed texts and separator, the exact text of the failure and what is left of the
// document. The file names alone don't tell how far a press got; the bytes left do.
struct FailureCase {
    const char* name;
    const char* target;
    const char* tolerance;
    const char* separator;
    const char* failureText;
    const char* document;  // "<none>", or the bytes left
};

class Failures : public Press, public ::testing::WithParamInterface<FailureCase> {};

// What remains when the failure comes after the preamble has been started: one whole block of 128
// bytes. The rows below keep a pointer into this string, so it must live as long as they do and
// must not be changed.
const std::string kFirstBlock = kPreamble.substr(0, 128);

TEST_P(Failures, BecomeTheFailureBoxText) {
    const FailureCase& c = GetParam();
    // A good run first: none of its files may show in the failed one.
    ASSERT_TRUE(Run("1", "1", ".").ok);
    const PressResult result = Run(c.target, c.tolerance, c.separator);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.failureText, c.failureText);
    EXPECT_EQ(Stored(rs::kDocumentName), c.document);
    EXPECT_EQ(Stored(rs::kSummaryName), "<none>");
    EXPECT_TRUE(result.indices.empty());
    EXPECT_FALSE(result.ending.has_value());
}

// The rows fall into two groups. A text that can't be read, or overflows, fails before the
// document is made. A tolerance of 0 or below reads well as a number and fails later in the
// calculation, when the first block is already stored. The messages quote the text as typed,
// blanks and bytes above 127 included.
INSTANTIATE_TEST_SUITE_P(
    Texts, Failures,
    ::testing::Values(
        FailureCase{"NotANumber", "abc", "0.001", ".", "'abc' is not a valid floating point value.", "<none>"},
        FailureCase{"PointUnderACommaSeparator", "1.5", "0,001", ",", "'1.5' is not a valid floating point value.",
                    "<none>"},
        FailureCase{"ToleranceNotANumber", "1", "", ".", "'' is not a valid floating point value.", "<none>"},
        FailureCase{"Overflow", "1E309", "1", ".", "Floating point overflow.", "<none>"},
        FailureCase{"ZeroTolerance", "1", "0", ".", "Floating point division by zero.", kFirstBlock.c_str()},
        FailureCase{"NegativeTolerance", "1", "-0.001", ".", "Invalid floating point operation.", kFirstBlock.c_str()},
        FailureCase{"ASeparatorOfTwoBytesReadsWithThePoint", "1,5", "1", "\xD9\xAB",
                    "'1,5' is not a valid floating point value.", "<none>"},
        FailureCase{"TheTypedTextVerbatim", "  1\xC3\xA9 ", "1", ".",
                    "'  1\xC3\xA9 ' is not a valid floating point value.", "<none>"}),
    testsupport::RowName{});

// An octal escape takes at most three digits, so "\0002" is a NUL followed by the digit 2 and the
// text has three bytes. Reading must not stop at the NUL, or "1" would pass as a number.
TEST_F(Press, ATypedTextWithANulIsReadWhole) {
    const PressResult result = Run(std::string("1\0002", 3), "1", ".");
    EXPECT_FALSE(result.ok);
    const char expected[] = "'1\0002' is not a valid floating point value.";
    // The size of the array counts the literal's closing NUL, which is taken off; the NUL inside
    // the message stays.
    EXPECT_EQ(result.failureText, std::string(expected, sizeof expected - 1));
}

// A separator that isn't a single byte is not used for reading: the point takes its place. The row
// with "1,5" above shows that the comma is then refused.
TEST_F(Press, ASeparatorOfTwoBytesReadsThePoint) {
    const PressResult result = Run("1.5", "0.5", "\xD9\xAB");
    EXPECT_TRUE(result.ok) << result.failureText;
    EXPECT_EQ(result.target, 1.5);
}

// A write that fails during the walk: the walk shown up to the piece that
// failed, no ending, the document's whole blocks; the next press is whole.
TEST_F(Press, AFullStoreDuringTheWalkShowsTheTermsBeforeIt) {
    // The complete run comes first as the measure for the failed one: its document, its terms and
    // the place where each term's text ends.
    const PressResult complete = Run("0.5", "1e-13", ".");
    ASSERT_TRUE(complete.ok);
    const std::string document = Stored(rs::kDocumentName);
    const auto pieceEnds = testsupport::TermPieceEnds(document, complete.indices);
    ASSERT_TRUE(pieceEnds.has_value());

    // 128,050 bytes: 1000 blocks take 128,000, and the 50 left over can't hold another. Those 50
    // get written and must be cut off again, which the comparison with the first 128,000 bytes
    // proves.
    const std::size_t limit = 1000 * 128 + 50;  // the 1001st block fails
    rs::os::web::LimitStoreTo(limit);
    const PressResult failed = Run("0.5", "1e-13", ".");
    EXPECT_FALSE(failed.ok);
    // The exception's own message has no full stop, as the text file test shows; the text for the
    // box ends with one.
    EXPECT_EQ(failed.failureText, "I/O error 112.");
    EXPECT_EQ(Stored(rs::kDocumentName), document.substr(0, 1000 * 128));
    EXPECT_EQ(Stored(rs::kSummaryName), "<none>");
    EXPECT_FALSE(failed.ending.has_value());
    // Counts the terms whose text ends before byte 128,128, the end of block 1001. They fit into
    // the block still being gathered, so their writing succeeded. The term that fills the block
    // sets off the failing write and must not be shown. The loop needs no check of its range
    // because the complete document reaches past that byte.
    std::size_t seen = 0;
    while ((*pieceEnds)[seen] < 1001 * 128) ++seen;
    ASSERT_EQ(failed.indices.size(), seen);
    // std::equal reads as many elements from the complete walk as the failed one has, so the sizes
    // are asserted before it.
    EXPECT_TRUE(std::equal(failed.indices.begin(), failed.indices.end(), complete.indices.begin()));
    EXPECT_TRUE(std::equal(failed.sums.begin(), failed.sums.end(), complete.sums.begin()));

    rs::os::web::NoStoreLimit();
    const PressResult again = Run("0.5", "1e-13", ".");
    EXPECT_TRUE(again.ok);
    EXPECT_EQ(Stored(rs::kDocumentName), document);
}

// Runs by pattern: the documents in memory, the walk in blocks with every
// running sum bit for bit that of the model of the arithmetic (the digests
// of pattern_run_test.cpp), the limit and the predicted distance.
TEST_F(Press, APatternShowsItsWalkLimitAndPredictedDistance) {
    // In 2:1 the 49995 positive terms allow 24997 full rounds and one term more, 74992 terms in
    // all, hence 74993 in the summary. In 1:1000 it is the 49995 negative terms that run out, in
    // the 50th round: 50 + 49995 = 50045 terms, and 50046 in the summary.
    const struct {
        const char* text;
        rs::Pattern pattern;
        WalkEnding ending;
        const char* summary;
        std::uint64_t digest;
    } cases[] = {
        {"2:1",
         {2, 1},
         WalkEnding::kPositiveTermsUsedUp,
         "   input= 1.039720771  suma= 1.039720771   liczba wyrazow:74993\r\n",
         0xB903E2AF6DF327E6},
        {"1:1000",
         {1, 1000},
         WalkEnding::kNegativeTermsUsedUp,
         "   input=-2.760730459  suma=-2.760677124   liczba wyrazow:50046\r\n",
         0x5136FC22FA4931F4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        PressResult result;
        rs::web::PressPattern(c.text, result);
        ASSERT_TRUE(result.ok) << result.failureText;
        ASSERT_TRUE(result.pattern.has_value());
        EXPECT_EQ(result.pattern->PositiveTerms(), c.pattern.PositiveTerms());
        EXPECT_EQ(result.pattern->NegativeTerms(), c.pattern.NegativeTerms());
        EXPECT_EQ(Stored(rs::kSummaryName), c.summary);
        EXPECT_TRUE(testsupport::TermPieceEnds(Stored(rs::kDocumentName), result.indices).has_value());
        EXPECT_EQ(result.ending, c.ending);
        // One 64-bit value stands for tens of thousands of sums, each added in the order of the
        // walk, so the recorded digest holds for this order alone.
        rs::test::BitDigest digest;
        for (const double sum : result.sums) digest.Add(sum);
        EXPECT_EQ(digest.Value(), c.digest);
        // The "input" of the summary is this limit, ln 2 + ln(p/n)/2: for 2:1 about 0.693147 +
        // 0.346574 = 1.039721.
        EXPECT_EQ(result.limit, rs::PatternLimit(c.pattern));
        // The prediction depends on how many terms of each sign were taken, which the result
        // doesn't state. They are counted from the indices, odd for positive, so the expected
        // distance belongs to the walk really shown.
        const auto positive = std::count_if(result.indices.begin(), result.indices.end(),
                                            [](std::int32_t index) { return index % 2 != 0; });
        const auto negative = static_cast<std::int32_t>(result.indices.size()) - positive;
        EXPECT_EQ(result.predictedDistance,
                  rs::PredictedDistance(c.pattern, static_cast<std::int32_t>(positive), negative));
        // NaN marks a field that this kind of run doesn't have.
        EXPECT_TRUE(std::isnan(result.target));
        EXPECT_TRUE(std::isnan(result.tolerance));
    }
}

TEST_F(Press, ATextThatIsNotAPatternMakesNoFile) {
    // Puts both files in the store, so the first refused text has something to remove.
    ASSERT_TRUE(Run("1", "1", ".").ok);
    // A zero, a number above the 1000 accepted in the test before, a fraction, a third part and no
    // text at all.
    for (const char* text : {"0:1", "1001:1", "1.5:2", "2:1:1", ""}) {
        SCOPED_TRACE(text);
        PressResult result;
        rs::web::PressPattern(text, result);
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.failureText, rs::NotAPatternMessage(text) + ".");
        EXPECT_EQ(Stored(rs::kDocumentName), "<none>");
        EXPECT_EQ(Stored(rs::kSummaryName), "<none>");
        EXPECT_FALSE(result.pattern.has_value());
        EXPECT_TRUE(std::isnan(result.limit));
        EXPECT_TRUE(result.indices.empty());
    }
}

// Runs between two values: the texts read with the page's separator, the
// documents in memory, every running sum and the turns bit for bit those of
// the model (the digests of between_run_test.cpp), the late sums' extremes,
// the bound and the level never reached.
TEST_F(Press, ARunBetweenTwoValuesShowsItsWalkAndTurns) {
    // The late extremes are written as hexadecimal doubles, which name every bit, so they can be
    // compared exactly. In the last row the first term, 1, is already above 0 and gives the single
    // turn; the 49995 negative terms then bring the sum down to about -4.698, so -7 stays
    // unreached and the summary says 49997.
    const struct {
        const char* alpha;
        const char* beta;
        const char* separator;
        const char* summary;
        std::size_t turns;
        double lowestLateSum;
        double highestLateSum;
        rs::UnreachedLevel unreached;
        std::uint64_t sumsDigest;
        std::uint64_t turnsDigest;
    } cases[] = {
        {"-1", "1", ".", "   input=-1.000000000  suma=-0.357365176   liczba wyrazow:56112\r\n", 5,
         -0x1.6df122f6d0693p-2, -0x1.3100ed0965a8ap-2, rs::UnreachedLevel::kNone, 0xD6321EEB1A7273D5,
         0x2292ED062455D5D7},
        {"0,5", "0,500001", ",", "   input= 0.500000000  suma= 0.499993160   liczba wyrazow:83971\r\n", 67949,
         0x1.fffd173291c01p-2, 0x1.0002211608d2ap-1, rs::UnreachedLevel::kNone, 0xF919FD945199A1BD, 0x9C91290B053DFE06},
        {"-7", "0", ".", "   input=-7.000000000  suma=-4.698451973   liczba wyrazow:49997\r\n", 1,
         -0x1.2cb36fe713f3ep+2, -0x1.29549b2084297p+2, rs::UnreachedLevel::kAlpha, 0xAEADC6BEA4C57E66,
         0x2BE2CBEA19A827C5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.alpha);
        PressResult result;
        rs::web::PressBetween(c.alpha, c.beta, c.separator, result);
        ASSERT_TRUE(result.ok) << result.failureText;
        EXPECT_EQ(Stored(rs::kSummaryName), c.summary);
        EXPECT_TRUE(testsupport::TermPieceEnds(Stored(rs::kDocumentName), result.indices).has_value());
        rs::test::BitDigest sums;
        for (const double sum : result.sums) sums.Add(sum);
        EXPECT_EQ(sums.Value(), c.sumsDigest);
        // Both lengths are asserted first, because the loop below indexes the two lists side by
        // side.
        ASSERT_EQ(result.turnIndices.size(), c.turns);
        ASSERT_EQ(result.turnSums.size(), c.turns);
        rs::test::BitDigest turns;
        // Index and sum go in by turns, the index as a double; the recorded digest depends on that
        // order.
        for (std::size_t k = 0; k < c.turns; ++k) {
            turns.Add(static_cast<double>(result.turnIndices[k]));
            turns.Add(result.turnSums[k]);
        }
        EXPECT_EQ(turns.Value(), c.turnsDigest);
        EXPECT_EQ(result.lowestLateSum, c.lowestLateSum);
        EXPECT_EQ(result.highestLateSum, c.highestLateSum);
        // The same in each row, whatever the levels: 99990 is the last even denominator, that of
        // negative term number 49995.
        EXPECT_EQ(result.overshootBound, 1 / 99990.0);
        EXPECT_EQ(result.unreached, c.unreached);
        EXPECT_TRUE(std::isnan(result.target));
        EXPECT_FALSE(result.pattern.has_value());
    }
}

// Levels out of order or unreadable fail with the command line's messages
// and make no file; the levels read so far are in the result.
TEST_F(Press, LevelsOutOfOrderOrUnreadableMakeNoFile) {
    // ALPHA is read before BETA. With "abc" as ALPHA a good BETA stays unread, while a bad BETA
    // leaves ALPHA in the result. The order of the two is compared after both are read, and the
    // message quotes the typed texts, so "1,5" keeps its comma.
    const struct {
        const char* alpha;
        const char* beta;
        const char* failureText;
        bool alphaRead;
        bool betaRead;
    } cases[] = {
        {"2", "1,5", "'2' is above '1,5': ALPHA must not be above BETA.", true, true},
        {"abc", "1", "'abc' is not a valid floating point value.", false, false},
        {"0", "1.5", "'1.5' is not a valid floating point value.", true, false},
        {"0", "1E400", "Floating point overflow.", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.failureText);
        ASSERT_TRUE(Run("1", "1", ".").ok);
        PressResult result;
        rs::web::PressBetween(c.alpha, c.beta, ",", result);
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.failureText, c.failureText);
        EXPECT_EQ(Stored(rs::kDocumentName), "<none>");
        EXPECT_EQ(Stored(rs::kSummaryName), "<none>");
        // A level that was not read is NaN, so it can't be mistaken for a typed 0, which two of
        // the rows use.
        EXPECT_EQ(std::isnan(result.alpha), !c.alphaRead);
        EXPECT_EQ(std::isnan(result.beta), !c.betaRead);
        EXPECT_TRUE(result.turnIndices.empty());
        EXPECT_TRUE(std::isnan(result.overshootBound));
        EXPECT_FALSE(result.unreached.has_value());
    }
}

}  // namespace
