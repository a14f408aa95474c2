#include "calc/between_run.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "calc/document_steps.h"
#include "calc/term_table.h"
#include "output/between_document.h"
#include "output/documents.h"
#include "output/number_field.h"
#include "output/text_file.h"
#include "platform/arithmetic/extended.h"
#include "platform/failures.h"

namespace rs {
namespace {

using run_internal::DocumentSteps;
using run_internal::kHoldsBlocksThroughTheWalk;
using run_internal::NoWatcher;
using walk_internal::kIndexLimit;

// The most terms a walk writes: every usable term of both sides.
constexpr std::size_t kMostTermsWritten = kIndexLimit;

// The greedy walk with two levels: positive terms while the sum is not above
// beta, then negative terms while it is not below alpha, with no tolerance,
// until an index passes the limit right after its step. As in the greedy
// walk the index test comes first, so a crossing by a side's last usable
// term is no turn. Each addition is made in extended and rounded to double.
template <class Steps>
class BetweenWalk {
public:
    BetweenWalk(const std::vector<double>& table, double alpha, double beta, Steps& steps)
        : table_(table.data()), steps_(steps), alpha_(alpha), beta_(beta) {
        sums_.reserve(kMostTermsWritten);
    }

    WalkResult Run() {
        while (TakePositiveTerms() && TakeNegativeTerms()) {
        }
        return WalkResultAt(runningSum_, positiveIndex_, negativeIndex_, ending_);
    }

    // The indices point at the next term of each sign: 1 + 2P and 2 + 2M.
    std::int32_t PositiveTermsUsed() const { return (positiveIndex_ - 1) / 2; }
    std::int32_t NegativeTermsUsed() const { return (negativeIndex_ - 2) / 2; }
    std::int32_t LastIndex() const {
        return ending_ == WalkEnding::kPositiveTermsUsedUp ? positiveIndex_ - 2 : negativeIndex_ - 2;
    }
    const std::vector<double>& Sums() const { return sums_; }
    std::vector<Turn>& Turns() { return turns_; }

private:
    // Each returns whether the walk goes on with the other side.
    bool TakePositiveTerms() {
        for (;;) {
            Take(positiveIndex_);
            steps_.PositiveTerm(positiveIndex_, runningSum_);
            positiveIndex_ += 2;
            if (positiveIndex_ > kIndexLimit) return End(WalkEnding::kPositiveTermsUsedUp);
            if (!(runningSum_ <= beta_)) return TurnAt(positiveIndex_ - 2);
        }
    }

    bool TakeNegativeTerms() {
        for (;;) {
            Take(negativeIndex_);
            steps_.NegativeTerm(negativeIndex_, runningSum_);
            negativeIndex_ += 2;
            if (negativeIndex_ > kIndexLimit) return End(WalkEnding::kNegativeTermsUsedUp);
            if (!(runningSum_ >= alpha_)) return TurnAt(negativeIndex_ - 2);
        }
    }

    void Take(std::int32_t index) {
        runningSum_ = SumAsDouble(runningSum_, table_[index]);
        sums_.push_back(runningSum_);
    }

    bool TurnAt(std::int32_t index) {
        turns_.push_back({index, runningSum_});
        return true;
    }

    bool End(WalkEnding ending) {
        ending_ = ending;
        return false;
    }

    const double* const table_;
    Steps& steps_;
    const double alpha_;
    const double beta_;
    double runningSum_ = +0.0;
    std::int32_t positiveIndex_ = 1;
    std::int32_t negativeIndex_ = 2;
    WalkEnding ending_ = WalkEnding::kPositiveTermsUsedUp;
    std::vector<double> sums_;
    std::vector<Turn> turns_;
};

// The level the walk was heading for when its side ran out, if the sum had
// never gone past it: a turn there, or the last term's crossing, would have.
UnreachedLevel LevelNeverReached(WalkEnding ending, double alpha, double beta, const std::vector<Turn>& turns,
                                 double runningSum) {
    const bool headingForBeta = ending == WalkEnding::kPositiveTermsUsedUp;
    const bool turnedThere = std::any_of(turns.begin(), turns.end(),
                                         [&](const Turn& turn) { return (turn.index % 2 == 1) == headingForBeta; });
    if (turnedThere) return UnreachedLevel::kNone;
    if (headingForBeta) return runningSum <= beta ? UnreachedLevel::kBeta : UnreachedLevel::kNone;
    return runningSum >= alpha ? UnreachedLevel::kAlpha : UnreachedLevel::kNone;
}

// A level as the refusal names it: 9 decimals, no blanks in front.
std::string LevelText(double level) { return FormatNumberField(level, 0, 9); }

void CheckLevels(double alpha, double beta) {
    // Comparing a NaN is an invalid operation.
    if (std::isnan(alpha) || std::isnan(beta)) throw EInvalidOp();
    if (alpha > beta) throw EConvertError(LevelsOutOfOrderMessage(LevelText(alpha), LevelText(beta)));
}

template <class Watcher>
BetweenRunResult RunWatchedBy(double alpha, double beta, Watcher& watcher) {
    CheckLevels(alpha, beta);
    const std::vector<double> table = BuildTermTable();

    TextFile document;
    document.CreateText(kDocumentName);
    WritePreamble(document);
    WriteLevelsLine(document, alpha, beta);
    WriteEmptyLine(document);
    WriteDisplayOpener(document);
    WriteBandLine(document);

    DocumentSteps<Watcher> steps(document, watcher);
    if constexpr (kHoldsBlocksThroughTheWalk<Watcher>) document.HoldFullBlocks();
    BetweenWalk<DocumentSteps<Watcher>> walker(table, alpha, beta, steps);
    const WalkResult walk = walker.Run();
    if constexpr (kHoldsBlocksThroughTheWalk<Watcher>) document.WriteHeldBlocks();
    watcher.WalkEnded(walk.ending);

    WriteEndLine(document, walk.runningSum, false);
    WriteClosingLines(document);
    document.CloseText();

    TextFile summary;
    summary.CreateText(kSummaryName);
    WriteSummaryLine(summary, alpha, walk.runningSum, walk.termCount);
    summary.CloseText();

    // The walk always writes a side's every usable term, so the last tenth
    // holds thousands of sums.
    const std::vector<double>& sums = walker.Sums();
    const auto lastTenth = sums.end() - static_cast<std::ptrdiff_t>(std::max<std::size_t>(sums.size() / 10, 1));
    const auto [lowest, highest] = std::minmax_element(lastTenth, sums.end());
    const std::int32_t lastIndex = walker.LastIndex();
    BetweenRunResult result{alpha,
                            beta,
                            walk.runningSum,
                            walker.PositiveTermsUsed(),
                            walker.NegativeTermsUsed(),
                            walk.termCount,
                            walk.ending,
                            std::move(walker.Turns()),
                            *lowest,
                            *highest,
                            std::fabs(table[lastIndex]),
                            lastIndex,
                            UnreachedLevel::kNone};
    result.unreached = LevelNeverReached(walk.ending, alpha, beta, result.turns, walk.runningSum);
    return result;
}

}  // namespace

std::string LevelsOutOfOrderMessage(std::string_view alphaText, std::string_view betaText) {
    std::string message = "'";
    message.append(alphaText);
    message.append("' is above '");
    message.append(betaText);
    message.append("': ALPHA must not be above BETA");
    return message;
}

BetweenRunResult RunBetween(double alpha, double beta) {
    NoWatcher nobody;
    return RunWatchedBy(alpha, beta, nobody);
}

BetweenRunResult RunBetween(double alpha, double beta, WalkWatcher& watcher) {
    return RunWatchedBy(alpha, beta, watcher);
}

}  // namespace rs
