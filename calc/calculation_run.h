// One calculation run: the greedy rearrangement of the first 100000 terms of
// the alternating harmonic series towards a target, written as the LaTeX
// document "sum_rearranged.tex" and the summary "suma_r.txt" in the current
// working directory.
#pragma once

namespace rs {

inline constexpr const char* kDocumentName = "sum_rearranged.tex";
inline constexpr const char* kSummaryName = "suma_r.txt";

// Performs one run. The typed target is passed with its sign. Failures leave
// as the exceptions of platform/failures.h at the point where they happen;
// an output file that is open then keeps only its whole 128-byte blocks.
void RunCalculation(double typedTarget, double tolerance);

}  // namespace rs
