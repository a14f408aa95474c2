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
// between them, each a whole number from 1 to 1000 (leading zeros allowed);
// nothing else, not even a blank. Nothing for any other text.
std::optional<Pattern> ReadPattern(std::string_view text);

// "'<text>' is not a pattern P:Q of whole numbers from 1 to 1000", the text
// put verbatim in place of <text>.
std::string NotAPatternMessage(std::string_view text);

struct PatternRunResult {
    double limit;       // PatternLimit of the pattern
    double runningSum;  // after the last term
    std::int32_t positiveTermsUsed;
    std::int32_t negativeTermsUsed;
    std::int32_t termCount;    // as the summary shows it: one more than the terms written
    WalkEnding ending;         // which side ran out first (a pattern run has no crossing)
    double predictedDistance;  // PredictedDistance after the last term
};

// Performs one run by pattern; the pattern must be allowed (otherwise
// EConvertError with NotAPatternMessage, before any file is touched).
// Failures of the files leave as in RunCalculation.
PatternRunResult RunPattern(Pattern pattern);

// The same run, told to a watcher as it goes: every term in walk order with
// the running sum after it, then why the walk ended.
PatternRunResult RunPattern(Pattern pattern, WalkWatcher& watcher);

}  // namespace rs
