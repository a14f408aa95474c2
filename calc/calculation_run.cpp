#include "calc/calculation_run.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "calc/decimal_count.h"
#include "calc/term_table.h"
#include "output/documents.h"
#include "output/text_file.h"
#include "platform/extended.h"
#include "platform/failures.h"

namespace rs {
namespace {

// Past this index a side has no usable term left.
constexpr std::int32_t kIndexLimit = 99990;

// The running sum plus a term: added in extended, rounded to double.
double Add(double runningSum, double term) {
    return static_cast<double>(static_cast<long double>(runningSum) + static_cast<long double>(term));
}

// |target - running sum| in extended, not rounded to double.
long double Distance(double target, double runningSum) {
    return std::fabs(static_cast<long double>(target) - static_cast<long double>(runningSum));
}

struct WalkResult {
    double runningSum;
    std::int32_t termCount;
};

class Walk {
public:
    Walk(const std::vector<double>& table, TextFile& document, double target, double tolerance)
        : table_(table), document_(document), target_(target), tolerance_(tolerance) {}

    WalkResult Run() {
        while (TakePositiveTerms() && TakeNegativeTerms()) {
        }
        return {runningSum_, (positiveIndex_ + negativeIndex_) / 2};
    }

private:
    // Returns whether the walk goes on with the negative phase.
    bool TakePositiveTerms() {
        for (;;) {
            runningSum_ = Add(runningSum_, table_[positiveIndex_]);
            WritePositiveTerm(document_, positiveIndex_);
            if (++breakCounter_ % 10 == 0) WritePositiveBreak(document_);
            positiveIndex_ += 2;
            if (positiveIndex_ > kIndexLimit) return false;
            if (!(runningSum_ <= target_)) return !(Distance(target_, runningSum_) < tolerance_);
        }
    }

    // Returns whether the walk goes back to the positive phase.
    bool TakeNegativeTerms() {
        for (;;) {
            runningSum_ = Add(runningSum_, table_[negativeIndex_]);
            WriteNegativeTerm(document_, negativeIndex_);
            if (++breakCounter_ % 10 == 0) WriteNegativeBreak(document_);
            negativeIndex_ += 2;
            if (negativeIndex_ > kIndexLimit) return false;
            if (!(runningSum_ >= target_)) return Distance(target_, runningSum_) >= tolerance_;
        }
    }

    const std::vector<double>& table_;
    TextFile& document_;
    const double target_;
    const double tolerance_;
    double runningSum_ = +0.0;
    std::int32_t positiveIndex_ = 1;
    std::int32_t negativeIndex_ = 2;
    std::int32_t breakCounter_ = 1;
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

    const WalkResult result = Walk(table, document, target, tolerance).Run();

    WriteEndLine(document, result.runningSum, signFlag);
    WriteClosingLines(document);
    document.CloseText();

    TextFile summary;
    summary.CreateText(kSummaryName);
    WriteSummaryLine(summary, target, result.runningSum, result.termCount);
    summary.CloseText();
}

}  // namespace rs
