// The functions the page's JavaScript calls (app/web/core.js), in plain C:
// one press, then the pieces of its result read straight from memory. The
// texts come in as UTF-8 bytes with their lengths, so a typed text may hold
// any character, a NUL included.
#include <emscripten/emscripten.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "calc/between_run.h"
#include "calc/calculation_run.h"
#include "calc/pattern_run.h"
#include "calc/term_table.h"
#include "calc/walk.h"
#include "ending_names.h"
#include "platform/start_up.h"
#include "platform/web/memory_files.h"
#include "press.h"

namespace {

rs::web::PressResult lastPress;

// The in-memory files of the last press (which starts with an empty store).
const std::string* StoredFile(int file) {
    static const std::string names[2] = {rs::kDocumentName, rs::kSummaryName};
    return file == 0 || file == 1 ? rs::os::web::StoredFile(names[file]) : nullptr;
}

// The level a run between two values never reached, as core.js numbers it:
// -1 not known (a failure before the run's end, or another run), 0 none,
// 1 alpha, 2 beta.
int UnreachedNumber(const std::optional<rs::UnreachedLevel>& level) {
    if (!level.has_value()) return -1;
    switch (*level) {
        case rs::UnreachedLevel::kNone: return 0;
        case rs::UnreachedLevel::kAlpha: return 1;
        case rs::UnreachedLevel::kBeta: return 2;
    }
    return -1;
}

// A walk nobody watches.
class UnwatchedSteps final : public rs::WalkSteps {
public:
    void PositiveTerm(std::int32_t, double) override {}
    void NegativeTerm(std::int32_t, double) override {}
};

// The largest target magnitude a walk can reach: the sum of every positive
// term it may take, added as the walk adds them (towards a target it never
// passes, so that it ends when the positive terms are used up).
double LargestReachableMagnitude() {
    static const double magnitude = [] {
        const std::vector<double> table = rs::BuildTermTable();
        UnwatchedSteps steps;
        return rs::WalkRearrangement(table, std::numeric_limits<double>::max(), 1.0, steps).runningSum;
    }();
    return magnitude;
}

}  // namespace

extern "C" {

// The program's start-up, once when the module is made.
EMSCRIPTEN_KEEPALIVE void rs_start_up() { rs::StartUpProgram(); }

// One press; returns 1 when it succeeded, 0 when it ended in a failure.
EMSCRIPTEN_KEEPALIVE int rs_press(const char* target, int targetLength, const char* tolerance, int toleranceLength,
                                  const char* separator, int separatorLength) {
    rs::web::Press({target, static_cast<std::size_t>(targetLength)},
                   {tolerance, static_cast<std::size_t>(toleranceLength)},
                   {separator, static_cast<std::size_t>(separatorLength)}, lastPress);
    return lastPress.ok ? 1 : 0;
}

// One run by pattern, typed as "P:Q"; returns 1 when it succeeded, 0 when
// it ended in a failure (a text that is not a pattern included).
EMSCRIPTEN_KEEPALIVE int rs_press_pattern(const char* pattern, int patternLength) {
    rs::web::PressPattern({pattern, static_cast<std::size_t>(patternLength)}, lastPress);
    return lastPress.ok ? 1 : 0;
}

// The pattern a text names, as P * 1024 + Q (both are below 1024); 0 for a
// text that is not a pattern. Touches no press.
EMSCRIPTEN_KEEPALIVE int rs_read_pattern(const char* text, int length) {
    const std::optional<rs::Pattern> pattern = rs::ReadPattern({text, static_cast<std::size_t>(length)});
    return pattern ? pattern->PositiveTerms() * 1024 + pattern->NegativeTerms() : 0;
}

EMSCRIPTEN_KEEPALIVE const char* rs_failure_text() { return lastPress.failureText.data(); }
EMSCRIPTEN_KEEPALIVE int rs_failure_text_length() { return static_cast<int>(lastPress.failureText.size()); }

// 0 the document, 1 the summary; the length is -1 when the file was never made.
EMSCRIPTEN_KEEPALIVE const char* rs_file_bytes(int file) {
    const std::string* bytes = StoredFile(file);
    return bytes != nullptr ? bytes->data() : nullptr;
}
EMSCRIPTEN_KEEPALIVE int rs_file_length(int file) {
    const std::string* bytes = StoredFile(file);
    return bytes != nullptr ? static_cast<int>(bytes->size()) : -1;
}

EMSCRIPTEN_KEEPALIVE int rs_step_count() { return static_cast<int>(lastPress.indices.size()); }
EMSCRIPTEN_KEEPALIVE const std::int32_t* rs_step_indices() { return lastPress.indices.data(); }
EMSCRIPTEN_KEEPALIVE const double* rs_step_sums() { return lastPress.sums.data(); }
// Why the last press's walk ended: its place in kEndingNames, -1 for none.
EMSCRIPTEN_KEEPALIVE int rs_ending() { return rs::web::PlaceOfEnding(lastPress.ending); }
// The name at that place (NUL-terminated ASCII); NULL past the last.
EMSCRIPTEN_KEEPALIVE const char* rs_ending_name(int place) {
    return place >= 0 && place < static_cast<int>(rs::web::kEndingNames.size()) ? rs::web::kEndingNames[place].name
                                                                                : nullptr;
}
EMSCRIPTEN_KEEPALIVE double rs_target() { return lastPress.target; }
EMSCRIPTEN_KEEPALIVE double rs_tolerance() { return lastPress.tolerance; }
// A run by pattern: the pattern as rs_read_pattern gives it (0 before it
// was read, and in a greedy run), the limit and the predicted distance (NaN
// until known).
EMSCRIPTEN_KEEPALIVE int rs_pattern() {
    return lastPress.pattern ? lastPress.pattern->PositiveTerms() * 1024 + lastPress.pattern->NegativeTerms() : 0;
}
EMSCRIPTEN_KEEPALIVE double rs_limit() { return lastPress.limit; }
EMSCRIPTEN_KEEPALIVE double rs_predicted_distance() { return lastPress.predictedDistance; }

// One run between two values, typed as the target is; returns 1 when it
// succeeded, 0 when it ended in a failure (alpha above beta included).
EMSCRIPTEN_KEEPALIVE int rs_press_between(const char* alpha, int alphaLength, const char* beta, int betaLength,
                                          const char* separator, int separatorLength) {
    rs::web::PressBetween({alpha, static_cast<std::size_t>(alphaLength)}, {beta, static_cast<std::size_t>(betaLength)},
                          {separator, static_cast<std::size_t>(separatorLength)}, lastPress);
    return lastPress.ok ? 1 : 0;
}

// A run between two values: the levels (NaN until read), the turns, the late
// sums' extremes and the bound (NaN until known), the level never reached.
EMSCRIPTEN_KEEPALIVE double rs_alpha() { return lastPress.alpha; }
EMSCRIPTEN_KEEPALIVE double rs_beta() { return lastPress.beta; }
EMSCRIPTEN_KEEPALIVE int rs_turn_count() { return static_cast<int>(lastPress.turnIndices.size()); }
EMSCRIPTEN_KEEPALIVE const std::int32_t* rs_turn_indices() { return lastPress.turnIndices.data(); }
EMSCRIPTEN_KEEPALIVE const double* rs_turn_sums() { return lastPress.turnSums.data(); }
EMSCRIPTEN_KEEPALIVE double rs_lowest_late_sum() { return lastPress.lowestLateSum; }
EMSCRIPTEN_KEEPALIVE double rs_highest_late_sum() { return lastPress.highestLateSum; }
EMSCRIPTEN_KEEPALIVE double rs_overshoot_bound() { return lastPress.overshootBound; }
EMSCRIPTEN_KEEPALIVE int rs_unreached() { return UnreachedNumber(lastPress.unreached); }

EMSCRIPTEN_KEEPALIVE double rs_largest_reachable_magnitude() { return LargestReachableMagnitude(); }

EMSCRIPTEN_KEEPALIVE const char* rs_version() { return RIEMANN_VERSION; }
EMSCRIPTEN_KEEPALIVE int rs_version_length() { return static_cast<int>(sizeof RIEMANN_VERSION - 1); }

}  // extern "C"
