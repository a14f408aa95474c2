// The pieces of the two output documents: the LaTeX document of the
// rearranged series and the one-line summary. Each piece only writes; the
// caller creates and closes the files.
#pragma once

#include <cstdint>

#include "output/text_file.h"

namespace rs {

// The LaTeX document.
void WritePreamble(TextFile& document);
void WriteToleranceLine(TextFile& document, double tolerance, int decimalCount);
void WriteEmptyLine(TextFile& document);
void WriteDisplayOpener(TextFile& document);
// The signed form shows the negated target, that is the typed negative value.
void WriteTargetLine(TextFile& document, double target, bool signFlag);
void WritePositiveTerm(TextFile& document, std::int32_t index);
void WriteNegativeTerm(TextFile& document, std::int32_t index);
void WritePositiveBreak(TextFile& document);
void WriteNegativeBreak(TextFile& document);
// The signed form shows the negated running sum.
void WriteEndLine(TextFile& document, double runningSum, bool signFlag);
void WriteClosingLines(TextFile& document);

// The summary.
void WriteSummaryLine(TextFile& summary, double target, double runningSum, std::int32_t termCount);

}  // namespace rs
