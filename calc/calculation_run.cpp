/*
 * Carries out one greedy walk towards the magnitude of a typed target, writing each term into the
 * document as the walk takes it and the summary once the document is closed. Both public entry
 * points share one template, and the watcher's type settles at compile time whether full blocks
 * are held back during the walk.
 */
#include "calc/calculation_run.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "calc/decimal_count.h"
#include "calc/document_steps.h"
#include "calc/term_table.h"
#include "calc/walk.h"
#include "output/documents.h"
#include "output/text_file.h"
#include "platform/failures.h"

namespace rs {
namespace {

using run_internal::DocumentSteps;
using run_internal::kHoldsBlocksThroughTheWalk;
using run_internal::NoWatcher;

template <class Watcher>
WalkResult RunWatchedBy(double typedTarget, double tolerance, Watcher& watcher) {
    // Comparing a NaN is an invalid operation; a negative zero is not below zero.
    if (std::isnan(typedTarget)) throw EInvalidOp();
    // The walk sees only the magnitude: -0.5 gives a set flag and target 0.5, and the flag reaches
    // just the target line and the end line.
    const bool signFlag = typedTarget < 0;
    const double target = signFlag ? -typedTarget : typedTarget;

    const std::vector<double> table = BuildTermTable();

    TextFile document;
    document.CreateText(kDocumentName);
    WritePreamble(document);
    // Throws for a zero, negative, NaN or infinite tolerance, by which time the document has been
    // created; 1e-13 gives 13.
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

    // Created last, so a failure in the walk or the document leaves any earlier summary untouched.
    TextFile summary;
    summary.CreateText(kSummaryName);
    WriteSummaryLine(summary, target, result.runningSum, result.termCount);
    summary.CloseText();
    return result;
}

}  // namespace

WalkResult RunCalculation(double typedTarget, double tolerance) {
    NoWatcher nobody;
    return RunWatchedBy(typedTarget, tolerance, nobody);
}

WalkResult RunCalculation(double typedTarget, double tolerance, WalkWatcher& watcher) {
    return RunWatchedBy(typedTarget, tolerance, watcher);
}

}  // namespace rs
