// A whole run over arbitrary target and tolerance doubles, in a scratch
// directory. Properties: a NaN target fails before any file is written; a
// tolerance that is zero, negative, NaN or infinite fails after the
// preamble with a 128-byte document and an untouched summary; every other
// run writes a document with the lines of the preamble, tolerance line,
// empty line, display opener, target line, terms and breaks, end line and
// closing lines, where the terms are the positive and negative indices in
// order, each taken as the greedy walk prescribes (replayed here from the
// terms alone), with a break after the 9th, 19th, ... term; and the summary's
// term count is the number of terms written plus one.
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "calc/calculation_run.h"
#include "calc/decimal_count.h"
#include "output/number_field.h"
#include "platform/failures.h"
#include "platform/fp_environment.h"
#include "platform/system.h"

namespace {

const char* const kPreamble =
    "\\documentstyle[12pt]{article}\r\n\\textwidth=15truecm\r\n\\textheight=26truecm\r\n\\voffset=-3.5cm\r\n"
    "\\hoffset=-2cm\r\n\\begin{document}\r\n\\centerline{\\Large\\bf Riemann series theorem}\r\n\\bigskip\r\n"
    "\\bigskip\r\n   \r\n";

std::string Read(const char* name) {
    std::ifstream in(name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

double target = 0, tolerance = 0;

[[noreturn]] void Fail(const char* what, std::size_t at) {
    std::fprintf(stderr, "property violated: %s at byte %zu; target %a, tolerance %a\n", what, at, target, tolerance);
    std::abort();
}

struct Cursor {
    const std::string& text;
    std::size_t at = 0;
    bool Take(const std::string& literal) {
        if (text.compare(at, literal.size(), literal) != 0) return false;
        at += literal.size();
        return true;
    }
    void Expect(const std::string& literal, const char* what) {
        if (!Take(literal)) Fail(what, at);
    }
    long Integer() {
        std::size_t end = at;
        while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
        if (end == at || end - at > 6) Fail("an index", at);
        const long value = std::stol(text.substr(at, end - at));
        at = end;
        return value;
    }
};

double Term(long index) {
    const double quotient = static_cast<double>(1.0L / static_cast<long double>(index));
    return index % 2 ? quotient : -quotient;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    rs::SetProgramFloatingPointEnvironment();
    rs::os::PrepareProcessForFileCalls();
    char pattern[] = "/tmp/riemann-fuzz-run-XXXXXX";
    if (mkdtemp(pattern) == nullptr || chdir(pattern) != 0) std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 16) return 0;
    std::memcpy(&target, data, 8);
    std::memcpy(&tolerance, data + 8, 8);
    std::filesystem::remove(rs::kDocumentName);
    { std::ofstream(rs::kSummaryName, std::ios::binary) << "earlier"; }

    const bool toleranceFails = !(tolerance > 0) || std::isinf(tolerance);
    try {
        rs::RunCalculation(target, tolerance);
        if (std::isnan(target) || toleranceFails) Fail("a run that must fail succeeded", 0);
    } catch (const rs::EMathError& failure) {
        if (std::isnan(target)) {
            if (std::filesystem::exists(rs::kDocumentName)) Fail("a NaN target touched the document", 0);
        } else {
            if (!toleranceFails) Fail("a failure for a usable tolerance", 0);
            const bool zero = tolerance == 0;
            if (zero != (dynamic_cast<const rs::EZeroDivide*>(&failure) != nullptr)) Fail("the failure's kind", 0);
            if (Read(rs::kDocumentName) != std::string(kPreamble).substr(0, 128)) Fail("the failed document", 0);
        }
        if (Read(rs::kSummaryName) != "earlier") Fail("the summary of a failed run", 0);
        return 0;
    }

    const std::string document = Read(rs::kDocumentName);
    Cursor c{document};
    c.Expect(kPreamble, "the preamble");
    // The count itself is checked at every step of its table by its own tests.
    const int decimalCount = rs::DecimalCount(tolerance);
    c.Expect("$\\epsilon=$" + rs::FormatNumberField(tolerance, 13, decimalCount) + "\r\n\r\n$$\r\n",
             "the opening lines");
    const bool signFlag = target < 0;
    const double magnitude = signFlag ? -target : target;
    c.Expect(signFlag ? rs::FormatNumberField(-magnitude, 13, 9) + " = -(\r\n"
                      : rs::FormatNumberField(magnitude, 13, 9) + " =  \r\n",
             "the target line");

    // Replay of the walk from the terms alone.
    double sum = +0.0;
    long positive = 1, negative = 2, counter = 1, terms = 0;
    bool positivePhase = true, ended = false;
    while (!ended) {
        if (positivePhase) {
            c.Expect("{1 \\over ", "a positive term");
            if (c.Integer() != positive) Fail("the positive index", c.at);
            c.Expect("}+", "a positive term's end");
            sum = static_cast<double>(static_cast<long double>(sum) + Term(positive));
            ++terms;
            if (++counter % 10 == 0) c.Expect("  $$\r\n$$\r\n", "a positive break");
            positive += 2;
            if (positive > 99990) ended = true;
            else if (sum > magnitude) {
                if (std::fabs(static_cast<long double>(magnitude) - sum) < tolerance) ended = true;
                else positivePhase = false;
            }
        } else {
            c.Expect("\\left(- {1 \\over ", "a negative term");
            if (c.Integer() != negative) Fail("the negative index", c.at);
            c.Expect("}\\right)+", "a negative term's end");
            sum = static_cast<double>(static_cast<long double>(sum) + Term(negative));
            ++terms;
            if (++counter % 10 == 0) c.Expect(" $$\r\n $$\r\n", "a negative break");
            negative += 2;
            if (negative > 99990) ended = true;
            else if (sum < magnitude) {
                if (std::fabs(static_cast<long double>(magnitude) - sum) >= tolerance) positivePhase = true;
                else ended = true;
            }
        }
    }
    c.Expect(signFlag ? "\\ldots )= " + rs::FormatNumberField(-sum, 13, 9) + "$$\r\n"
                      : "\\ldots = " + rs::FormatNumberField(sum, 13, 9) + "$$\r\n",
             "the end line");
    c.Expect("\r\n\\end{document}\r\n", "the closing lines");
    if (c.at != document.size()) Fail("bytes after the closing lines", c.at);

    const std::string summary = Read(rs::kSummaryName);
    const std::string expected = "   input=" + rs::FormatNumberField(magnitude, 12, 9) +
                                 "  suma=" + rs::FormatNumberField(sum, 12, 9) +
                                 "   liczba wyrazow:" + std::to_string((positive + negative) / 2) + "\r\n";
    if (summary != expected) Fail("the summary", 0);
    if ((positive + negative) / 2 != terms + 1) Fail("the term count", 0);
    return 0;
}
