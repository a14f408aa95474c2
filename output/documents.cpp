/*
 * Writes the fixed and numeric lines of both outputs, each function appending at the current end
 * of its file, so the order of calls is the layout. Display math spans several calls: the opener's
 * "$$" stays open across target line and terms until a break or an end line closes it. The target
 * line and end line must get the same signFlag, since one opens the parenthesis that the other
 * closes.
 */
#include "output/documents.h"

namespace rs {

void WritePreamble(TextFile& document) {
    static constexpr const char* kLines[] = {
        "\\documentstyle[12pt]{article}",
        "\\textwidth=15truecm",
        "\\textheight=26truecm",
        "\\voffset=-3.5cm",
        "\\hoffset=-2cm",
        "\\begin{document}",
        "\\centerline{\\Large\\bf Riemann series theorem}",
        "\\bigskip",
        "\\bigskip",
        "   ",
    };
    for (const char* line : kLines) {
        document.WriteText(line);
        document.EndLine();
    }
}

void WriteToleranceLine(TextFile& document, double tolerance, int decimalCount) {
    document.WriteText("$\\epsilon=$");
    document.WriteNumber(tolerance, 13, decimalCount);
    document.EndLine();
}

void WriteEmptyLine(TextFile& document) { document.EndLine(); }

void WriteDisplayOpener(TextFile& document) {
    document.WriteText("$$");
    document.EndLine();
}

// With signFlag set, target is a magnitude: 2.5 prints as "-2.500000000" after one padding blank,
// and the terms follow inside "-(".
void WriteTargetLine(TextFile& document, double target, bool signFlag) {
    document.WriteNumber(signFlag ? -target : target, 13, 9);
    document.WriteText(signFlag ? " = -(" : " =  ");
    document.EndLine();
}

// The first "$$" ends the current display and the second starts the next, so terms can continue.
// The blanks differ from those of the negative break and are part of the exact output.
void WritePositiveBreak(TextFile& document) {
    document.WriteText("  $$");
    document.EndLine();
    document.WriteText("$$");
    document.EndLine();
}

void WriteNegativeBreak(TextFile& document) {
    document.WriteText(" $$");
    document.EndLine();
    document.WriteText(" $$");
    document.EndLine();
}

void WriteEndLine(TextFile& document, double runningSum, bool signFlag) {
    document.WriteText(signFlag ? "\\ldots )= " : "\\ldots = ");
    document.WriteNumber(signFlag ? -runningSum : runningSum, 13, 9);
    document.WriteText("$$");
    document.EndLine();
}

void WriteClosingLines(TextFile& document) {
    document.EndLine();
    document.WriteText("\\end{document}");
    document.EndLine();
}

void WritePatternLine(TextFile& document, std::int32_t positiveTerms, std::int32_t negativeTerms) {
    document.WriteText("$p=");
    document.WriteInteger(positiveTerms);
    document.WriteText(",\\ q=");
    document.WriteInteger(negativeTerms);
    document.WriteText("$");
    document.EndLine();
}

// The limit is printed as passed, not computed here; for 2 and 1 the formula gives 1.5 ln 2, about
// 1.039720771.
void WriteLimitLine(TextFile& document, std::int32_t positiveTerms, std::int32_t negativeTerms, double limit) {
    document.WriteText("\\ln 2+{1 \\over 2}\\ln{");
    document.WriteInteger(positiveTerms);
    document.WriteText(" \\over ");
    document.WriteInteger(negativeTerms);
    document.WriteText("}=");
    document.WriteNumber(limit, 13, 9);
    document.WriteText(" =  ");
    document.EndLine();
}

void WritePatternEndLine(TextFile& document, double runningSum) {
    document.WriteText("\\ldots \\approx ");
    document.WriteNumber(runningSum, 13, 9);
    document.WriteText("$$");
    document.EndLine();
}

// There is no sign flag here: a greedy run with a negative target shows its magnitude and the
// unnegated sum.
void WriteSummaryLine(TextFile& summary, double target, double runningSum, std::int32_t termCount) {
    summary.WriteText("   input=");
    summary.WriteNumber(target, 12, 9);
    summary.WriteText("  suma=");
    summary.WriteNumber(runningSum, 12, 9);
    summary.WriteText("   liczba wyrazow:");
    summary.WriteInteger(termCount);
    summary.EndLine();
}

}  // namespace rs
