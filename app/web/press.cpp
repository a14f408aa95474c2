#include "press.h"

#include <limits>

#include "calc/between_run.h"
#include "calc/calculation_run.h"
#include "calc/number_reading.h"
#include "calc/pattern_run.h"
#include "platform/decimal_separator.h"
#include "platform/failures.h"
#include "platform/fp_environment.h"
#include "platform/web/memory_files.h"

namespace rs::web {
namespace {

// A walk holds fewer terms than this.
constexpr std::size_t kMostTerms = 100000;

// Keeps the walk for the page, with the sign the document shows. The steps
// go straight into room made for the longest walk, and the vectors are cut
// to the terms told when the walk is over or a failure ends it.
class KeptWalk final : public WalkWatcher {
public:
    KeptWalk(PressResult& result, bool negated) : result_(result), negated_(negated) {
        result.indices.resize(kMostTerms);
        result.sums.resize(kMostTerms);
        indices_ = result.indices.data();
        sums_ = result.sums.data();
    }
    ~KeptWalk() {
        result_.indices.resize(count_);
        result_.sums.resize(count_);
    }
    KeptWalk(const KeptWalk&) = delete;
    KeptWalk& operator=(const KeptWalk&) = delete;

    void TermWritten(std::int32_t index, double runningSum) override {
        indices_[count_] = index;
        sums_[count_] = negated_ ? -runningSum : runningSum;
        ++count_;
    }
    void WalkEnded(WalkEnding ending) override { result_.ending = ending; }

private:
    PressResult& result_;
    const bool negated_;
    std::int32_t* indices_;
    double* sums_;
    std::size_t count_ = 0;
};

void Start(PressResult& result) {
    result.ok = false;
    result.failureText.clear();
    result.indices.clear();
    result.sums.clear();
    result.ending.reset();
    result.target = std::numeric_limits<double>::quiet_NaN();
    result.tolerance = std::numeric_limits<double>::quiet_NaN();
    result.pattern.reset();
    result.limit = std::numeric_limits<double>::quiet_NaN();
    result.predictedDistance = std::numeric_limits<double>::quiet_NaN();
    result.alpha = std::numeric_limits<double>::quiet_NaN();
    result.beta = std::numeric_limits<double>::quiet_NaN();
    result.turnIndices.clear();
    result.turnSums.clear();
    result.lowestLateSum = std::numeric_limits<double>::quiet_NaN();
    result.highestLateSum = std::numeric_limits<double>::quiet_NaN();
    result.overshootBound = std::numeric_limits<double>::quiet_NaN();
    result.unreached.reset();
}

void ReadAndRun(std::string_view targetText, std::string_view toleranceText, std::string_view separator,
                PressResult& result) {
    os::web::SetUserDecimalSeparator(std::string(separator));
    LoadDecimalSeparator();
    result.target = ReadTypedNumber(std::string(targetText));
    result.tolerance = ReadTypedNumber(std::string(toleranceText));
    KeptWalk kept(result, result.target < 0);
    RunCalculation(result.target, result.tolerance, kept);
    result.ok = true;
}

void ReadAndRunPattern(std::string_view patternText, PressResult& result) {
    const std::optional<Pattern> pattern = ReadPattern(patternText);
    if (!pattern) throw EConvertError(NotAPatternMessage(patternText));
    result.pattern = pattern;
    KeptWalk kept(result, false);
    const PatternRunResult run = RunPattern(*pattern, kept);
    result.limit = run.limit;
    result.predictedDistance = run.predictedDistance;
    result.ok = true;
}

void ReadAndRunBetween(std::string_view alphaText, std::string_view betaText, std::string_view separator,
                       PressResult& result) {
    os::web::SetUserDecimalSeparator(std::string(separator));
    LoadDecimalSeparator();
    result.alpha = ReadTypedNumber(std::string(alphaText));
    result.beta = ReadTypedNumber(std::string(betaText));
    if (result.alpha > result.beta) throw EConvertError(LevelsOutOfOrderMessage(alphaText, betaText));
    BetweenRunResult run{};
    {
        KeptWalk kept(result, false);
        run = RunBetween(result.alpha, result.beta, kept);
    }
    result.turnIndices.reserve(run.turns.size());
    result.turnSums.reserve(run.turns.size());
    for (const Turn& turn : run.turns) {
        result.turnIndices.push_back(turn.index);
        result.turnSums.push_back(turn.runningSum);
    }
    result.lowestLateSum = run.lowestLateSum;
    result.highestLateSum = run.highestLateSum;
    result.overshootBound = run.overshootBound;
    result.unreached = run.unreached;
    result.ok = true;
}

// Runs a press with a fresh result and store. Nothing of an earlier press's
// result stays: ok is false and the failure text empty until this press sets
// them, also when even the failure's text cannot be made.
template <class Run>
void Guarded(PressResult& result, const Run& run) noexcept {
    Start(result);
    RunCatchingFailures(
        [&] {
            // No file of an earlier press may show in this one's result.
            os::web::EmptyStore();
            SetProgramFloatingPointEnvironment();
            run();
        },
        [&](const std::string& message) { result.failureText = FailureText(message); });
}

}  // namespace

void Press(std::string_view targetText, std::string_view toleranceText, std::string_view separator,
           PressResult& result) noexcept {
    Guarded(result, [&] { ReadAndRun(targetText, toleranceText, separator, result); });
}

void PressPattern(std::string_view patternText, PressResult& result) noexcept {
    Guarded(result, [&] { ReadAndRunPattern(patternText, result); });
}

void PressBetween(std::string_view alphaText, std::string_view betaText, std::string_view separator,
                  PressResult& result) noexcept {
    Guarded(result, [&] { ReadAndRunBetween(alphaText, betaText, separator, result); });
}

}  // namespace rs::web
