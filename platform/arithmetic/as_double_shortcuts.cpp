// The two results rounded to double through the extended format that the
// term table and the walk take millions of times: mostly one double
// operation, the exact way only where a proof cannot vouch for it.
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "platform/arithmetic/extended.h"
#include "platform/arithmetic/preconditions.h"

namespace rs {
namespace {

// The quick ways take double operations as rounded once, to double; where
// they are evaluated in a wider format (the x87 unit) only the exact ways run.
constexpr bool kDoubleOperationsAreExact = FLT_EVAL_METHOD == 0;

// Divisors below this bound have double quotients 1.0 / n whose exact
// remainder fits the 128-bit integers.
constexpr std::uint32_t kSmallDivisorLimit = 1u << 17;

// Whether q = M * 2^E, the double quotient of 1 / n, lies closer to 1 / n
// than half its unit less half a unit of the extended format. Then 1 / n
// rounded to 64 bits stays strictly between the two halfway points around
// q, and rounding that to double gives q as well. A power of two (M = 2^52)
// has a finer unit below it and is left to the exact way.
bool RoundsToTheSameDouble(double q, std::uint32_t n) {
    std::uint64_t bits;
    std::memcpy(&bits, &q, sizeof bits);
    const std::uint64_t m = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    const int e = static_cast<int>((bits >> 52) & 0x7FF) - 1075;
    if (m == std::uint64_t{1} << 52 || e > -53 || e < -70) return false;
    // 1 / n - q = D * 2^e / n with the integer D = 2^-e - M * n. The quotient is rounded
    // correctly, so |D| <= n / 2 < 2^16, and D is exact modulo 2^32, where 2^-e (e <= -53)
    // is zero: D is -M * n taken modulo 2^32 as a signed number. The unit of q is 2^e and
    // the extended format's unit there is 2^(e - 11), so the test is |D| < n * (1/2 - 1/2^12).
    const std::uint32_t product = static_cast<std::uint32_t>(m) * n;  // M * n modulo 2^32
    const auto d = static_cast<std::int32_t>(0u - product);
    const std::uint64_t distance = static_cast<std::uint64_t>(d < 0 ? -static_cast<std::int64_t>(d) : d);
    return distance * 4096 < std::uint64_t{2047} * n;
}

// Whether a double sum lies closer to the exact sum (sum + error) than half
// its unit less half a unit of the extended format: then the exact sum
// rounded to 64 bits stays strictly between the two halfway points around
// the sum, and rounding that to double gives the sum as well. A power of two
// has a finer unit below it, and sums near the ends of the range are left
// to the exact way.
bool IsClearOfTheHalfwayPoints(double sum, double error) {
    std::uint64_t bits;
    std::memcpy(&bits, &sum, sizeof bits);
    const std::uint64_t exponentBits = bits & (std::uint64_t{0x7FF} << 52);
    const std::uint64_t field = exponentBits >> 52;
    if (field <= 100 || field == 0x7FF || (bits & ((std::uint64_t{1} << 52) - 1)) == 0) return false;
    // The sum's power of two, 2^(field - 1023), with its sign and fraction taken away.
    double power;
    std::memcpy(&power, &exponentBits, sizeof power);
    // Half the unit less half an extended unit: 2^(field - 1023) * 2^-53 * (1 - 2^-11),
    // exact, as the constant has eleven significant bits and the product stays normal.
    return std::fabs(error) < power * (0x1p-53 - 0x1p-64);
}

}  // namespace

double ReciprocalAsDouble(std::uint32_t n) {
    RIEMANN_EXPECTS(n >= 1);
    if (kDoubleOperationsAreExact && n < kSmallDivisorLimit) {
        const double q = 1.0 / static_cast<double>(n);
        if (RoundsToTheSameDouble(q, n)) return q;
    }
    return ToDouble(Reciprocal(n));
}

double SumAsDouble(double a, double b) {
    if (kDoubleOperationsAreExact) {
        const double sum = a + b;
        // The exact error of the rounded sum (Knuth's two-sum): a + b = sum + error.
        const double bPart = sum - a;
        const double error = (a - (sum - bPart)) + (b - bPart);
        if (IsClearOfTheHalfwayPoints(sum, error)) return sum;
    }
    return ToDouble(Extended(a) + Extended(b));
}

}  // namespace rs
