// Runs between two values: every pair's walk against the model of
// between_documents_test.py (its --results), the documents' own lines, the
// turns, and the refusals that come before any file is touched. (Every byte
// of the whole documents against the model: between_documents_test.py.)
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>

#include "bit_digest.h"
#include "calc/between_run.h"
#include "calculation_run_expectations.h"
#include "platform/failures.h"
#include "recorded_walk.h"
#include "table_rows.h"

namespace {

using namespace rs::test;
using rs::UnreachedLevel;
using rs::WalkEnding;
using testsupport::PrintTo;

// One pair of levels with everything its walk must produce. The sums are written as hexadecimal
// floating-point literals, so they are the model's exact bits and no decimal conversion blurs
// them.
struct PairCase {
    // Becomes part of the test's name, where GoogleTest takes only letters, digits and
    // underscores; hence Minus and Point instead of the signs.
    const char* name;
    double alpha;
    double beta;
    std::int32_t positiveTerms;
    std::int32_t negativeTerms;
    WalkEnding ending;
    // How often the walk passed a level and changed direction; 0 where the first level it heads
    // for is out of reach.
    std::size_t turns;
    double lowestLateSum;
    double highestLateSum;
    // The size of the last term taken, 1/99990 or 1/99989 in these rows.
    double overshootBound;
    // Even after the negative terms ran out (2 * 49995 = 99990), odd after the positive ones did
    // (2 * 49995 - 1 = 99989).
    std::int32_t lastIndex;
    // Names one level at most: for -8 and 8 it is beta, because the walk climbs first and uses up
    // the positive terms before it could turn towards alpha.
    UnreachedLevel unreached;
    std::uint64_t sumsDigest;   // every running sum's bits, in walk order
    // Rows without turns add nothing to this digest, so they all share one value.
    std::uint64_t turnsDigest;  // each turn's index (as a double) and sum
};

// Written by tests/between_documents_test.py --results: either side of zero,
// both above zero, both below, equal levels (0, ln 2, the default target), a
// band narrower than the last term, and levels out of reach.
// clang-format off
const PairCase kPairCases[] = {
    {"Minus1To1", -0x1.0000000000000p+0, 0x1.0000000000000p+0, 6116, 49995,
     WalkEnding::kNegativeTermsUsedUp, 5, -0x1.6df122f6d0693p-2, -0x1.3100ed0965a8ap-2,
     0x1.4f93efcc77984p-17, 99990, UnreachedLevel::kNone, 0xD6321EEB1A7273D5, 0x2292ED062455D5D7},
    {"0To1", 0x0.0p+0, 0x1.0000000000000p+0, 48496, 49995,
     WalkEnding::kNegativeTermsUsedUp, 11, 0x1.5b1881815f528p-1, 0x1.934152d95778bp-1,
     0x1.4f93efcc77984p-17, 99990, UnreachedLevel::kNone, 0x18DB0AEEA07F06CA, 0xDE343CDD11C01D80},
    {"Minus0Point5To0Point5", -0x1.0000000000000p-1, 0x1.0000000000000p-1, 24252, 49995,
     WalkEnding::kNegativeTermsUsedUp, 11, 0x1.536271d3fe02dp-2, 0x1.a5aced03daf39p-2,
     0x1.4f93efcc77984p-17, 99990, UnreachedLevel::kNone, 0x1D0C8FA09C38A193, 0x2F3E248B13315ED3},
    {"0Point5To1Point5", 0x1.0000000000000p-1, 0x1.8000000000000p+0, 49995, 14007,
     WalkEnding::kPositiveTermsUsedUp, 10, 0x1.42c5fad311660p+0, 0x1.544dce6bf1b4ep+0,
     0x1.4f94cbbf494c6p-17, 99989, UnreachedLevel::kNone, 0x647AA2C16A99E7B4, 0x019D46B9AE0AA428},
    {"1To3", 0x1.0000000000000p+0, 0x1.8000000000000p+1, 49995, 1720,
     WalkEnding::kPositiveTermsUsedUp, 4, 0x1.295f5c9cb5b9ap+1, 0x1.305bca2c84ca7p+1,
     0x1.4f94cbbf494c6p-17, 99989, UnreachedLevel::kNone, 0x9183171AF393DDA1, 0xCC900CC3F75B8B61},
    {"2To2Point5", 0x1.0000000000000p+1, 0x1.4000000000000p+1, 49995, 3108,
     WalkEnding::kPositiveTermsUsedUp, 16, 0x1.0350ecfdb285fp+1, 0x1.0a803d1464695p+1,
     0x1.4f94cbbf494c6p-17, 99989, UnreachedLevel::kNone, 0x102AB199E9D11708, 0x58ED70E564F7015E},
    {"Minus3ToMinus2", -0x1.8000000000000p+1, -0x1.0000000000000p+1, 60, 49995,
     WalkEnding::kNegativeTermsUsedUp, 5, -0x1.55b2cb8815c93p+1, -0x1.4ef2f2abe283fp+1,
     0x1.4f93efcc77984p-17, 99990, UnreachedLevel::kNone, 0xA9876E9383AF8C4A, 0xEAB57B7E2D08D664},
    {"0To0", 0x0.0p+0, 0x0.0p+0, 12499, 49995,
     WalkEnding::kNegativeTermsUsedUp, 24997, -0x1.74d08946846dap-18, 0x1.463cd5107057ap-15,
     0x1.4f93efcc77984p-17, 99990, UnreachedLevel::kNone, 0x3557F06CD228F2F3, 0x070D432EE9C0BDD8},
    {"0Point6931471805599453To0Point6931471805599453", 0x1.62e42fefa39efp-1, 0x1.62e42fefa39efp-1, 49995, 49994,
     WalkEnding::kPositiveTermsUsedUp, 99988, 0x1.62e37581cdafap-1, 0x1.62e4ea5cf1f3ep-1,
     0x1.4f94cbbf494c6p-17, 99989, UnreachedLevel::kNone, 0xE86553A4C4F7CE27, 0x4453E76076116390},
    {"1Point618033989To1Point618033989", 0x1.9e3779ba9248dp+0, 0x1.9e3779ba9248dp+0, 49995, 7863,
     WalkEnding::kPositiveTermsUsedUp, 15726, 0x1.9e32e1b594f1ap+0, 0x1.9e38308f621dbp+0,
     0x1.4f94cbbf494c6p-17, 99989, UnreachedLevel::kNone, 0xC4436B6475A3A740, 0x9DD2A6B8C6FFD9F6},
    {"0Point5To0Point500001", 0x1.0000000000000p-1, 0x1.0000218def417p-1, 33975, 49995,
     WalkEnding::kNegativeTermsUsedUp, 67949, 0x1.fffd173291c01p-2, 0x1.0002211608d2ap-1,
     0x1.4f93efcc77984p-17, 99990, UnreachedLevel::kNone, 0xF919FD945199A1BD, 0x9C91290B053DFE06},
    {"Minus0Point25ToMinus0Point2499995", -0x1.0000000000000p-2, -0x1.ffffbce4217d3p-3, 7581, 49995,
     WalkEnding::kNegativeTermsUsedUp, 15161, -0x1.0002e0adb5c05p-2, -0x1.ffd99cad04672p-3,
     0x1.4f93efcc77984p-17, 99990, UnreachedLevel::kNone, 0x511A5F6547A932F2, 0xCAD3D60A71ED3224},
    {"0To7", 0x0.0p+0, 0x1.c000000000000p+2, 49995, 0,
     WalkEnding::kPositiveTermsUsedUp, 0, 0x1.95b109d0dfcaap+2, 0x1.990fe0ebd049dp+2,
     0x1.4f94cbbf494c6p-17, 99989, UnreachedLevel::kBeta, 0x38F352BC40696C00, 0xCBF29CE484222325},
    {"Minus7To0", -0x1.c000000000000p+2, 0x0.0p+0, 1, 49995,
     WalkEnding::kNegativeTermsUsedUp, 1, -0x1.2cb36fe713f3ep+2, -0x1.29549b2084297p+2,
     0x1.4f93efcc77984p-17, 99990, UnreachedLevel::kAlpha, 0xAEADC6BEA4C57E66, 0x2BE2CBEA19A827C5},
    {"Minus8To8", -0x1.0000000000000p+3, 0x1.0000000000000p+3, 49995, 0,
     WalkEnding::kPositiveTermsUsedUp, 0, 0x1.95b109d0dfcaap+2, 0x1.990fe0ebd049dp+2,
     0x1.4f94cbbf494c6p-17, 99989, UnreachedLevel::kBeta, 0x38F352BC40696C00, 0xCBF29CE484222325},
    {"6Point5To6Point5", 0x1.a000000000000p+2, 0x1.a000000000000p+2, 49995, 0,
     WalkEnding::kPositiveTermsUsedUp, 0, 0x1.95b109d0dfcaap+2, 0x1.990fe0ebd049dp+2,
     0x1.4f94cbbf494c6p-17, 99989, UnreachedLevel::kBeta, 0x38F352BC40696C00, 0xCBF29CE484222325},
};
// clang-format on

class BetweenRun : public CalculationRun {};

// Joins the run's fixture with a table row, so that the plain TEST_F tests on BetweenRun need no
// parameter.
class BetweenRunPair : public BetweenRun, public testing::WithParamInterface<PairCase> {};

TEST_P(BetweenRunPair, WalksAsTheModelDoes) {
    const PairCase& c = GetParam();
    // Records each index and running sum during the walk, since the result itself keeps only the
    // turns and the totals.
    testsupport::RecordedWalk watched;
    const rs::BetweenRunResult result = rs::RunBetween(c.alpha, c.beta, watched);
    EXPECT_EQ(result.alpha, c.alpha);
    EXPECT_EQ(result.beta, c.beta);
    EXPECT_EQ(result.positiveTermsUsed, c.positiveTerms);
    EXPECT_EQ(result.negativeTermsUsed, c.negativeTerms);
    // The count is one more than the terms walked: -1 and 1 give 6116 + 49995 + 1 = 56112.
    EXPECT_EQ(result.termCount, c.positiveTerms + c.negativeTerms + 1);
    EXPECT_EQ(result.ending, c.ending);
    EXPECT_EQ(watched.ending, c.ending);
    EXPECT_EQ(result.turns.size(), c.turns);
    // Compared exactly, not within a tolerance: adding the same terms in another order or
    // precision may change the last bits, and that has to fail.
    EXPECT_EQ(result.lowestLateSum, c.lowestLateSum);
    EXPECT_EQ(result.highestLateSum, c.highestLateSum);
    EXPECT_EQ(result.overshootBound, c.overshootBound);
    EXPECT_EQ(result.lastIndex, c.lastIndex);
    EXPECT_EQ(result.unreached, c.unreached);

    // Stops the test on a wrong length, so back() below is not called on an empty walk. The extra
    // one in termCount has no running sum and is left out here.
    ASSERT_EQ(watched.sums.size(), static_cast<std::size_t>(c.positiveTerms + c.negativeTerms));
    EXPECT_EQ(watched.sums.back(), result.runningSum);
    EXPECT_EQ(watched.indices.back(), result.lastIndex);
    // One digest stands in for a stored list of up to 99989 sums per row; a mismatch prints the
    // new value in hexadecimal, the form the table uses.
    BitDigest sums;
    for (const double sum : watched.sums) sums.Add(sum);
    EXPECT_EQ(sums.Value(), c.sumsDigest) << std::hex << sums.Value();
    BitDigest turns;
    for (const rs::Turn& turn : result.turns) {
        // The index goes in as a double so that the digest takes a single kind of value; a 32-bit
        // integer converts without loss.
        turns.Add(static_cast<double>(turn.index));
        turns.Add(turn.runningSum);
    }
    EXPECT_EQ(turns.Value(), c.turnsDigest) << std::hex << turns.Value();
    // Holds the written document against the recorded indices as well, so a correct walk with
    // wrongly written terms still fails.
    EXPECT_TRUE(testsupport::TermPieceEnds(Document(), watched.indices).has_value());
}

INSTANTIATE_TEST_SUITE_P(Pairs, BetweenRunPair, testing::ValuesIn(kPairCases), testsupport::RowName{});

// Each turn is the first term past its level, lies past it by no more than
// that term (the theory's bound for the overshoot), and the next term is of
// the other sign. Where the band is narrower than the terms, the lowest and
// the highest late sums are turns' sums, just past the levels.
TEST_F(BetweenRun, TurnsAreTheFirstTermsPastTheirLevels) {
    // The band is 0.000001 wide while the smallest term is 1/99990, about ten times that, so a
    // single term can carry the sum across both levels.
    const double alpha = 0.5;
    const double beta = 0.500001;
    testsupport::RecordedWalk watched;
    const rs::BetweenRunResult result = rs::RunBetween(alpha, beta, watched);
    // Keeps the loop below from passing without checking much; this pair is expected to give 67949
    // turns.
    ASSERT_GT(result.turns.size(), 1000u);
    // Position in the recorded walk. It is not reset between turns, which works because the turns
    // are listed in walk order and each index is taken once.
    std::size_t at = 0;
    bool lowestIsATurn = false;
    bool highestIsATurn = false;
    for (const rs::Turn& turn : result.turns) {
        while (watched.indices[at] != turn.index) ++at;
        EXPECT_EQ(watched.sums[at], turn.runningSum);
        const double before = at > 0 ? watched.sums[at - 1] : 0.0;  // the walk starts at 0
        const double term = 1.0 / turn.index;
        // Odd indices are the positive terms, so such a turn crosses beta from below. The sum
        // before it may equal beta, but the sum after it must be strictly above.
        if (turn.index % 2 == 1) {
            EXPECT_GT(turn.runningSum, beta);
            EXPECT_LE(before, beta);
            // Follows from the step itself: the sum before was at most beta, so adding the term
            // cannot lead further past beta than the term's size.
            EXPECT_LE(turn.runningSum - beta, term);
        } else {
            // The mirror case: an even index is a negative term, which takes the sum from alpha or
            // above to strictly below alpha.
            EXPECT_LT(turn.runningSum, alpha);
            EXPECT_GE(before, alpha);
            EXPECT_LE(alpha - turn.runningSum, term);
        }
        // The next line reads the term after the turn, so there must be one.
        ASSERT_LT(at + 1, watched.indices.size());
        EXPECT_NE(watched.indices[at + 1] % 2, turn.index % 2) << "no turn after term " << turn.index;
        // The late sums are the last tenth of the walk: of 83970 sums those from position 75573
        // on.
        const bool late = at >= watched.sums.size() - watched.sums.size() / 10;
        lowestIsATurn = lowestIsATurn || (late && turn.runningSum == result.lowestLateSum);
        highestIsATurn = highestIsATurn || (late && turn.runningSum == result.highestLateSum);
    }
    EXPECT_TRUE(lowestIsATurn);
    EXPECT_TRUE(highestIsATurn);
    EXPECT_LT(result.lowestLateSum, alpha);
    EXPECT_GT(result.highestLateSum, beta);
    // The negative terms run out first here, so the last term is 1/99990.
    EXPECT_EQ(result.overshootBound, 1 / 99990.0);
}

// -1 and 1: the document's opening lines name the levels, the end line is
// the greedy run's plain one, and the summary's input is alpha.
TEST_F(BetweenRun, WritesTheLevelsAroundTheTerms) {
    rs::RunBetween(-1, 1);
    const std::string document = Document();
    // The first sum, 1, is not above beta, so 1/3 follows; 1.333 is above, and the negative terms
    // begin. After 1/16 the sum is about -0.026, still above alpha, so no positive term appears
    // yet.
    const std::string head = kPreamble +
                             "$\\alpha= -1.000000000,\\ \\beta=  1.000000000$\r\n\r\n$$\r\n"
                             "\\liminf S_n=\\alpha,\\ \\limsup S_n=\\beta:\\quad\r\n" +
                             Positive(1) + Positive(3) + Negative(2) + Negative(4) + Negative(6) + Negative(8) +
                             Negative(10) + Negative(12) + Negative(14) + " $$\r\n $$\r\n" + Negative(16);
    const std::string tail =
        " $$\r\n $$\r\n" + Negative(99988) + Negative(99990) + "\\ldots =  -0.357365176$$\r\n" + kClosing;
    // Keeps head and tail from overlapping. With a shorter document the size difference below
    // could wrap around, and substr would throw instead of showing a mismatch.
    ASSERT_GT(document.size(), head.size() + tail.size());
    EXPECT_EQ(document.substr(0, head.size()), head);
    EXPECT_EQ(document.substr(document.size() - tail.size()), tail);
    // The input shown is alpha alone, and the count includes the extra one: 6116 + 49995 + 1 =
    // 56112.
    EXPECT_EQ(Summary(), "   input=-1.000000000  suma=-0.357365176   liczba wyrazow:56112\r\n");
}

// A sum equal to beta is not above it: 0 and 1 take 1/3 after the first term.
TEST_F(BetweenRun, ASumAtBetaTakesAnotherPositiveTerm) {
    testsupport::RecordedWalk watched;
    const rs::BetweenRunResult result = rs::RunBetween(0, 1, watched);
    // Stops here if the walk is too short for the three indices read below.
    ASSERT_GE(watched.indices.size(), 3u);
    EXPECT_EQ(watched.indices[0], 1);
    EXPECT_EQ(watched.sums[0], 1.0);
    EXPECT_EQ(watched.indices[1], 3);
    EXPECT_EQ(watched.indices[2], 2);
    ASSERT_FALSE(result.turns.empty());
    // The turn belongs to 1/3, which lifts the sum to 1.333, and not to the first term, which only
    // reaches beta.
    EXPECT_EQ(result.turns.front().index, 3);
}

// Both texts appear exactly as given: the decimal comma, a leading blank and even an empty text
// are kept between the quotes.
TEST(BetweenRunMessage, NamesBothTexts) {
    EXPECT_EQ(rs::LevelsOutOfOrderMessage("2", "1,5"), "'2' is above '1,5': ALPHA must not be above BETA");
    EXPECT_EQ(rs::LevelsOutOfOrderMessage("", " 1"), "'' is above ' 1': ALPHA must not be above BETA");
}

// Levels out of order, or a NaN, fail before any file is touched.
TEST_F(BetweenRun, RefusesLevelsOutOfOrderBeforeAnyFileIsTouched) {
    // Left in place as a marker: had the refused runs opened the summary for writing, this text
    // would be gone at the end.
    WriteFile(rs::kSummaryName, "earlier summary");
    try {
        rs::RunBetween(2, -1.5);
        // Reached only when nothing was thrown; without it a run that accepts these levels would
        // pass unnoticed.
        ADD_FAILURE() << "no failure for 2 and -1.5";
    } catch (const rs::EConvertError& failure) {
        // The levels arrive as numbers, so the message shows them with nine decimals.
        EXPECT_EQ(failure.Message(), rs::LevelsOutOfOrderMessage("2.000000000", "-1.500000000"));
    }
    // Every ordering comparison with a NaN is false, so a test for alpha above beta alone would
    // let it through. Both positions are tried, and the failure is of another type than for levels
    // out of order.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_THROW(rs::RunBetween(nan, 1), rs::EInvalidOp);
    EXPECT_THROW(rs::RunBetween(0, nan), rs::EInvalidOp);
    EXPECT_FALSE(std::filesystem::exists(rs::kDocumentName));
    EXPECT_EQ(Summary(), "earlier summary");
}

// Equal levels, a negative zero against zero included, are in order.
TEST_F(BetweenRun, TakesEqualLevels) {
    // Negative zero compares equal to zero although its bits differ, so this must walk like the
    // 0To0 row, with the same 12499 positive and 49995 negative terms.
    const rs::BetweenRunResult result = rs::RunBetween(-0.0, 0.0);
    EXPECT_EQ(result.termCount, 12499 + 49995 + 1);
}

}  // namespace
