#include "platform/arithmetic/powers_of_ten.h"

#include "platform/arithmetic/power_of_ten_table.h"

namespace rs {

Extended MultiplyByPowerOfTen(Extended value, int m) {
    value *= kPowersOfTenUnits[m % 32];
    if ((m / 32) % 16 != 0) value *= kPowersOfTenThirtyTwos[(m / 32) % 16];
    if (m / 512 != 0) value *= kPowersOfTenFiveTwelves[m / 512];
    return value;
}

Extended DivideByPowerOfTen(Extended value, int m) {
    value /= kPowersOfTenUnits[m % 32];
    if ((m / 32) % 16 != 0) value /= kPowersOfTenThirtyTwos[(m / 32) % 16];
    if (m / 512 != 0) value /= kPowersOfTenFiveTwelves[m / 512];
    return value;
}

}  // namespace rs
