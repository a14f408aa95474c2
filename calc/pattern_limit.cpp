#include "calc/pattern_limit.h"

#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "platform/arithmetic/extended.h"

namespace rs {
namespace {

// A non-negative binary fixed-point number: 32-bit digits, least significant
// first; the top digit is the integer part, the others the fraction. Every
// operation is on integers, so the bits are the same everywhere.
class Fixed {
public:
    explicit Fixed(std::size_t digits) : digits_(digits, 0) {}

    static Fixed Integer(std::size_t digits, std::uint32_t value) {
        Fixed number(digits);
        number.digits_.back() = value;
        return number;
    }

    bool IsZero() const {
        for (const std::uint32_t digit : digits_)
            if (digit != 0) return false;
        return true;
    }

    // Exact as long as the integer part stays below 2^32.
    void MultiplyBy(std::uint32_t factor) {
        std::uint64_t carry = 0;
        for (std::uint32_t& digit : digits_) {
            const std::uint64_t product = std::uint64_t{digit} * factor + carry;
            digit = static_cast<std::uint32_t>(product);
            carry = product >> 32;
        }
    }

    // Rounded down: short of the quotient by less than one unit of the last digit.
    void DivideBy(std::uint32_t divisor) {
        std::uint64_t remainder = 0;
        for (std::size_t at = digits_.size(); at-- > 0;) {
            const std::uint64_t dividend = (remainder << 32) | digits_[at];
            digits_[at] = static_cast<std::uint32_t>(dividend / divisor);
            remainder = dividend % divisor;
        }
    }

    void Add(const Fixed& other) {
        std::uint64_t carry = 0;
        for (std::size_t at = 0; at < digits_.size(); ++at) {
            const std::uint64_t sum = std::uint64_t{digits_[at]} + other.digits_[at] + carry;
            digits_[at] = static_cast<std::uint32_t>(sum);
            carry = sum >> 32;
        }
    }

    // The other must not be larger.
    void Subtract(const Fixed& other) {
        std::uint64_t borrow = 0;
        for (std::size_t at = 0; at < digits_.size(); ++at) {
            const std::uint64_t difference = std::uint64_t{digits_[at]} - other.digits_[at] - borrow;
            digits_[at] = static_cast<std::uint32_t>(difference);
            borrow = (difference >> 32) & 1;
        }
    }

    // The number plus (or minus) this many units of the last digit; a
    // difference below zero gives zero.
    Fixed PlusUnits(std::uint32_t units) const {
        Fixed result = *this;
        result.Add(Units(units));
        return result;
    }
    Fixed MinusUnits(std::uint32_t units) const {
        Fixed result = *this;
        if (result.IsLess(Units(units))) return Fixed(digits_.size());
        result.Subtract(Units(units));
        return result;
    }

    bool IsLess(const Fixed& other) const {
        for (std::size_t at = digits_.size(); at-- > 0;) {
            if (digits_[at] != other.digits_[at]) return digits_[at] < other.digits_[at];
        }
        return false;
    }

    // The nearest double, ties to even, for a number from 2^-1000 to 2^32:
    // its top 53 bits, rounded at the bits below them.
    double NearestDouble() const {
        if (IsZero()) return 0.0;
        const int fractionBits = 32 * static_cast<int>(digits_.size() - 1);
        const int length = BitLength();
        const int dropped = length - 53;
        std::uint64_t significand;
        if (dropped <= 0) {  // 53 bits or fewer: exact
            significand = TopBits(0, length) << -dropped;
        } else {
            significand = TopBits(dropped, 53);
            const int rest = CompareBelow(dropped);
            if (rest > 0 || (rest == 0 && (significand & 1) != 0)) ++significand;
        }
        int exponent = dropped - fractionBits + 52;  // of the leading bit
        if (significand == std::uint64_t{1} << 53) {
            significand >>= 1;
            ++exponent;
        }
        const std::uint64_t bits =
            (static_cast<std::uint64_t>(exponent + 1023) << 52) | (significand & ((std::uint64_t{1} << 52) - 1));
        double value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }

private:
    Fixed Units(std::uint32_t units) const {
        Fixed result(digits_.size());
        result.digits_.front() = units;
        return result;
    }

    bool Bit(int at) const { return ((digits_[static_cast<std::size_t>(at / 32)] >> (at % 32)) & 1) != 0; }

    int BitLength() const {
        for (std::size_t at = digits_.size(); at-- > 0;) {
            if (digits_[at] != 0) return 32 * static_cast<int>(at) + 32 - __builtin_clz(digits_[at]);
        }
        return 0;
    }

    // The `count` bits from bit `from` up.
    std::uint64_t TopBits(int from, int count) const {
        std::uint64_t bits = 0;
        for (int at = from + count - 1; at >= from; --at) bits = (bits << 1) | (Bit(at) ? 1 : 0);
        return bits;
    }

    // The bits below bit `below` against one half of its unit: -1, 0 or 1.
    int CompareBelow(int below) const {
        if (!Bit(below - 1)) return -1;
        for (int at = below - 2; at >= 0; --at)
            if (Bit(at)) return 1;
        return 0;
    }

    std::vector<std::uint32_t> digits_;
};

// A fixed-point value together with a bound of its error in units of its
// last digit: the exact value lies within value +- errorUnits.
struct Bounded {
    Fixed value;
    std::uint32_t errorUnits;
};

// atanh(d / s) = sum of z^(2k+1) / (2k+1) for z = d / s, with 0 < d < s,
// s below 2^31 and z at most 1/3. Each power comes from the last by a
// multiplication and a division by d and s, twice; each division is short
// by less than one unit, so a power is short by less than 1.5 units (its
// error shrinks by z^2 from one power to the next, and less than z + 1 new
// units come in), a term by less than 2.5, and the tail after the last
// power that is not zero (its exact value then below 1.5 units) by less
// than 2: 4 units a term and one more bound it all.
Bounded InverseHyperbolicTangent(std::size_t digits, std::uint32_t d, std::uint32_t s) {
    Fixed power = Fixed::Integer(digits, d);
    power.DivideBy(s);
    Fixed sum(digits);
    std::uint32_t terms = 0;
    for (std::uint32_t k = 0; !power.IsZero(); ++k) {
        Fixed term = power;
        term.DivideBy(2 * k + 1);
        sum.Add(term);
        ++terms;
        power.MultiplyBy(d);
        power.DivideBy(s);
        power.MultiplyBy(d);
        power.DivideBy(s);
    }
    return {sum, 4 * terms + 1};
}

// a / (b 2^e) between 1/sqrt(2) and sqrt(2), as d / s with
// d = |a - b 2^e| (shifted as needed) and s = a + b 2^e, and the sign of d.
struct Reduced {
    int exponent;
    std::uint32_t difference;
    std::uint32_t sum;
    bool negative;
};

int BitLength(std::uint32_t value) { return 32 - __builtin_clz(value); }

Reduced Reduce(std::uint32_t a, std::uint32_t b) {
    int exponent = BitLength(a) - BitLength(b);
    for (;;) {
        const std::uint64_t top = exponent >= 0 ? a : std::uint64_t{a} << -exponent;
        const std::uint64_t bottom = exponent >= 0 ? std::uint64_t{b} << exponent : b;
        // top / bottom at or above sqrt(2): one power of two more; below 1/sqrt(2): one less.
        if (top * top >= 2 * bottom * bottom) {
            ++exponent;
        } else if (2 * top * top < bottom * bottom) {
            --exponent;
        } else {
            const bool negative = top < bottom;
            return {exponent, static_cast<std::uint32_t>(negative ? bottom - top : top - bottom),
                    static_cast<std::uint32_t>(top + bottom), negative};
        }
    }
}

// The value as a double when the whole interval value +- error rounds to
// the same one; false when it does not (more digits are needed).
bool RoundsToOneDouble(const Fixed& value, std::uint32_t errorUnits, bool negative, double& result) {
    const Fixed low = value.MinusUnits(errorUnits);
    const Fixed high = value.PlusUnits(errorUnits);
    if (low.IsZero()) return false;  // the sign is not yet known
    const double lowDouble = low.NearestDouble();
    if (lowDouble != high.NearestDouble()) return false;
    result = negative ? -lowDouble : lowDouble;
    return true;
}

// 1/2 ln(a/b) = e ln(2)/2 + atanh(z) for the reduced ratio, where
// ln(2)/2 = atanh(1/3), with this many digits; false when they do not
// decide the rounding.
bool TryHalfLogarithm(const Reduced& reduced, std::size_t digits, double& result) {
    const std::uint32_t powers =
        static_cast<std::uint32_t>(reduced.exponent < 0 ? -reduced.exponent : reduced.exponent);
    Bounded twos = InverseHyperbolicTangent(digits, 1, 3);
    twos.value.MultiplyBy(powers);
    twos.errorUnits *= powers;
    const bool twosNegative = reduced.exponent < 0;
    Bounded rest = reduced.difference == 0 ? Bounded{Fixed(digits), 0}
                                           : InverseHyperbolicTangent(digits, reduced.difference, reduced.sum);
    const std::uint32_t errorUnits = twos.errorUnits + rest.errorUnits;
    Fixed magnitude = twos.value;
    bool negative = twosNegative;
    if (twosNegative == reduced.negative || rest.value.IsZero()) {
        magnitude.Add(rest.value);
    } else if (rest.value.IsLess(twos.value)) {
        magnitude.Subtract(rest.value);
    } else {
        magnitude = rest.value;
        magnitude.Subtract(twos.value);
        negative = reduced.negative;
    }
    return RoundsToOneDouble(magnitude, errorUnits, negative, result);
}

}  // namespace

double HalfLogarithmOfRatio(std::uint32_t a, std::uint32_t b) {
    if (a == 0 || b == 0 || a > kLargestRatioTerm || b > kLargestRatioTerm) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    if (a == b) return 0.0;
    const Reduced reduced = Reduce(a, b);
    // 128 fraction bits decide every ratio of the patterns' limits; a ratio
    // whose logarithm lies nearer to a rounding boundary takes twice the
    // digits, and again, until they decide it (they do: the logarithm is
    // never a boundary itself).
    double result = 0.0;
    for (std::size_t digits = 5;; digits = 2 * digits - 1) {
        if (TryHalfLogarithm(reduced, digits, result)) return result;
    }
}

double PatternLimit(Pattern pattern) {
    return HalfLogarithmOfRatio(4 * static_cast<std::uint32_t>(pattern.PositiveTerms()),
                                static_cast<std::uint32_t>(pattern.NegativeTerms()));
}

double PredictedDistance(Pattern pattern, std::int32_t positiveTermsUsed, std::int32_t negativeTermsUsed) {
    if (positiveTermsUsed < 1 || negativeTermsUsed < 1 || positiveTermsUsed > kMostTermsOfASide ||
        negativeTermsUsed > kMostTermsOfASide) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    const std::uint64_t p = static_cast<std::uint64_t>(positiveTermsUsed);
    const std::uint64_t m = static_cast<std::uint64_t>(negativeTermsUsed);
    const Extended logarithm(HalfLogarithmOfRatio(static_cast<std::uint32_t>(p * pattern.NegativeTerms()),
                                                  static_cast<std::uint32_t>(m * pattern.PositiveTerms())));
    const Extended p2(p * p);
    const Extended m2(m * m);
    const Extended one(std::int32_t{1});
    const Extended positiveSide =
        one / (Extended(std::int32_t{48}) * p2) - Extended(std::int32_t{7}) / (Extended(std::int32_t{1920}) * p2 * p2);
    const Extended negativeSide = -one / (Extended(std::int32_t{4}) * Extended(m)) +
                                  one / (Extended(std::int32_t{24}) * m2) -
                                  one / (Extended(std::int32_t{240}) * m2 * m2);
    return ToDouble(logarithm + negativeSide + positiveSide);
}

}  // namespace rs
