#!/usr/bin/env python3
"""The documents of runs between two values, byte for byte against a model.

The model takes the arithmetic, the term table, the number field and the
preamble from the model of the runs by pattern (pattern_documents_test.py,
beside this file), which shares no code with the program, and adds the walk
between two levels and its document:

- a typed text of at most 19 digits and at most 27 decimals is its digits as
  a whole number divided by 10^decimals, rounded to a 64-bit significand and
  then to 53 bits, with its sign applied after the rounding;
- positive terms (1, 3, 5, ...) while the sum is not above beta, then
  negative terms (2, 4, 6, ...) while it is not below alpha, and again,
  until an index passes 99990 right after its step (that test first, so a
  crossing by a side's last usable term is no turn);
- the document is the greedy document with the line
  "$\\alpha=" alpha (13, 9) ",\\ \\beta=" beta (13, 9) "$" in place of the
  tolerance line, "\\liminf S_n=\\alpha,\\ \\limsup S_n=\\beta:\\quad" in place
  of the target line, and the plain end line; the summary is the greedy
  summary with alpha as its input.

Each pair is run by the program under every test locale (and the C locale),
typed with that locale's separator, in a fresh folder; both files must be
the model's, and the program must print nothing and exit with 0.

Usage: between_documents_test.py REARRANGE
       between_documents_test.py --results
  PROGRAM_LAUNCHER (environment): what REARRANGE is started through, if anything.
  --results  prints, for each pair, the rows of between_run_test.cpp: the
             terms of each side, the turns, the lowest and the highest sum
             over the last tenth of the terms, the bound (the last term's
             magnitude), the level never reached, and digests of the bits of
             every running sum and of the turns (index and sum).
"""

import os
import struct
import subprocess
import sys
import tempfile
from fractions import Fraction

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pattern_documents_test import (  # noqa: E402  (the shared model)
    INDEX_LIMIT, LOCALES, PREAMBLE, SCALE, Digest, Field, FirstDifference, IntegerRounded, Term, TwiceRounded)

# The pairs as typed with a point: either side of zero, both above zero, both
# below, equal levels, a band narrower than the last term, levels out of reach.
PAIRS = [
    ("-1", "1"), ("0", "1"), ("-0.5", "0.5"), ("0.5", "1.5"), ("1", "3"), ("2", "2.5"), ("-3", "-2"),
    ("0", "0"), ("0.6931471805599453", "0.6931471805599453"), ("1.618033989", "1.618033989"),
    ("0.5", "0.500001"), ("-0.25", "-0.2499995"), ("0", "7"), ("-7", "0"), ("-8", "8"), ("6.5", "6.5"),
]
# A locale's separator: those of the test locales (ps_AF's has two bytes, so
# the program reads with the point there).
SEPARATORS = {"C": ".", "de_DE.UTF-8": ",", "pl_PL.UTF-8": ",", "en_US.UTF-8": ".", "ps_AF.UTF-8": "."}


def Typed(text):
    """A text of digits with an optional sign and point, read as the program reads it."""
    negative = text.startswith("-")
    digits = text.lstrip("+-")
    whole, _, fraction = digits.partition(".")
    assert len(whole + fraction) <= 19 and len(fraction) <= 27, text
    value = TwiceRounded(Fraction(int(whole + fraction), 10 ** len(fraction)))
    return -value if negative else value


def Walk(alpha, beta, terms):
    """The walk between alpha and beta (Fractions): its sums (times 2^SCALE),
    indices, turns and final indices."""
    a, b = alpha * (1 << SCALE), beta * (1 << SCALE)
    assert a.denominator == 1 and b.denominator == 1
    total = 0
    positive, negative = 1, 2
    sums, indices, turns = [], [], []

    def Take(index):
        nonlocal total
        total = IntegerRounded(IntegerRounded(total + terms[index], 64), 53)
        sums.append(total)
        indices.append(index)

    while True:
        while True:
            Take(positive)
            positive += 2
            if positive > INDEX_LIMIT:
                return sums, indices, turns, positive, negative, "positive"
            if total > b:
                turns.append((positive - 2, total))
                break
        while True:
            Take(negative)
            negative += 2
            if negative > INDEX_LIMIT:
                return sums, indices, turns, positive, negative, "negative"
            if total < a:
                turns.append((negative - 2, total))
                break


def Documents(alphaText, betaText, terms):
    alpha, beta = Typed(alphaText), Typed(betaText)
    sums, indices, turns, positive, negative, side = Walk(alpha, beta, terms)
    parts = [PREAMBLE, "$\\alpha=%s,\\ \\beta=%s$\r\n" % (Field(alpha, 13), Field(beta, 13)), "\r\n", "$$\r\n",
             "\\liminf S_n=\\alpha,\\ \\limsup S_n=\\beta:\\quad\r\n"]
    for written, index in enumerate(indices, start=1):
        parts.append("{1 \\over %d}+" % index if index % 2 else "\\left(- {1 \\over %d}\\right)+" % index)
        if (written + 1) % 10 == 0:
            parts.append("  $$\r\n$$\r\n" if index % 2 else " $$\r\n $$\r\n")
    final = Fraction(sums[-1], 1 << SCALE)
    parts.append("\\ldots = %s$$\r\n\r\n\\end{document}\r\n" % Field(final, 13))
    summary = "   input=%s  suma=%s   liczba wyrazow:%d\r\n" % (
        Field(alpha, 12), Field(final, 12), (positive + negative) // 2)
    return "".join(parts).encode("ascii"), summary.encode("ascii")


def Hex(scaled):
    return float(Fraction(scaled, 1 << SCALE)).hex()


def RowName(alphaText, betaText):
    """A pair's name in a table of googletest: "Minus1To1", "Point5ToPoint500001"."""
    def Spoken(text):
        return text.replace("-", "Minus").replace(".", "Point")
    return Spoken(alphaText) + "To" + Spoken(betaText)


def PrintResults():
    terms = [None] + [Term(i) for i in range(1, INDEX_LIMIT + 1)]
    for alphaText, betaText in PAIRS:
        alpha, beta = Typed(alphaText), Typed(betaText)
        sums, indices, turns, positive, negative, side = Walk(alpha, beta, terms)
        late = sums[len(sums) - max(len(sums) // 10, 1):]
        headingFor = "beta" if side == "positive" else "alpha"
        turned = any((index % 2 == 1) == (side == "positive") for index, _ in turns)
        final = Fraction(sums[-1], 1 << SCALE)
        past = final > beta if side == "positive" else final < alpha
        unreached = "kNone" if turned or past else ("kBeta" if headingFor == "beta" else "kAlpha")
        sumDigest, turnDigest = Digest(), Digest()
        for total in sums:
            sumDigest.Add(Fraction(total, 1 << SCALE))
        for index, total in turns:
            turnDigest.Add(index)
            turnDigest.Add(Fraction(total, 1 << SCALE))
        last = indices[-1]
        print('{"%s", %s, %s, %d, %d,\n %s, %d, %s, %s,\n %s, %d, UnreachedLevel::%s, 0x%016X, 0x%016X},' % (
            RowName(alphaText, betaText), float(alpha).hex(), float(beta).hex(), (positive - 1) // 2, (negative - 2) // 2,
            "WalkEnding::kPositiveTermsUsedUp" if side == "positive" else "WalkEnding::kNegativeTermsUsedUp",
            len(turns), Hex(min(late)), Hex(max(late)), float(abs(Fraction(terms[last], 1 << SCALE))).hex(),
            last, unreached, sumDigest.value, turnDigest.value))


def main():
    if len(sys.argv) == 2 and sys.argv[1] == "--results":
        PrintResults()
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
    for alphaText, betaText in PAIRS:
        document, summary = Documents(alphaText, betaText, terms)
        for locale in LOCALES:
            typed = [text.replace(".", SEPARATORS[locale]) for text in (alphaText, betaText)]
            with tempfile.TemporaryDirectory() as folder:
                ran = subprocess.run(launcher + [program, "--between"] + typed, cwd=folder,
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
            label = "%s %s under %s" % (typed[0], typed[1], locale)
            if problems:
                failures += 1
                print("DIFFERENT: %s: %s" % (label, "; ".join(problems)))
            else:
                print("same bytes: %s (a document of %d bytes; %s)" % (label, len(document), summary.decode().strip()))
    print("Runs between two values compared with the model: %d, differing: %d" % (len(PAIRS) * len(LOCALES), failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
