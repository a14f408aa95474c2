#include "calc/term_table.h"

#include <cstdint>

#include "platform/arithmetic/extended.h"

namespace rs {

std::vector<double> BuildTermTable() {
    // Reserved, not sized: the entries are written once, not zeroed first.
    std::vector<double> table;
    table.reserve(kTableSize + 1);
    table.push_back(0.0);  // entry 0, unused
    for (std::uint32_t i = 1; i <= kTableSize; ++i) {
        const double term = ReciprocalAsDouble(i);
        table.push_back((i % 2 == 0) ? -term : term);
    }
    return table;
}

}  // namespace rs
