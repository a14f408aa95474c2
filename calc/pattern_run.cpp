/*
 * Turns typed text into a checked Pattern and carries out the run for it. Both RunPattern
 * overloads lead to RunWatchedBy, which computes the limit and the term table, then writes the
 * document's opening. PatternWalk then takes the terms and reports each one to DocumentSteps,
 * which holds the document and the watcher. The closing lines, the summary and the predicted
 * distance all need the walk's result, so they come after it.
 */
#include "calc/pattern_run.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "calc/document_steps.h"
#include "calc/term_table.h"
#include "output/documents.h"
#include "output/text_file.h"
#include "platform/arithmetic/extended.h"

namespace rs {
namespace {

using run_internal::DocumentSteps;
using run_internal::kHoldsBlocksThroughTheWalk;
using run_internal::NoWatcher;
using walk_internal::kIndexLimit;

// The odd indices 1 to 99989 and the even ones 2 to 99990 are 49995 each, so a walk cannot use
// more terms of a side than PredictedDistance accepts.
static_assert(kIndexLimit / 2 == kMostTermsOfASide, "each side has the terms up to the index limit");

// The whole number that digits alone write, the first past kLongestBlock
// standing for every larger one (so that a long text cannot overflow);
// nothing when the text is empty or holds anything but digits.
std::optional<std::int32_t> ReadDigits(std::string_view digits) {
    if (digits.empty()) return std::nullopt;
    std::int32_t value = 0;
    for (const char digit : digits) {
        if (digit < '0' || digit > '9') return std::nullopt;
        // For "12345" the value goes 1, 12, 123, 1001, 1001: once capped it stays capped, and 10 *
        // 1001 + 9 is the largest number formed here.
        value = std::min(10 * value + (digit - '0'), kLongestBlock + 1);
    }
    return value;
}

// The terms in blocks: the pattern's positive terms, then its negative
// terms, until an index passes the limit right after its step, as in the
// greedy walk. Each addition is made in extended and rounded to double.
template <class Steps>
class PatternWalk {
public:
    PatternWalk(const std::vector<double>& table, Pattern pattern, Steps& steps)
        : table_(table.data()), steps_(steps), pattern_(pattern) {}

    // Only End makes a block return false, so ending_ has been set by the time the loop stops.
    // When the positive terms run out, && keeps a further negative block from starting.
    WalkResult Run() {
        while (TakePositiveBlock() && TakeNegativeBlock()) {
        }
        return WalkResultAt(runningSum_, positiveIndex_, negativeIndex_, ending_);
    }

private:
    // Each returns whether the walk goes on.
    bool TakePositiveBlock() {
        for (std::int32_t k = 0; k < pattern_.PositiveTerms(); ++k) {
            runningSum_ = SumAsDouble(runningSum_, table_[positiveIndex_]);
            steps_.PositiveTerm(positiveIndex_, runningSum_);
            positiveIndex_ += 2;
            // The test follows each term, not each block, so the last block may be cut short. With
            // 2:1 the walk ends on the first term of its 24998th positive block, after 49995
            // positive and 24997 negative terms.
            if (positiveIndex_ > kIndexLimit) return End(WalkEnding::kPositiveTermsUsedUp);
        }
        return true;
    }

    bool TakeNegativeBlock() {
        for (std::int32_t k = 0; k < pattern_.NegativeTerms(); ++k) {
            // Even entries of the table already carry their minus sign, so this side adds too.
            runningSum_ = SumAsDouble(runningSum_, table_[negativeIndex_]);
            steps_.NegativeTerm(negativeIndex_, runningSum_);
            negativeIndex_ += 2;
            if (negativeIndex_ > kIndexLimit) return End(WalkEnding::kNegativeTermsUsedUp);
        }
        return true;
    }

    bool End(WalkEnding ending) {
        ending_ = ending;
        return false;
    }

    const double* const table_;
    Steps& steps_;
    const Pattern pattern_;
    double runningSum_ = +0.0;
    std::int32_t positiveIndex_ = 1;
    std::int32_t negativeIndex_ = 2;
    WalkEnding ending_ = WalkEnding::kPositiveTermsUsedUp;
};

template <class Watcher>
PatternRunResult RunWatchedBy(Pattern pattern, Watcher& watcher) {
    const double limit = PatternLimit(pattern);
    const std::vector<double> table = BuildTermTable();

    TextFile document;
    document.CreateText(kDocumentName);
    WritePreamble(document);
    WritePatternLine(document, pattern.PositiveTerms(), pattern.NegativeTerms());
    WriteEmptyLine(document);
    WriteDisplayOpener(document);
    WriteLimitLine(document, pattern.PositiveTerms(), pattern.NegativeTerms(), limit);

    DocumentSteps<Watcher> steps(document, watcher);
    if constexpr (kHoldsBlocksThroughTheWalk<Watcher>) document.HoldFullBlocks();
    const WalkResult walk = PatternWalk<DocumentSteps<Watcher>>(table, pattern, steps).Run();
    // Tied to the same compile-time constant as HoldFullBlocks, and done before the end line is
    // written.
    if constexpr (kHoldsBlocksThroughTheWalk<Watcher>) document.WriteHeldBlocks();
    watcher.WalkEnded(walk.ending);

    WritePatternEndLine(document, walk.runningSum);
    WriteClosingLines(document);
    document.CloseText();

    TextFile summary;
    summary.CreateText(kSummaryName);
    WriteSummaryLine(summary, limit, walk.runningSum, walk.termCount);
    summary.CloseText();

    // A first positive block has at most 1000 terms, so at least one negative term always follows
    // and the prediction is never NaN.
    return {walk, limit, PredictedDistance(pattern, walk.positiveTermsUsed, walk.negativeTermsUsed)};
}

}  // namespace

std::optional<Pattern> ReadPattern(std::string_view text) {
    // Splits at the first colon. In "1:2:3" the right part is "2:3", which ReadDigits refuses;
    // "0:1" passes ReadDigits and is refused by Pattern::Of.
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    const std::optional<std::int32_t> positive = ReadDigits(text.substr(0, colon));
    const std::optional<std::int32_t> negative = ReadDigits(text.substr(colon + 1));
    if (!positive || !negative) return std::nullopt;
    return Pattern::Of(*positive, *negative);
}

std::string NotAPatternMessage(std::string_view text) {
    std::string message = "'";
    message.append(text);
    message.append("' is not a pattern P:Q of whole numbers from 1 to 1000");
    return message;
}

PatternRunResult RunPattern(Pattern pattern) {
    NoWatcher nobody;
    return RunWatchedBy(pattern, nobody);
}

PatternRunResult RunPattern(Pattern pattern, WalkWatcher& watcher) { return RunWatchedBy(pattern, watcher); }

}  // namespace rs
