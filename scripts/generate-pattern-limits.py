#!/usr/bin/env python3
"""Generates tests/pattern_limits.inc, the limits of the rearrangements by pattern.

p positive terms, then q negative terms of the alternating harmonic series,
again and again, converge to

    L(p, q) = ln 2 + 1/2 ln(p/q) = 1/2 ln(4p/q).

The table holds L(p, q) correctly rounded to double (to nearest; L is never
a tie: the logarithm of a rational other than 1 is transcendental) for every
pair with p, q from 1 to 100, and for a table of hard pairs with p, q up to
1000: the pairs whose L lies nearest to a midpoint between two doubles (found
by a search over all 10^6 pairs), the pairs whose p/q lies nearest to a
power of e, and pairs with p = q and neighbours of them.

L is computed with the decimal module, whose ln is correctly rounded, at a
chosen precision, and carried as an interval that certainly holds the exact
value; a value counts only when both ends of the interval round to the same
double. No value is left open: the script stops if one is.

Usage: generate-pattern-limits.py [--precision DIGITS] [--search] [--check FILE | OUTPUT]
  --search      search all pairs up to 1000 for the hard ones (about a
                minute) instead of taking the hard pairs of the table
                written last; the search's answers are printed.
  --check FILE  regenerate and compare with FILE; exit status 1 when they differ.
"""

import argparse
import decimal
import math
import re
import struct
import sys
from fractions import Fraction

SIDE = 100          # every pair up to this
LONGEST = 1000      # the longest block a pattern may have
HARDEST = 24        # hard pairs kept from the search


def Bits(value):
    return struct.unpack("<Q", struct.pack("<d", value))[0]


class Limits:
    def __init__(self, precision):
        self.context = decimal.Context(prec=precision, rounding=decimal.ROUND_HALF_EVEN)
        # ln is correctly rounded; the halving is exact in binary but not in
        # decimal, so allow three units of the last digit, relative.
        self.slack = Fraction(3, 10 ** (precision - 1))

    def Exact(self, p, q):
        """An approximation of L(p, q) and a bound of its error."""
        if 4 * p == q:
            return Fraction(0), Fraction(0)
        ln = Fraction(self.context.ln(decimal.Decimal(4 * p) / decimal.Decimal(q)))
        value = ln / 2
        return value, abs(value) * self.slack

    def Double(self, p, q):
        value, error = self.Exact(p, q)
        low, high = float(value - error), float(value + error)  # float(Fraction) rounds correctly
        if low != high:
            sys.exit("undecided: L(%d, %d) is %r or %r; raise the precision" % (p, q, low, high))
        return low

    def Hardness(self, p, q):
        """How far L(p, q) lies from the nearest midpoint of two doubles, in
        units in the last place of the double (0.5 at most)."""
        value, _ = self.Exact(p, q)
        if value == 0:
            return Fraction(1, 2)
        nearest = float(value)
        unit = Fraction(math.ulp(nearest))
        return Fraction(1, 2) - abs(value - Fraction(nearest)) / unit


def Search(limits):
    """The hardest pairs up to LONGEST: nearest to a midpoint, one pair per
    ratio (the smallest)."""
    fast = Limits(40)
    scored = []
    for p in range(1, LONGEST + 1):
        for q in range(1, LONGEST + 1):
            if math.gcd(p, q) != 1:
                continue  # the same ratio as a smaller pair
            scored.append((fast.Hardness(p, q), p, q))
    scored.sort()
    return [(p, q, "%.3g units from a midpoint" % float(h)) for h, p, q in scored[:HARDEST]]


def NearPowersOfE():
    """For each power e^k in reach, the pair up to LONGEST whose p/q lies
    nearest to it."""
    pairs = []
    for k in range(-6, 7):
        target = math.exp(k)
        best = None
        for q in range(1, LONGEST + 1):
            p = round(target * q)
            if 1 <= p <= LONGEST:
                distance = abs(math.log(p / q) - k)
                if best is None or distance < best[0]:
                    best = (distance, p, q)
        pairs.append((best[1], best[2], "p/q near e^%d" % k))
    return pairs


def EqualAndNeighbours():
    return [
        (1000, 1000, "p = q, the longest blocks"),
        (999, 999, "p = q"),
        (997, 997, "p = q"),
        (1000, 999, "p/q just above 1"),
        (999, 1000, "p/q just below 1"),
        (250, 1000, "4p = q: the limit 0"),
        (250, 999, "4p/q just above 1: a limit near 0"),
        (249, 1000, "4p/q just below 1: a limit near 0"),
        (1, 1000, "the smallest limit"),
        (1000, 1, "the largest limit"),
    ]


def HardPairsOfTable(path):
    """The hard pairs of a table written before, with their reasons."""
    pattern = re.compile(r"^\s*\{(\d+), (\d+), 0x[0-9A-F]+, \"([^\"]*)\"\},")
    pairs = []
    with open(path) as table:
        for line in table:
            match = pattern.match(line)
            if match:
                pairs.append((int(match.group(1)), int(match.group(2)), match.group(3)))
    return pairs


def Render(limits, hard):
    lines = [
        "// Generated by scripts/generate-pattern-limits.py; do not edit.",
        "// ln 2 + 1/2 ln(p/q) correctly rounded to double, as bits.",
        "",
        "// Entry [p - 1][q - 1] for p, q from 1 to %d." % SIDE,
        "constexpr std::uint64_t kLimitBitsUpTo%d[%d][%d] = {" % (SIDE, SIDE, SIDE),
    ]
    for p in range(1, SIDE + 1):
        row = ["0x%016X" % Bits(limits.Double(p, q)) for q in range(1, SIDE + 1)]
        lines.append("    {  // p = %d" % p)
        for start in range(0, SIDE, 5):
            lines.append("        " + ", ".join(row[start:start + 5]) + ",")
        lines.append("    },")
    lines.append("};")
    lines.append("")
    lines.append("// Hard pairs up to %d: p, q, the limit's bits, why the pair is hard." % LONGEST)
    lines.append("constexpr HardPair kHardPairs[] = {")
    for p, q, why in hard:
        lines.append("    {%d, %d, 0x%016X, \"%s\"}," % (p, q, Bits(limits.Double(p, q)), why))
    lines.append("};")
    return "\n".join(lines) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--precision", type=int, default=60, help="decimal digits of the logarithms")
    parser.add_argument("--search", action="store_true", help="search all pairs for the hard ones")
    parser.add_argument("--check", metavar="FILE")
    parser.add_argument("output", nargs="?", default="tests/pattern_limits.inc")
    arguments = parser.parse_args()
    limits = Limits(arguments.precision)
    table = arguments.check or arguments.output
    if arguments.search:
        searched = Search(limits)
        for p, q, why in searched:
            print("%d:%d %s" % (p, q, why))
        hard = searched + NearPowersOfE() + EqualAndNeighbours()
    else:
        hard = HardPairsOfTable(table)
        if not hard:
            sys.exit("%s holds no hard pairs: run with --search" % table)
    text = Render(limits, hard)
    if arguments.check:
        with open(arguments.check) as existing:
            if existing.read() != text:
                print("%s differs from the regenerated table" % arguments.check, file=sys.stderr)
                return 1
        print("%s: %d limits regenerated with %d digits, the same bits" %
              (arguments.check, SIDE * SIDE + len(hard), arguments.precision))
        return 0
    with open(arguments.output, "w") as output:
        output.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
