#include "calc/term_table.h"

#include <cstdint>

#include "platform/extended.h"

namespace rs {

std::vector<double> BuildTermTable() {
    std::vector<double> table(kTableSize + 1);
    const Extended one = 1;
    for (std::int32_t i = 1; i <= kTableSize; ++i) {
        const double term = ToDouble(one / Extended(i));
        table[i] = (i % 2 == 0) ? -term : term;
    }
    return table;
}

}  // namespace rs
