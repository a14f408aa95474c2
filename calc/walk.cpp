#include "calc/walk.h"

#include <cmath>

#include "platform/arithmetic/extended.h"

namespace rs {
namespace {

// Past this index a side has no usable term left.
constexpr std::int32_t kIndexLimit = 99990;

// The running sum plus a term: added in extended, rounded to double.
double Add(double runningSum, double term) { return SumAsDouble(runningSum, term); }

// Whether |target - running sum|, taken in extended and not rounded to
// double, is below the tolerance, and whether it is at least the tolerance:
// two tests, since neither holds for a NaN tolerance. Within a factor of two
// of each other the double difference is exact (Sterbenz), so the double
// comparison is the extended one; that is every crossing near the target.
bool IsInsideSterbenzRange(double target, double runningSum) {
    return runningSum >= target / 2 && runningSum <= target * 2;
}

bool DistanceIsBelow(double target, double runningSum, double tolerance) {
    if (IsInsideSterbenzRange(target, runningSum)) return std::fabs(target - runningSum) < tolerance;
    return Abs(Extended(target) - Extended(runningSum)) < Extended(tolerance);
}

bool DistanceIsAtLeast(double target, double runningSum, double tolerance) {
    if (IsInsideSterbenzRange(target, runningSum)) return std::fabs(target - runningSum) >= tolerance;
    return Abs(Extended(target) - Extended(runningSum)) >= Extended(tolerance);
}

class Walk {
public:
    Walk(const std::vector<double>& table, double target, double tolerance, WalkSteps& steps)
        : table_(table), steps_(steps), target_(target), tolerance_(tolerance) {}

    WalkResult Run() {
        while (TakePositiveTerms() && TakeNegativeTerms()) {
        }
        return {runningSum_, (positiveIndex_ + negativeIndex_) / 2, ending_};
    }

private:
    // Returns whether the walk goes on with the negative phase.
    bool TakePositiveTerms() {
        for (;;) {
            runningSum_ = Add(runningSum_, table_[positiveIndex_]);
            steps_.PositiveTerm(positiveIndex_, runningSum_);
            positiveIndex_ += 2;
            if (positiveIndex_ > kIndexLimit) return End(WalkEnding::kPositiveTermsUsedUp);
            if (!(runningSum_ <= target_))
                return !DistanceIsBelow(target_, runningSum_, tolerance_) || End(WalkEnding::kCrossing);
        }
    }

    // Returns whether the walk goes back to the positive phase.
    bool TakeNegativeTerms() {
        for (;;) {
            runningSum_ = Add(runningSum_, table_[negativeIndex_]);
            steps_.NegativeTerm(negativeIndex_, runningSum_);
            negativeIndex_ += 2;
            if (negativeIndex_ > kIndexLimit) return End(WalkEnding::kNegativeTermsUsedUp);
            if (!(runningSum_ >= target_))
                return DistanceIsAtLeast(target_, runningSum_, tolerance_) || End(WalkEnding::kCrossing);
        }
    }

    // Keeps why the walk ends; returns false, the walk's "stop".
    bool End(WalkEnding ending) {
        ending_ = ending;
        return false;
    }

    const std::vector<double>& table_;
    WalkSteps& steps_;
    const double target_;
    const double tolerance_;
    double runningSum_ = +0.0;
    std::int32_t positiveIndex_ = 1;
    std::int32_t negativeIndex_ = 2;
    WalkEnding ending_ = WalkEnding::kCrossing;
};

}  // namespace

WalkResult WalkRearrangement(const std::vector<double>& table, double target, double tolerance, WalkSteps& steps) {
    return Walk(table, target, tolerance, steps).Run();
}

}  // namespace rs
