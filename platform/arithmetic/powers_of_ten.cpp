/*
 * Splits m into table indices and applies the factors one after another, smallest power first;
 * since each step rounds, reordering or merging them can change the last bits.
 */
#include "platform/arithmetic/powers_of_ten.h"

#include "platform/arithmetic/power_of_ten_table.h"
#include "platform/arithmetic/preconditions.h"

namespace rs {

// The three tables reach 10^5119; a negative m would index before them.
Extended MultiplyByPowerOfTen(Extended value, int m) {
    RIEMANN_EXPECTS(m >= 0 && m < 5120);
    value *= kPowersOfTenUnits[m % 32];
    // For m = 1000 the factors are 10^8, 10^480 and 10^512.
    if ((m / 32) % 16 != 0) value *= kPowersOfTenThirtyTwos[(m / 32) % 16];
    if (m / 512 != 0) value *= kPowersOfTenFiveTwelves[m / 512];
    return value;
}

Extended DivideByPowerOfTen(Extended value, int m) {
    RIEMANN_EXPECTS(m >= 0 && m < 5120);
    value /= kPowersOfTenUnits[m % 32];
    if ((m / 32) % 16 != 0) value /= kPowersOfTenThirtyTwos[(m / 32) % 16];
    if (m / 512 != 0) value /= kPowersOfTenFiveTwelves[m / 512];
    return value;
}

}  // namespace rs
