#include "calc/calculation_run.h"

#include <cmath>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "calc/decimal_count.h"
#include "calc/term_table.h"
#include "calc/walk.h"
#include "output/documents.h"
#include "output/text_file.h"
#include "platform/failures.h"

namespace rs {
namespace {

// The watcher of the programs that show nothing of the walk: its calls
// vanish when the run is compiled for it, so those programs pay nothing.
struct NoWatcher {
    void TermWritten(std::int32_t, double) {}
    void WalkEnded(WalkEnding) {}
};

// Writes each term of the walk into the document, with a line break after
// every tenth piece (the first break after the ninth term), and then tells
// the watcher.
template <class Watcher>
class DocumentSteps final : public WalkSteps {
public:
    DocumentSteps(TextFile& document, Watcher& watcher) : document_(document), watcher_(watcher) {}

    void PositiveTerm(std::int32_t index, double runningSum) override {
        terms_.WritePositiveTerm(document_, index);
        if (IsTimeForABreak()) WritePositiveBreak(document_);
        watcher_.TermWritten(index, runningSum);
    }

    void NegativeTerm(std::int32_t index, double runningSum) override {
        terms_.WriteNegativeTerm(document_, index);
        if (IsTimeForABreak()) WriteNegativeBreak(document_);
        watcher_.TermWritten(index, runningSum);
    }

private:
    // Counted down rather than taken modulo ten at every term.
    bool IsTimeForABreak() {
        if (--termsUntilBreak_ != 0) return false;
        termsUntilBreak_ = 10;
        return true;
    }

    TextFile& document_;
    Watcher& watcher_;
    TermWriter terms_;
    std::int32_t termsUntilBreak_ = 9;
};

// Whether the document holds its full blocks back through the walk: most
// of a long run's writes, then made a page at a time. The walk can fail by
// nothing but its writes, so holding changes no failure. Only where nobody
// watches: a watcher is told of the terms before a failing write and of
// none after it, and held blocks would put many more terms between a
// term's telling and its write.
template <class Watcher>
constexpr bool kHoldsBlocksThroughTheWalk = std::is_same_v<Watcher, NoWatcher>;

template <class Watcher>
void RunWatchedBy(double typedTarget, double tolerance, Watcher& watcher) {
    // Comparing a NaN is an invalid operation; a negative zero is not below zero.
    if (std::isnan(typedTarget)) throw EInvalidOp();
    const bool signFlag = typedTarget < 0;
    const double target = signFlag ? -typedTarget : typedTarget;

    const std::vector<double> table = BuildTermTable();

    TextFile document;
    document.CreateText(kDocumentName);
    WritePreamble(document);
    const int decimalCount = DecimalCount(tolerance);
    WriteToleranceLine(document, tolerance, decimalCount);
    WriteEmptyLine(document);
    WriteDisplayOpener(document);
    WriteTargetLine(document, target, signFlag);

    DocumentSteps<Watcher> steps(document, watcher);
    if constexpr (kHoldsBlocksThroughTheWalk<Watcher>) document.HoldFullBlocks();
    const WalkResult result = WalkRearrangement(table, target, tolerance, steps);
    if constexpr (kHoldsBlocksThroughTheWalk<Watcher>) document.WriteHeldBlocks();
    watcher.WalkEnded(result.ending);

    WriteEndLine(document, result.runningSum, signFlag);
    WriteClosingLines(document);
    document.CloseText();

    TextFile summary;
    summary.CreateText(kSummaryName);
    WriteSummaryLine(summary, target, result.runningSum, result.termCount);
    summary.CloseText();
}

}  // namespace

void RunCalculation(double typedTarget, double tolerance) {
    NoWatcher nobody;
    RunWatchedBy(typedTarget, tolerance, nobody);
}

void RunCalculation(double typedTarget, double tolerance, WalkWatcher& watcher) {
    RunWatchedBy(typedTarget, tolerance, watcher);
}

}  // namespace rs
