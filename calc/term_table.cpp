#include "calc/term_table.h"

#include <cstdint>

#include "platform/arithmetic/extended.h"

namespace rs {

static_assert(kTableSize % 2 == 0, "the table is built in pairs of an odd and an even entry");

std::vector<double> BuildTermTable() {
    // Reserved, not sized: the entries are written once, not zeroed first.
    std::vector<double> table;
    table.reserve(kTableSize + 1);
    table.push_back(0.0);  // entry 0, unused
    // In pairs, odd then even (the table's size is even): no test of the sign per entry.
    for (std::uint32_t i = 1; i < kTableSize; i += 2) {
        table.push_back(ReciprocalAsDouble(i));
        table.push_back(-ReciprocalAsDouble(i + 1));
    }
    return table;
}

}  // namespace rs
