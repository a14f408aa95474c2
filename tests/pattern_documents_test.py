#!/usr/bin/env python3
"""The documents of runs by pattern, byte for byte against a model of them.

The model is written from the rules of the documents and of the arithmetic
alone, with exact rational numbers, and shares no code with the program:

- term i is 1/i rounded to a 64-bit significand, then to 53 bits (to
  nearest, ties to even, both times), negative for even i;
- each addition is the exact sum rounded to 64 bits, then to 53;
- the terms come in blocks, p positive (1, 3, 5, ...), then q negative
  (2, 4, 6, ...), until an index passes 99990 right after its step;
- a number field of width w with 9 decimals of a value below 10 is its
  digits of value * 10^17 (rounded to 64 bits, then to an integer) rounded
  half up to 9 decimals, with a minus in front of a negative value and
  blanks in front up to w;
- the limit is 1/2 ln(4p/q) correctly rounded to double, from the decimal
  module's correctly rounded ln.

Each pattern is run by the program under every test locale (and the C
locale) in a fresh folder; both files must be the model's, and the program
must print nothing and exit with 0.

Usage: pattern_documents_test.py REARRANGE
       pattern_documents_test.py --sums
  PROGRAM_LAUNCHER (environment): what REARRANGE is started through, if anything.
  --sums  prints, for each pattern, a digest of the bits of every running
          sum in walk order (FNV-1a over the 64-bit words, as
          tests/support/bit_digest.h), for the table of pattern_run_test.cpp:
          the documents show the sums to 9 decimals only.
"""

import decimal
import os
import struct
import subprocess
import sys
import tempfile
from fractions import Fraction

PATTERNS = [(1, 1), (2, 1), (1, 2), (1, 4), (4, 1), (3, 7), (1000, 1), (1, 1000), (999, 1000)]
LOCALES = ["C", "de_DE.UTF-8", "pl_PL.UTF-8", "en_US.UTF-8", "ps_AF.UTF-8"]
INDEX_LIMIT = 99990


def Rounded(x, bits):
    """x (a Fraction, not zero) rounded to `bits` significant bits, ties to even."""
    negative = x < 0
    a = -x if negative else x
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


def TwiceRounded(x):
    return Rounded(Rounded(x, 64), 53) if x != 0 else Fraction(0)


# The walk's sums in integers: every double of the walk is a whole multiple
# of 2^-SCALE, so a sum is exact as an integer and rounds by its bits.
SCALE = 256


def IntegerRounded(n, bits):
    """n rounded to `bits` significant bits, ties to even."""
    a = -n if n < 0 else n
    shift = a.bit_length() - bits
    if shift <= 0:
        return n
    whole, rest = a >> shift, a & ((1 << shift) - 1)
    half = 1 << (shift - 1)
    if rest > half or (rest == half and whole & 1):
        whole += 1
    a = whole << shift
    return -a if n < 0 else a


def Term(i):
    """Term i, times 2^SCALE."""
    magnitude = TwiceRounded(Fraction(1, i)) * (1 << SCALE)
    assert magnitude.denominator == 1
    return -magnitude.numerator if i % 2 == 0 else magnitude.numerator


def Field(value, width):
    """The number field of a value below 10 with 9 decimals."""
    negative = value < 0
    a = -value if negative else value
    scaled = Rounded(a * 10 ** 17, 64) if a != 0 else Fraction(0)
    r = round(scaled)  # Fraction rounds half to even
    digits = "%019d" % r
    first, kept, dropped = digits[0], digits[1:11], digits[11]
    number = int(first + kept)
    if dropped >= "5":
        number += 1
    text = "%d.%09d" % (number // 10 ** 9, number % 10 ** 9)
    if negative:
        text = "-" + text
    return text.rjust(width)


def Limit(p, q):
    if 4 * p == q:
        return Fraction(0)
    context = decimal.Context(prec=60)
    value = Fraction(context.ln(decimal.Decimal(4 * p) / decimal.Decimal(q))) / 2
    error = abs(value) / 10 ** 57
    low, high = float(value - error), float(value + error)
    assert low == high, "the limit of %d:%d is undecided" % (p, q)
    return Fraction(low)


PREAMBLE = (
    "\\documentstyle[12pt]{article}\r\n\\textwidth=15truecm\r\n\\textheight=26truecm\r\n"
    "\\voffset=-3.5cm\r\n\\hoffset=-2cm\r\n\\begin{document}\r\n"
    "\\centerline{\\Large\\bf Riemann series theorem}\r\n\\bigskip\r\n\\bigskip\r\n   \r\n")


class Digest:
    def __init__(self):
        self.value = 0xCBF29CE484222325

    def Add(self, number):
        word = struct.unpack("<Q", struct.pack("<d", float(number)))[0]
        for byte in range(8):
            self.value ^= (word >> (8 * byte)) & 0xFF
            self.value = (self.value * 0x100000001B3) % (1 << 64)


def Documents(p, q, terms, digest=None):
    """The document and the summary of the run by pattern p:q, as bytes."""
    limit = Limit(p, q)
    parts = [PREAMBLE, "$p=%d,\\ q=%d$\r\n" % (p, q), "\r\n", "$$\r\n",
             "\\ln 2+{1 \\over 2}\\ln{%d \\over %d}=%s =  \r\n" % (p, q, Field(limit, 13))]
    total = 0
    positive, negative, written = 1, 2, 0

    def Take(index, sign):
        nonlocal total, written
        total = IntegerRounded(IntegerRounded(total + terms[index], 64), 53)
        if digest is not None:
            digest.Add(Fraction(total, 1 << SCALE))
        parts.append("{1 \\over %d}+" % index if sign > 0 else "\\left(- {1 \\over %d}\\right)+" % index)
        written += 1
        if (written + 1) % 10 == 0:
            parts.append("  $$\r\n$$\r\n" if sign > 0 else " $$\r\n $$\r\n")

    running = True
    while running:
        for _ in range(p):
            Take(positive, +1)
            positive += 2
            if positive > INDEX_LIMIT:
                running = False
                break
        if not running:
            break
        for _ in range(q):
            Take(negative, -1)
            negative += 2
            if negative > INDEX_LIMIT:
                running = False
                break
    final = Fraction(total, 1 << SCALE)
    parts.append("\\ldots \\approx %s$$\r\n\r\n\\end{document}\r\n" % Field(final, 13))
    summary = "   input=%s  suma=%s   liczba wyrazow:%d\r\n" % (
        Field(limit, 12), Field(final, 12), (positive + negative) // 2)
    return "".join(parts).encode("ascii"), summary.encode("ascii")


def FirstDifference(a, b):
    for at, (x, y) in enumerate(zip(a, b)):
        if x != y:
            return "at byte %d: %r against %r" % (at, a[max(0, at - 40):at + 40], b[max(0, at - 40):at + 40])
    return "sizes %d and %d" % (len(a), len(b))


def PrintSums():
    terms = [None] + [Term(i) for i in range(1, INDEX_LIMIT + 1)]
    for p, q in PATTERNS:
        digest = Digest()
        Documents(p, q, terms, digest)
        print("{{%d, %d}, 0x%016X}," % (p, q, digest.value))


def main():
    if len(sys.argv) == 2 and sys.argv[1] == "--sums":
        PrintSums()
        return 0
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    program = os.path.abspath(sys.argv[1])
    launcher = [os.environ["PROGRAM_LAUNCHER"]] if os.environ.get("PROGRAM_LAUNCHER") else []
    for locale in LOCALES[1:]:
        answer = subprocess.run(["locale", "decimal_point"], env=dict(os.environ, LC_ALL=locale),
                                capture_output=True, text=True)
        if answer.stderr:
            sys.exit("the test locale %s does not load (LOCPATH=%s): %s" %
                     (locale, os.environ.get("LOCPATH", ""), answer.stderr.strip()))
    terms = [None] + [Term(i) for i in range(1, INDEX_LIMIT + 1)]
    failures = 0
    for p, q in PATTERNS:
        document, summary = Documents(p, q, terms)
        for locale in LOCALES:
            with tempfile.TemporaryDirectory() as folder:
                ran = subprocess.run(launcher + [program, "--pattern", "%d:%d" % (p, q)], cwd=folder,
                                     env=dict(os.environ, LC_ALL=locale), capture_output=True)
                files = {}
                for name in ("sum_rearranged.tex", "suma_r.txt"):
                    path = os.path.join(folder, name)
                    files[name] = open(path, "rb").read() if os.path.exists(path) else None
            problems = []
            if ran.returncode != 0 or ran.stdout or ran.stderr:
                problems.append("exit %d, printed %r %r" % (ran.returncode, ran.stdout[:200], ran.stderr[:200]))
            for name, expected in (("sum_rearranged.tex", document), ("suma_r.txt", summary)):
                if files[name] is None:
                    problems.append("no %s" % name)
                elif files[name] != expected:
                    problems.append("%s differs %s" % (name, FirstDifference(files[name], expected)))
            label = "%d:%d under %s" % (p, q, locale)
            if problems:
                failures += 1
                print("DIFFERENT: %s: %s" % (label, "; ".join(problems)))
            else:
                print("same bytes: %s (a document of %d bytes; %s)" % (label, len(document), summary.decode().strip()))
    print("Runs by pattern compared with the model: %d, differing: %d" % (len(PATTERNS) * len(LOCALES), failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
