// One calculation run: the greedy rearrangement of the first 100000 terms of
// the alternating harmonic series towards a target, written as the LaTeX
// document "sum_rearranged.tex" and the summary "suma_r.txt" in the current
// working directory.
#pragma once

#include <cstdint>

#include "calc/walk.h"

namespace rs {

inline constexpr const char* kDocumentName = "sum_rearranged.tex";
inline constexpr const char* kSummaryName = "suma_r.txt";

// Watches a run's walk without taking part in it: a front end that shows
// the rearrangement learns every term and why the walk ended, and the
// documents stay byte for byte those of a run without a watcher.
class WalkWatcher {
public:
    // A term of the walk, in walk order, once its piece (the term and the
    // line break after it, if any) has gone into the document without a
    // failure. The index is the term table's (odd positive, even negative);
    // the running sum is the walk's own after this term, towards the target
    // magnitude (the sign of a negative typed target is not applied).
    virtual void TermWritten(std::int32_t index, double runningSum) = 0;
    // The walk is over: called once, after its last term and before the
    // end line is written.
    virtual void WalkEnded(WalkEnding ending) = 0;

protected:
    ~WalkWatcher() = default;
};

// Performs one run. The typed target is passed with its sign. Failures leave
// as the exceptions of platform/failures.h at the point where they happen;
// an output file that is open then keeps only its whole 128-byte blocks.
// Gives back where the walk ended, as a run by pattern does (the summary's
// term count and final sum among it); the windows ignore it: the two files
// are their whole result.
WalkResult RunCalculation(double typedTarget, double tolerance);

// The same run, told to a watcher as it goes. A failure while the walk is
// written leaves the watcher with the terms before the failing piece.
WalkResult RunCalculation(double typedTarget, double tolerance, WalkWatcher& watcher);

}  // namespace rs
