// A watcher of the walk changes no byte of either document, is told every
// term in walk order with the walk's own running sum, and learns why the
// walk ended; a failure before the walk tells it nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "bit_digest.h"
#include "calc/calculation_run.h"
#include "calc/term_table.h"
#include "calc/walk.h"
#include "platform/failures.h"
#include "recorded_walk.h"
#include "scratch_directory.h"
#include "table_rows.h"

namespace {

using rs::WalkEnding;
using testsupport::PrintTo;
using testsupport::RecordedWalk;

struct WatchedCase {
    const char* name;
    double typedTarget;
    double tolerance;
    WalkEnding ending;
    std::int32_t termCount;  // the summary's, one more than the terms
};

const WatchedCase kWatchedCases[] = {
    {"DefaultTextsEndAtACrossing", 1.618033989, 0.001, WalkEnding::kCrossing, 19},
    {"NegativeTargetWalksTheSameTerms", -1.618033989, 0.001, WalkEnding::kCrossing, 19},
    {"FirstCrossingWithinAWideTolerance", 1.618033989, 5, WalkEnding::kCrossing, 5},
    {"TargetZeroEndsAfterANegativeTerm", 0, 0.001, WalkEnding::kCrossing, 316},
    {"NegativeZeroKeepsThePlainWalk", -0.0, 0.001, WalkEnding::kCrossing, 316},
    {"LargeTargetUsesUpThePositiveTerms", 10, 0.001, WalkEnding::kPositiveTermsUsedUp, 49996},
    {"WorstCaseUsesUpTheNegativeTerms", 0.5, 1e-13, WalkEnding::kNegativeTermsUsedUp, 83971},
    {"NegativeLargeTargetUsesUpThePositiveTerms", -1000, 1, WalkEnding::kPositiveTermsUsedUp, 49996},
};

// The walk told straight to a recorder, for the sums the watcher must see.
class DirectSteps final : public rs::WalkSteps {
public:
    void PositiveTerm(std::int32_t index, double runningSum) override { Keep(index, runningSum); }
    void NegativeTerm(std::int32_t index, double runningSum) override { Keep(index, runningSum); }
    std::vector<std::int32_t> indices;
    std::vector<double> sums;

private:
    void Keep(std::int32_t index, double runningSum) {
        indices.push_back(index);
        sums.push_back(runningSum);
    }
};

class WatchedFiles : public ScratchDirectory {
protected:
    std::string Document() const { return ReadFile(rs::kDocumentName); }
    std::string Summary() const { return ReadFile(rs::kSummaryName); }
};

class WatchedRun : public WatchedFiles, public ::testing::WithParamInterface<WatchedCase> {};

TEST_P(WatchedRun, SeesEveryTermAndTheEndingWithoutChangingAByte) {
    const WatchedCase& c = GetParam();
    const rs::WalkResult unwatchedResult = rs::RunCalculation(c.typedTarget, c.tolerance);
    const std::string unwatchedDocument = Document();
    const std::string unwatchedSummary = Summary();

    RecordedWalk watched;
    const rs::WalkResult result = rs::RunCalculation(c.typedTarget, c.tolerance, watched);
    EXPECT_EQ(Document(), unwatchedDocument);
    EXPECT_EQ(Summary(), unwatchedSummary);
    EXPECT_NE(unwatchedSummary.find("liczba wyrazow:" + std::to_string(c.termCount) + "\r\n"), std::string::npos);

    ASSERT_TRUE(watched.ending.has_value());
    EXPECT_EQ(*watched.ending, c.ending);
    // What the run gives back is what the watcher saw, watched or not.
    for (const rs::WalkResult& given : {result, unwatchedResult}) {
        EXPECT_EQ(given.ending, c.ending);
        EXPECT_EQ(given.termCount, c.termCount);
        EXPECT_EQ(given.positiveTermsUsed + given.negativeTermsUsed, c.termCount - 1);
        EXPECT_EQ(given.positiveTermsUsed, std::count_if(watched.indices.begin(), watched.indices.end(),
                                                         [](std::int32_t index) { return index % 2 != 0; }));
        ASSERT_FALSE(watched.sums.empty());
        EXPECT_EQ(rs::test::BitsOf(given.runningSum), rs::test::BitsOf(watched.sums.back()));
    }
    EXPECT_FALSE(watched.termAfterTheEnd);
    EXPECT_FALSE(watched.endedTwice);
    ASSERT_EQ(watched.indices.size(), static_cast<std::size_t>(c.termCount - 1));
    // The terms in the order the document holds them.
    EXPECT_TRUE(testsupport::TermPieceEnds(unwatchedDocument, watched.indices).has_value());

    // The sums are the walk's own, bit for bit, towards the target magnitude.
    const double magnitude = c.typedTarget < 0 ? -c.typedTarget : c.typedTarget;
    DirectSteps direct;
    rs::WalkRearrangement(rs::BuildTermTable(), magnitude, c.tolerance, direct);
    EXPECT_EQ(watched.indices, direct.indices);
    ASSERT_EQ(watched.sums.size(), direct.sums.size());
    for (std::size_t k = 0; k < direct.sums.size(); ++k)
        ASSERT_EQ(rs::test::BitsOf(watched.sums[k]), rs::test::BitsOf(direct.sums[k])) << "term " << k + 1;
}

INSTANTIATE_TEST_SUITE_P(Runs, WatchedRun, ::testing::ValuesIn(kWatchedCases), testsupport::RowName{});

// A tolerance of zero or below fails after the preamble, before the walk:
// the watcher hears of no term and no ending, and the document is the same.
TEST_F(WatchedFiles, FailureBeforeTheWalkTellsNothing) {
    for (const double tolerance : {0.0, -0.001}) {
        SCOPED_TRACE(tolerance);
        EXPECT_THROW(rs::RunCalculation(1.618033989, tolerance), rs::EMathError);
        const std::string unwatched = Document();
        RecordedWalk watched;
        EXPECT_THROW(rs::RunCalculation(1.618033989, tolerance, watched), rs::EMathError);
        EXPECT_EQ(Document(), unwatched);
        EXPECT_EQ(unwatched.size(), 128u);
        EXPECT_TRUE(watched.indices.empty());
        EXPECT_FALSE(watched.ending.has_value());
    }
}

}  // namespace
