// The opening lines of the document of a run between two values: the levels
// line takes the place of the tolerance line and the band line that of the
// target line; the rest is the greedy document's (its plain end line too).
#pragma once

#include "output/text_file.h"

namespace rs {

// "$\alpha=", alpha (13, 9), ",\ \beta=", beta (13, 9), "$"
void WriteLevelsLine(TextFile& document, double alpha, double beta);
// "\liminf S_n=\alpha,\ \limsup S_n=\beta:\quad"
void WriteBandLine(TextFile& document);

}  // namespace rs
