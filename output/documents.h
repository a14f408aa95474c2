// The pieces of the two output documents: the LaTeX document of the
// rearranged series and the one-line summary. Each piece only writes; the
// caller creates and closes the files.
#pragma once

#include <cstdint>

#include "output/term_text.h"
#include "output/text_file.h"

namespace rs {

// The LaTeX document.
void WritePreamble(TextFile& document);
void WriteToleranceLine(TextFile& document, double tolerance, int decimalCount);
void WriteEmptyLine(TextFile& document);
void WriteDisplayOpener(TextFile& document);
// The signed form shows the negated target, that is the typed negative value.
void WriteTargetLine(TextFile& document, double target, bool signFlag);
// Writes the terms, "{1 \over 1}+" and "\left(- {1 \over 2}\right)+",
// each side's text kept from one term to the next.
class TermWriter {
public:
    void WritePositiveTerm(TextFile& document, std::int32_t index) { Write(document, positive_, index); }
    void WriteNegativeTerm(TextFile& document, std::int32_t index) { Write(document, negative_, index); }

private:
    static void Write(TextFile& document, TermText& text, std::int32_t index) {
        const std::size_t size = text.For(index).size();
        document.WriteShortText(text.Room(), size);
    }

    TermText positive_{"{1 \\over ", "}+"};
    TermText negative_{"\\left(- {1 \\over ", "}\\right)+"};
};

void WritePositiveBreak(TextFile& document);
void WriteNegativeBreak(TextFile& document);
// The signed form shows the negated running sum.
void WriteEndLine(TextFile& document, double runningSum, bool signFlag);
void WriteClosingLines(TextFile& document);

// The document of a run by pattern: the pattern line takes the place of the
// tolerance line, the limit line that of the target line and the pattern's
// end line that of the end line; the rest is the same.
// "$p=2,\ q=1$"
void WritePatternLine(TextFile& document, std::int32_t positiveTerms, std::int32_t negativeTerms);
// "\ln 2+{1 \over 2}\ln{2 \over 1}=", the limit (13, 9), " =  "
void WriteLimitLine(TextFile& document, std::int32_t positiveTerms, std::int32_t negativeTerms, double limit);
// "\ldots \approx ", the running sum (13, 9), "$$"
void WritePatternEndLine(TextFile& document, double runningSum);

// The summary (of a run by pattern: the limit in place of the target).
void WriteSummaryLine(TextFile& summary, double target, double runningSum, std::int32_t termCount);

}  // namespace rs
