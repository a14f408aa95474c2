// The sum that a rearrangement by pattern tends to: p positive terms, then q
// negative terms, again and again, converge to ln 2 + 1/2 ln(p/q), and the
// size of the distance that the theory gives after a given number of terms.
#pragma once

#include <cstdint>
#include <optional>

namespace rs {

inline constexpr std::int32_t kShortestBlock = 1;
inline constexpr std::int32_t kLongestBlock = 1000;

// How many terms of each sign a block of the pattern takes, in turn: first
// the positive ones, then the negative ones, each from kShortestBlock to
// kLongestBlock. That is checked once, where a pattern is made: by Of for
// lengths known only when the program runs (ReadPattern's), and while
// compiling for lengths written in the code. So whatever takes a Pattern
// takes an allowed one and checks nothing.
class Pattern {
public:
    // The pattern of these block lengths; nothing unless both are allowed.
    static constexpr std::optional<Pattern> Of(std::int32_t positiveTerms, std::int32_t negativeTerms) {
        if (!IsAllowedBlock(positiveTerms) || !IsAllowedBlock(negativeTerms)) return std::nullopt;
        return Pattern(positiveTerms, negativeTerms, Checked{});
    }

    // A pattern written in the code, such as Pattern{2, 1}: made by Of while
    // compiling, so that lengths that are not allowed do not compile (value()
    // of nothing throws, which no constant expression may).
    consteval Pattern(std::int32_t positiveTerms, std::int32_t negativeTerms)
        : Pattern(Of(positiveTerms, negativeTerms).value()) {}

    constexpr std::int32_t PositiveTerms() const { return positiveTerms_; }
    constexpr std::int32_t NegativeTerms() const { return negativeTerms_; }

    friend constexpr bool operator==(Pattern, Pattern) = default;

private:
    struct Checked {};
    constexpr Pattern(std::int32_t positiveTerms, std::int32_t negativeTerms, Checked)
        : positiveTerms_(positiveTerms), negativeTerms_(negativeTerms) {}

    static constexpr bool IsAllowedBlock(std::int32_t terms) {
        return terms >= kShortestBlock && terms <= kLongestBlock;
    }

    std::int32_t positiveTerms_;
    std::int32_t negativeTerms_;
};

// The largest numerator and denominator HalfLogarithmOfRatio takes.
inline constexpr std::uint32_t kLargestRatioTerm = std::uint32_t{1} << 26;

// 1/2 ln(a / b) for a and b from 1 to kLargestRatioTerm, correctly rounded
// to double (to nearest; the value is never a tie, since the logarithm of a
// rational other than 1 is transcendental). Computed with integers alone, so
// the bits are the same on every system: +0 when a equals b; NaN for a or b
// outside that range.
double HalfLogarithmOfRatio(std::uint32_t a, std::uint32_t b);

// ln 2 + 1/2 ln(p/q), that is 1/2 ln(4p/q), correctly rounded to double;
// +0 for the patterns with 4p = q.
double PatternLimit(Pattern pattern);

// The most terms of one sign a run can use (an index passes 99990 after them).
inline constexpr std::int32_t kMostTermsOfASide = 49995;

// The running sum after P positive and M negative terms (from 1 to
// kMostTermsOfASide each; NaN otherwise) minus
// the limit of the pattern, as the asymptotic expansion of both partial sums
// gives it:
//   1/2 ln(P q / (M p)) - 1/(4M) + 1/(24 M^2) - 1/(240 M^4)
//                       + 1/(48 P^2) - 7/(1920 P^4),
// whose first omitted terms are about 2e-3/P^6 and 2e-3/M^6. After whole
// blocks (P = n p, M = n q) the logarithm is 0 and -1/(4M) leads. Evaluated
// in the extended type and rounded once to double.
double PredictedDistance(Pattern pattern, std::int32_t positiveTermsUsed, std::int32_t negativeTermsUsed);

}  // namespace rs
