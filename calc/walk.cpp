#include "calc/walk.h"

#include "platform/arithmetic/extended.h"

namespace rs {

bool DistanceIsBelow(double target, double runningSum, double tolerance) {
    return Abs(Extended(target) - Extended(runningSum)) < Extended(tolerance);
}

bool DistanceIsAtLeast(double target, double runningSum, double tolerance) {
    return Abs(Extended(target) - Extended(runningSum)) >= Extended(tolerance);
}

}  // namespace rs
