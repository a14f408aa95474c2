/*
 * Writes two lines into the open document and keeps no state; both levels are printed as given,
 * with no check of their order.
 */
#include "output/between_document.h"

namespace rs {

void WriteLevelsLine(TextFile& document, double alpha, double beta) {
    document.WriteText("$\\alpha=");
    document.WriteNumber(alpha, 13, 9);
    document.WriteText(",\\ \\beta=");
    document.WriteNumber(beta, 13, 9);
    document.WriteText("$");
    document.EndLine();
}

void WriteBandLine(TextFile& document) {
    document.WriteText("\\liminf S_n=\\alpha,\\ \\limsup S_n=\\beta:\\quad");
    document.EndLine();
}

}  // namespace rs
