// The greedy walk of a run: positive terms while the running sum is not
// above the target, then negative terms while it is not below, until the
// sum ends within the tolerance after a crossing or a side runs out of terms.
#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/arithmetic/extended.h"

namespace rs {

// Why a walk ended.
enum class WalkEnding {
    kCrossing,             // a crossing landed strictly within the tolerance
    kPositiveTermsUsedUp,  // the positive index passed the last usable term
    kNegativeTermsUsedUp,  // the negative index passed the last usable term
};

// Where a walk ended: what a run gives back beside its two files.
struct WalkResult {
    double runningSum;  // after the last term, towards the target magnitude
    std::int32_t positiveTermsUsed;
    std::int32_t negativeTermsUsed;
    std::int32_t termCount;  // (next positive index + next negative index) div 2: one more than the terms
    WalkEnding ending;
};

// The result of a walk whose next indices are these (1 + 2 P and 2 + 2 M
// after P positive and M negative terms).
constexpr WalkResult WalkResultAt(double runningSum, std::int32_t positiveIndex, std::int32_t negativeIndex,
                                  WalkEnding ending) {
    return {runningSum, (positiveIndex - 1) / 2, (negativeIndex - 2) / 2, (positiveIndex + negativeIndex) / 2, ending};
}

// Told of every term the walk takes, in order, with the running sum after it.
class WalkSteps {
public:
    virtual void PositiveTerm(std::int32_t index, double runningSum) = 0;
    virtual void NegativeTerm(std::int32_t index, double runningSum) = 0;

protected:
    ~WalkSteps() = default;
};

// Whether the distance |target - running sum|, taken in extended and not
// rounded to double, is below the tolerance, and whether it is at least the
// tolerance: two tests, since neither holds for a NaN tolerance. The walk
// asks them at a crossing far from the target; near it (about every second
// term of a long walk) it compares in double, without a call.
bool DistanceIsBelow(double target, double runningSum, double tolerance);
bool DistanceIsAtLeast(double target, double runningSum, double tolerance);

// Walks the term table (entries 1 to 100000) towards the target magnitude.
// A template over the steps, so that a final class of steps (the document's)
// is called directly, every term, instead of through its virtual functions;
// any other WalkSteps is called through them.
template <class Steps>
WalkResult WalkRearrangement(const std::vector<double>& table, double target, double tolerance, Steps& steps);

namespace walk_internal {

// Past this index a side has no usable term left.
inline constexpr std::int32_t kIndexLimit = 99990;

template <class Steps>
class Walk {
public:
    Walk(const std::vector<double>& table, double target, double tolerance, Steps& steps)
        : table_(table.data()), steps_(steps), target_(target), tolerance_(tolerance) {}

    WalkResult Run() {
        while (TakePositiveTerms() && TakeNegativeTerms()) {
        }
        return WalkResultAt(runningSum_, positiveIndex_, negativeIndex_, ending_);
    }

private:
    // The running sum plus a term: added in extended, rounded to double.
    static double Add(double runningSum, double term) { return SumAsDouble(runningSum, term); }

    // Within a factor of two of each other the double difference is exact
    // (Sterbenz), so the double comparison is the extended one; that is every
    // crossing near the target, decided here without a call.
    static bool IsInsideSterbenzRange(double target, double runningSum) {
        return runningSum >= target / 2 && runningSum <= target * 2;
    }
    bool IsBelowTolerance() const {
        if (IsInsideSterbenzRange(target_, runningSum_)) return std::fabs(target_ - runningSum_) < tolerance_;
        return DistanceIsBelow(target_, runningSum_, tolerance_);
    }
    bool IsAtLeastTolerance() const {
        if (IsInsideSterbenzRange(target_, runningSum_)) return std::fabs(target_ - runningSum_) >= tolerance_;
        return DistanceIsAtLeast(target_, runningSum_, tolerance_);
    }

    // Returns whether the walk goes on with the negative phase.
    bool TakePositiveTerms() {
        for (;;) {
            runningSum_ = Add(runningSum_, table_[positiveIndex_]);
            steps_.PositiveTerm(positiveIndex_, runningSum_);
            positiveIndex_ += 2;
            if (positiveIndex_ > kIndexLimit) return End(WalkEnding::kPositiveTermsUsedUp);
            if (!(runningSum_ <= target_)) return !IsBelowTolerance() || End(WalkEnding::kCrossing);
        }
    }

    // Returns whether the walk goes back to the positive phase.
    bool TakeNegativeTerms() {
        for (;;) {
            runningSum_ = Add(runningSum_, table_[negativeIndex_]);
            steps_.NegativeTerm(negativeIndex_, runningSum_);
            negativeIndex_ += 2;
            if (negativeIndex_ > kIndexLimit) return End(WalkEnding::kNegativeTermsUsedUp);
            if (!(runningSum_ >= target_)) return IsAtLeastTolerance() || End(WalkEnding::kCrossing);
        }
    }

    // Keeps why the walk ends; returns false, the walk's "stop".
    bool End(WalkEnding ending) {
        ending_ = ending;
        return false;
    }

    const double* const table_;
    Steps& steps_;
    const double target_;
    const double tolerance_;
    double runningSum_ = +0.0;
    std::int32_t positiveIndex_ = 1;
    std::int32_t negativeIndex_ = 2;
    WalkEnding ending_ = WalkEnding::kCrossing;
};

}  // namespace walk_internal

template <class Steps>
WalkResult WalkRearrangement(const std::vector<double>& table, double target, double tolerance, Steps& steps) {
    return walk_internal::Walk<Steps>(table, target, tolerance, steps).Run();
}

}  // namespace rs
