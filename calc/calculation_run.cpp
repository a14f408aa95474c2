#include "calc/calculation_run.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "calc/decimal_count.h"
#include "calc/term_table.h"
#include "calc/walk.h"
#include "output/documents.h"
#include "output/text_file.h"
#include "platform/failures.h"

namespace rs {
namespace {

// Writes each term of the walk into the document, with a line break after
// every tenth piece (the first break after the ninth term).
class DocumentSteps final : public WalkSteps {
public:
    explicit DocumentSteps(TextFile& document) : document_(document) {}

    void PositiveTerm(std::int32_t index, double) override {
        terms_.WritePositiveTerm(document_, index);
        if (IsTimeForABreak()) WritePositiveBreak(document_);
    }

    void NegativeTerm(std::int32_t index, double) override {
        terms_.WriteNegativeTerm(document_, index);
        if (IsTimeForABreak()) WriteNegativeBreak(document_);
    }

private:
    // Counted down rather than taken modulo ten at every term.
    bool IsTimeForABreak() {
        if (--termsUntilBreak_ != 0) return false;
        termsUntilBreak_ = 10;
        return true;
    }

    TextFile& document_;
    TermWriter terms_;
    std::int32_t termsUntilBreak_ = 9;
};

}  // namespace

void RunCalculation(double typedTarget, double tolerance) {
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

    DocumentSteps steps(document);
    const WalkResult result = WalkRearrangement(table, target, tolerance, steps);

    WriteEndLine(document, result.runningSum, signFlag);
    WriteClosingLines(document);
    document.CloseText();

    TextFile summary;
    summary.CreateText(kSummaryName);
    WriteSummaryLine(summary, target, result.runningSum, result.termCount);
    summary.CloseText();
}

}  // namespace rs
