// What both runs share between their walk and the document: the term
// pieces with their line breaks, and the watcher of the programs that show
// nothing of the walk.
#pragma once

#include <cstdint>
#include <type_traits>

#include "calc/calculation_run.h"
#include "calc/walk.h"
#include "output/documents.h"
#include "output/text_file.h"

namespace rs::run_internal {

// The watcher of the programs that show nothing of the walk: its calls
// vanish when the run is compiled for it, so those programs pay nothing.
struct NoWatcher {
    void TermWritten(std::int32_t, double) {}
    void WalkEnded(WalkEnding) {}
};

// Writes each term of the walk into the document, with a line break after
// every tenth piece (the first break after the ninth term), and then tells
// the watcher.
template <class Watcher>
class DocumentSteps final : public WalkSteps {
public:
    DocumentSteps(TextFile& document, Watcher& watcher) : document_(document), watcher_(watcher) {}

    void PositiveTerm(std::int32_t index, double runningSum) override {
        terms_.WritePositiveTerm(document_, index);
        if (IsTimeForABreak()) WritePositiveBreak(document_);
        watcher_.TermWritten(index, runningSum);
    }

    void NegativeTerm(std::int32_t index, double runningSum) override {
        terms_.WriteNegativeTerm(document_, index);
        if (IsTimeForABreak()) WriteNegativeBreak(document_);
        watcher_.TermWritten(index, runningSum);
    }

private:
    // Counted down rather than taken modulo ten at every term.
    bool IsTimeForABreak() {
        if (--termsUntilBreak_ != 0) return false;
        termsUntilBreak_ = 10;
        return true;
    }

    TextFile& document_;
    Watcher& watcher_;
    TermWriter terms_;
    std::int32_t termsUntilBreak_ = 9;
};

// Whether the document holds its full blocks back through the walk: most
// of a long run's writes, then made a page at a time. The walk can fail by
// nothing but its writes, so holding changes no failure. Only where nobody
// watches: a watcher is told of the terms before a failing write and of
// none after it, and held blocks would put many more terms between a
// term's telling and its write.
template <class Watcher>
inline constexpr bool kHoldsBlocksThroughTheWalk = std::is_same_v<Watcher, NoWatcher>;

}  // namespace rs::run_internal
