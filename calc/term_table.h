// The terms of the alternating harmonic series that a run rearranges.
#pragma once

#include <vector>

namespace rs {

inline constexpr int kTableSize = 100000;

// Entries 1 to 100000 (entry 0 is unused): 1/i for odd i, -1/i for even i.
// Each quotient is formed in the extended format, rounded to nearest, then
// rounded to double; the sign is applied after the rounding. The two
// roundings put 41 entries one unit away from the double nearest to 1/i.
std::vector<double> BuildTermTable();

}  // namespace rs
