#!/usr/bin/env python3
"""Generates calc/decimal_count_steps.inc, the step doubles of the decimal count.

The decimal count of a tolerance t > 0 is |n(t)|, where

    n(t) = RoundToIntegerTiesToEven(Double(Extended(log2(t) * L)))

with L = log10(2) rounded to the extended format (64-bit significand), the
product of the exact log2(t) and L rounded once to the extended format, and
Double() and Extended() rounding to nearest with ties to even. This is what
the x87 pair fldlg2/fyl2x computes, held as a double.

Every rounding in that chain is monotone, so n(t) is a non-decreasing step
function of t. Over the positive doubles it takes every value from -323 (the
smallest denormal) to 308 (the largest double) and so has 631 steps, one next
to each 10^(k + 1/2). Step j (j = 0 .. 630) is the smallest double t with
n(t) >= -322 + j; so n(t) = -323 + (the number of steps <= t).

log2(t) is irrational for every t that is not a power of two, so it is
computed with the decimal module (whose ln is correctly rounded) at a chosen
precision and carried as an interval that certainly holds the exact value;
both ends of the interval are pushed through the exact rational roundings,
and a decision counts only when both ends give the same n. A power of two has
an exact logarithm and is evaluated exactly. No decision is left open: the
script stops if one is.

Usage: generate-decimal-count-steps.py [--precision DIGITS] [--check FILE | OUTPUT]
  --check FILE  regenerate and compare with FILE; exit status 1 when they differ.
"""

import argparse
import decimal
import struct
import sys
from fractions import Fraction

SMALLEST_N = -323
LARGEST_N = 308
SMALLEST_DENORMAL_BITS = 1
LARGEST_DOUBLE_BITS = 0x7FEFFFFFFFFFFFFF


def RoundToSignificand(x, bits):
    """x rounded to the nearest value with a significand of `bits` bits, ties
    to even (no exponent limits: the values here are far from them)."""
    if x == 0:
        return Fraction(0)
    negative = x < 0
    a = -x if negative else x
    # 2^e <= a < 2^(e + 1)
    e = a.numerator.bit_length() - a.denominator.bit_length()
    if a < Fraction(2) ** e:
        e -= 1
    unit = Fraction(2) ** (e - bits + 1)
    scaled = a / unit
    whole = scaled.numerator // scaled.denominator
    rest = scaled - whole
    if rest > Fraction(1, 2) or (rest == Fraction(1, 2) and whole % 2 == 1):
        whole += 1
    result = whole * unit
    return -result if negative else result


def RoundedLogarithm(x):
    """n for the exact product x = log2(t) * L."""
    extended = RoundToSignificand(x, 64)
    held = RoundToSignificand(extended, 53)
    return round(held)  # Fraction.__round__ rounds half to even


def DoubleFromBits(bits):
    return struct.unpack("<d", struct.pack("<Q", bits))[0]


class Model:
    def __init__(self, precision):
        self.context = decimal.Context(prec=precision, rounding=decimal.ROUND_HALF_EVEN)
        self.slack = Fraction(1, 10 ** (precision - 3))  # relative, covers three roundings
        self.L = self.ExtendedLog10Of2(precision)
        self.ln2 = decimal.Decimal(2).ln(self.context)

    def ExtendedLog10Of2(self, precision):
        approximation = Fraction(decimal.Decimal(2).log10(self.context))
        error = approximation * self.slack
        low = RoundToSignificand(approximation - error, 64)
        high = RoundToSignificand(approximation + error, 64)
        if low != high:
            sys.exit("log10(2) is too close to a rounding boundary at this precision")
        return low

    def N(self, t):
        """n(t) for a positive double t, decided for certain."""
        mantissa, exponent = Fraction(t).numerator, Fraction(t).denominator
        if mantissa & (mantissa - 1) == 0 and exponent & (exponent - 1) == 0:
            log2 = Fraction(mantissa.bit_length() - exponent.bit_length())  # exact
            return RoundedLogarithm(log2 * self.L)
        quotient = Fraction(self.context.divide(decimal.Decimal(t).ln(self.context), self.ln2))
        error = abs(quotient) * self.slack
        low = RoundedLogarithm((quotient - error) * self.L)
        high = RoundedLogarithm((quotient + error) * self.L)
        if low != high:
            sys.exit("undecided: n(%r) is %d or %d; raise the precision" % (t, low, high))
        return low


def FindSteps(model):
    """The smallest double with n >= value, for every value above the least."""
    steps = []
    for value in range(SMALLEST_N + 1, LARGEST_N + 1):
        # Doubles compare like their bit patterns; bisect on those, between
        # one with a smaller n and one with n >= value.
        guess = float(decimal.Decimal(10) ** (decimal.Decimal(value) - decimal.Decimal("0.5")))
        center = struct.unpack("<Q", struct.pack("<d", guess))[0]
        below = max(SMALLEST_DENORMAL_BITS, center - (1 << 20))
        above = min(LARGEST_DOUBLE_BITS, center + (1 << 20))
        if not (model.N(DoubleFromBits(below)) < value <= model.N(DoubleFromBits(above))):
            sys.exit("no step to %d near %r" % (value, guess))
        while above - below > 1:
            middle = (below + above) // 2
            if model.N(DoubleFromBits(middle)) >= value:
                above = middle
            else:
                below = middle
        steps.append(DoubleFromBits(above))
    return steps


def CheckRange(model, steps):
    if model.N(DoubleFromBits(SMALLEST_DENORMAL_BITS)) != SMALLEST_N:
        sys.exit("the smallest denormal does not give n = %d" % SMALLEST_N)
    if model.N(DoubleFromBits(LARGEST_DOUBLE_BITS)) != LARGEST_N:
        sys.exit("the largest double does not give n = %d" % LARGEST_N)
    if any(a >= b for a, b in zip(steps, steps[1:])):
        sys.exit("the steps are not increasing")


def Render(steps, L):
    lines = [
        "// Generated by scripts/generate-decimal-count-steps.py; do not edit.",
        "//",
        "// The step doubles of the decimal count: entry j is the smallest double t",
        "// whose rounded logarithm n(t) = RoundTiesToEven(Double(Extended(log2(t) * L)))",
        "// is at least %d + j, with L = log10(2) rounded to the extended format" % (SMALLEST_N + 1),
        "// (%s). %d entries, increasing." % (L.hex(), len(steps)),
    ]
    for j, step in enumerate(steps):
        lines.append("%s,  // n = %d from here on" % (step.hex(), SMALLEST_N + 1 + j))
    return "\n".join(lines) + "\n"


class ExactHex(Fraction):
    """A Fraction that prints as a hexadecimal floating literal."""

    def hex(self):
        mantissa, scale = self.numerator, self.denominator
        return "0x%Xp-%d" % (mantissa, scale.bit_length() - 1)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--precision", type=int, default=60, help="decimal digits of the logarithms")
    parser.add_argument("--check", metavar="FILE", help="compare with FILE instead of writing")
    parser.add_argument("output", nargs="?", help="file to write (default: standard output)")
    arguments = parser.parse_args()

    model = Model(arguments.precision)
    steps = FindSteps(model)
    CheckRange(model, steps)
    text = Render(steps, ExactHex(model.L))

    if arguments.check:
        with open(arguments.check, encoding="ascii") as checked_in:
            if checked_in.read() != text:
                print("%s differs from the steps computed now" % arguments.check)
                return 1
        print("%s holds the %d steps computed with %d digits" % (arguments.check, len(steps), arguments.precision))
        return 0
    if arguments.output:
        with open(arguments.output, "w", encoding="ascii", newline="\n") as output:
            output.write(text)
    else:
        sys.stdout.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
