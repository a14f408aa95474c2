// A run by pattern: the terms of the same table taken in a fixed order, p
// positive terms, then q negative terms, and again, with the same arithmetic
// as the greedy walk, until an index passes the same limit; written as a
// document of the same shape (sum_rearranged.tex) and a summary of the same
// format (suma_r.txt), with the pattern's limit in place of the target.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "calc/calculation_run.h"
#include "calc/pattern_limit.h"
#include "calc/walk.h"

namespace rs {

// A pattern typed as "P:Q": two runs of the digits 0 to 9 with one colon
// between them, each a whole number from 1 to 1000 (leading zeros allowed;
// Pattern::Of decides the range); nothing else, not even a blank. Nothing
// for any other text.
std::optional<Pattern> ReadPattern(std::string_view text);

// "'<text>' is not a pattern P:Q of whole numbers from 1 to 1000", the text
// put verbatim in place of <text>.
std::string NotAPatternMessage(std::string_view text);

// Where the walk ended, as RunCalculation gives it back, and the pattern's
// own: its limit, computed once for the run, and the distance from it that
// the theory predicts after the last term.
struct PatternRunResult : WalkResult {
    double limit;              // PatternLimit of the pattern
    double predictedDistance;  // PredictedDistance after the last term
};

// Performs one run by pattern. Failures of the files leave as in
// RunCalculation. The ending is the side that ran out first: a run by
// pattern has no crossing.
PatternRunResult RunPattern(Pattern pattern);

// The same run, told to a watcher as it goes: every term in walk order with
// the running sum after it, then why the walk ended.
PatternRunResult RunPattern(Pattern pattern, WalkWatcher& watcher);

}  // namespace rs
