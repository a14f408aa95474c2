// The greedy walk of a run: positive terms while the running sum is not
// above the target, then negative terms while it is not below, until the
// sum ends within the tolerance after a crossing or a side runs out of terms.
#pragma once

#include <cstdint>
#include <vector>

namespace rs {

// Why a walk ended.
enum class WalkEnding {
    kCrossing,              // a crossing landed strictly within the tolerance
    kPositiveTermsUsedUp,   // the positive index passed the last usable term
    kNegativeTermsUsedUp,   // the negative index passed the last usable term
};

struct WalkResult {
    double runningSum;
    std::int32_t termCount;  // (next positive index + next negative index) div 2
    WalkEnding ending;
};

// Told of every term the walk takes, in order, with the running sum after it.
class WalkSteps {
public:
    virtual void PositiveTerm(std::int32_t index, double runningSum) = 0;
    virtual void NegativeTerm(std::int32_t index, double runningSum) = 0;

protected:
    ~WalkSteps() = default;
};

// Walks the term table (entries 1 to 100000) towards the target magnitude.
WalkResult WalkRearrangement(const std::vector<double>& table, double target, double tolerance, WalkSteps& steps);

}  // namespace rs
