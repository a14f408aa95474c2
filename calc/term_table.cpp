#include "calc/term_table.h"

#include "platform/extended.h"

namespace rs {

std::vector<double> BuildTermTable() {
    std::vector<double> table(kTableSize + 1);
    for (int i = 1; i <= kTableSize; ++i) {
        const long double quotient = 1.0L / static_cast<long double>(i);
        const double term = static_cast<double>(quotient);
        table[i] = (i % 2 == 0) ? -term : term;
    }
    return table;
}

}  // namespace rs
