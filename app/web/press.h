// One press of "Calculate !" in the browser: the two typed texts read with
// the page's decimal separator, the run into the in-memory files, and what
// the page shows of it. The one place where the web front end meets the
// core's failures: every failure becomes the text the failure box shows,
// and nothing leaves as an exception.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/between_run.h"
#include "calc/pattern_limit.h"
#include "calc/walk.h"

namespace rs::web {

struct PressResult {
    bool ok = false;
    // The failure box's text (the full-stop rule applied) when !ok.
    std::string failureText;
    // Each term in walk order: its table index and the running sum after it,
    // negated when the typed target is negative (as the document shows it).
    std::vector<std::int32_t> indices;
    std::vector<double> sums;
    // Why the walk ended; nothing when a failure came before or during it.
    std::optional<WalkEnding> ending;
    // The typed numbers; NaN until read (and in a run by pattern).
    double target;
    double tolerance;
    // A run by pattern: the pattern read (nothing until read, and in a
    // greedy run), and what the run gives back: its limit and the distance
    // from the limit that the theory predicts after its last term (NaN
    // unless the run ended).
    std::optional<Pattern> pattern;
    double limit;
    double predictedDistance;
    // A run between two values: the levels read (NaN until read, and in the
    // other runs), each turn's table index and the running sum after it,
    // the lowest and the highest sum over the last tenth of the terms, the
    // bound of a turn's overshoot (the last term's magnitude; NaN until
    // known), and the level never reached (nothing until known).
    double alpha;
    double beta;
    std::vector<std::int32_t> turnIndices;
    std::vector<double> turnSums;
    double lowestLateSum;
    double highestLateSum;
    double overshootBound;
    std::optional<UnreachedLevel> unreached;
};

// Empties the in-memory files and makes one press with the separator the
// page read (UTF-8; one that is not a single byte reads with the point).
// The documents are left in the in-memory store (platform/web/memory_files.h).
void Press(std::string_view targetText, std::string_view toleranceText, std::string_view separator,
           PressResult& result) noexcept;

// The same for a run by pattern typed as "P:Q"; a text that is not a
// pattern fails with its message before any file is made.
void PressPattern(std::string_view patternText, PressResult& result) noexcept;

// The same for a run between two values: both texts read as the target is,
// alpha first; alpha above beta fails with LevelsOutOfOrderMessage (the two
// texts in it) before any file is made, with both levels in the result.
void PressBetween(std::string_view alphaText, std::string_view betaText, std::string_view separator,
                  PressResult& result) noexcept;

}  // namespace rs::web
