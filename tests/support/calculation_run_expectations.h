// What a whole calculation run writes for the default inputs (target
// 1.618033989, tolerance 0.001) and the pieces its documents are made of; a
// fixture that runs in a scratch directory and reads both documents back.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "calc/calculation_run.h"
#include "platform/failures.h"
#include "scratch_directory.h"

namespace rs::test {

inline const std::string kPreamble =
    "\\documentstyle[12pt]{article}\r\n"
    "\\textwidth=15truecm\r\n"
    "\\textheight=26truecm\r\n"
    "\\voffset=-3.5cm\r\n"
    "\\hoffset=-2cm\r\n"
    "\\begin{document}\r\n"
    "\\centerline{\\Large\\bf Riemann series theorem}\r\n"
    "\\bigskip\r\n"
    "\\bigskip\r\n"
    "   \r\n";

inline std::string Positive(int index) { return "{1 \\over " + std::to_string(index) + "}+"; }
inline std::string Negative(int index) { return "\\left(- {1 \\over " + std::to_string(index) + "}\\right)+"; }
inline const std::string kPositiveBreak = "  $$\r\n$$\r\n";
inline const std::string kClosing = "\r\n\\end{document}\r\n";

inline std::string DefaultTerms() {
    return Positive(1) + Positive(3) + Positive(5) + Positive(7) + Negative(2) + Positive(9) + Positive(11) +
           Positive(13) + Positive(15) + kPositiveBreak + Positive(17) + Positive(19) + Negative(4) + Positive(21) +
           Positive(23) + Positive(25) + Positive(27) + Positive(29) + Positive(31);
}

inline std::string DefaultDocument() {
    return kPreamble + "$\\epsilon=$        0.001\r\n\r\n$$\r\n  1.618033989 =  \r\n" + DefaultTerms() +
           "\\ldots =   1.618130699$$\r\n" + kClosing;
}

inline const std::string kDefaultSummary = "   input= 1.618033989  suma= 1.618130699   liczba wyrazow:19\r\n";

class CalculationRun : public ScratchDirectory {
protected:
    std::string Document() const { return ReadFile(kDocumentName); }
    std::string Summary() const { return ReadFile(kSummaryName); }
};

// A default run must fail with this input/output failure.
inline void ExpectDefaultRunToFailWith(int code, const char* message) {
    try {
        RunCalculation(1.618033989, 0.001);
        ADD_FAILURE() << "no failure";
    } catch (const EInOutError& failure) {
        EXPECT_EQ(failure.ErrorCode(), code);
        EXPECT_EQ(failure.Message(), message);
    }
}

}  // namespace rs::test
