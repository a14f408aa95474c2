// A run between two values alpha <= beta: the terms of the same table taken
// greedily towards two levels, positive terms while the running sum is not
// above beta, then negative terms while it is not below alpha, and again,
// with the same arithmetic as the greedy walk and no tolerance, until an
// index passes the same limit. The sums keep swinging across the band, and
// the ends of the swings come ever closer to alpha and beta. Written as a
// document of the greedy run's shape (sum_rearranged.tex) whose opening
// lines name the two levels, and a summary of the same format (suma_r.txt)
// with alpha as its input.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "calc/calculation_run.h"
#include "calc/walk.h"

namespace rs {

// "'<alpha>' is above '<beta>': ALPHA must not be above BETA", the two texts
// put verbatim in their places.
std::string LevelsOutOfOrderMessage(std::string_view alphaText, std::string_view betaText);

// A turn: the term that took the running sum past its level (above beta
// after positive terms, below alpha after negative ones), so that the walk
// turned to the other side, and the running sum after it.
struct Turn {
    std::int32_t index;  // the term table's: odd past beta, even past alpha
    double runningSum;
};

// The level a run never went past, when a side ran out of terms before the
// walk reached the level it was heading for.
enum class UnreachedLevel {
    kNone,
    kAlpha,  // the negative terms ran out with the sum still at or above alpha
    kBeta,   // the positive terms ran out with the sum still at or below beta
};

struct BetweenRunResult {
    double alpha;
    double beta;
    double runningSum;  // after the last term
    std::int32_t positiveTermsUsed;
    std::int32_t negativeTermsUsed;
    std::int32_t termCount;   // as the summary shows it: one more than the terms written
    WalkEnding ending;        // which side ran out first (a run between two values has no stop)
    std::vector<Turn> turns;  // in walk order
    // The lowest and the highest running sum over the last tenth of the
    // terms written (the last termsWritten / 10 of them): how close the
    // swings' ends have come to alpha and beta.
    double lowestLateSum;
    double highestLateSum;
    // The theory's bound for how far a turn overshoots its level: a turn
    // lies past its level by less than the term that made it, and the
    // terms shrink towards 0; this is the magnitude of the last term used.
    double overshootBound;
    std::int32_t lastIndex;  // the table index of that last term
    UnreachedLevel unreached;
};

// Performs one run between alpha and beta. A NaN is the invalid operation
// and alpha above beta the conversion failure with LevelsOutOfOrderMessage
// (the numbers written with 9 decimals), both before any file is touched.
// Failures of the files leave as in RunCalculation.
BetweenRunResult RunBetween(double alpha, double beta);

// The same run, told to a watcher as it goes: every term in walk order with
// the running sum after it, then why the walk ended.
BetweenRunResult RunBetween(double alpha, double beta, WalkWatcher& watcher);

}  // namespace rs
