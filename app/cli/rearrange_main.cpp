// rearrange TARGET EPSILON: one calculation run from the command line, with
// the two numbers typed as in the window (the locale's decimal separator);
// rearrange --pattern P:Q: one run by pattern; rearrange --between ALPHA
// BETA: one run between two values.
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "calc/between_run.h"
#include "calc/calculation_run.h"
#include "calc/number_reading.h"
#include "calc/pattern_run.h"
#include "platform/command_line.h"
#include "platform/failures.h"
#include "platform/start_up.h"

namespace {

constexpr const char* kUsage =
    "usage: rearrange [--] TARGET EPSILON\n"
    "       rearrange --help | --version\n"
    "       rearrange --pattern P:Q\n"
    "       rearrange --between ALPHA BETA\n"
    "Rearranges the alternating harmonic series towards TARGET until a partial sum\n"
    "lies within EPSILON of it, and writes sum_rearranged.tex and suma_r.txt into\n"
    "the current directory. Both numbers are read with the decimal separator of\n"
    "the user's locale. A negative TARGET needs no \"--\" in front; \"--\" ends the\n"
    "options, and whatever follows it is read as a number.\n"
    "With --pattern, takes P positive terms, then Q negative terms, and again,\n"
    "until a side runs out (P and Q whole numbers from 1 to 1000), and writes the\n"
    "same two files; the sums tend to ln 2 + 1/2 ln(P/Q).\n"
    "With --between, takes positive terms while the sum is not above BETA, then\n"
    "negative terms while it is not below ALPHA, and again, until a side runs out\n"
    "(ALPHA not above BETA, both read as TARGET is), and writes the same two\n"
    "files; the lowest and the highest sums tend to ALPHA and BETA.\n";

// Writes a failure as the window shows it, on standard error.
void ReportFailure(const std::string& message) { rs::os::WriteToStandardError(rs::FailureText(message) + "\n"); }

// One run; a failure, a failed allocation's included, is reported on
// standard error as the window shows it, and the exit code is 1.
template <class Press>
int Run(const Press& press) {
    return rs::RunCatchingFailures(press, ReportFailure) ? 0 : 1;
}

int RunTowardsTarget(const std::string& targetText, const std::string& toleranceText) {
    return Run([&] {
        const double target = rs::ReadTypedNumber(targetText);
        const double tolerance = rs::ReadTypedNumber(toleranceText);
        rs::RunCalculation(target, tolerance);
    });
}

// A text that is not a pattern is a wrong command line: it is named, then
// the usage follows, and no file is touched.
int RunByPattern(const std::string& patternText) {
    const std::optional<rs::Pattern> pattern = rs::ReadPattern(patternText);
    if (!pattern) {
        rs::os::WriteToStandardError(rs::FailureText(rs::NotAPatternMessage(patternText)) + "\n" + kUsage);
        return 2;
    }
    return Run([&] { rs::RunPattern(*pattern); });
}

// Both texts are read as the target is, ALPHA first: a text that is not a
// number, or a number beyond the double range, fails as it would there
// (exit 1). ALPHA above BETA is a wrong command line: it is named, then the
// usage follows, and no file is touched.
int RunBetweenValues(const std::string& alphaText, const std::string& betaText) {
    double alpha = 0;
    double beta = 0;
    const int read = Run([&] {
        alpha = rs::ReadTypedNumber(alphaText);
        beta = rs::ReadTypedNumber(betaText);
    });
    if (read != 0) return read;
    if (alpha > beta) {
        const std::string text = rs::FailureText(rs::LevelsOutOfOrderMessage(alphaText, betaText)) + "\n" + kUsage;
        std::fwrite(text.data(), 1, text.size(), stderr);
        return 2;
    }
    return Run([&] { rs::RunBetween(alpha, beta); });
}

bool IsTheOnlyArgument(int argc, char** argv, const char* option) {
    return argc == 2 && std::strcmp(argv[1], option) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    rs::StartUpProgram();
    // Each text exactly as typed, so that every system refuses the same texts.
    rs::os::TakeTypedArguments(argc, argv);
    if (IsTheOnlyArgument(argc, argv, "--help")) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (IsTheOnlyArgument(argc, argv, "--version")) {
        std::fputs("rearrange " RIEMANN_VERSION "\n", stdout);
        return 0;
    }
    if (argc >= 2 && std::strcmp(argv[1], "--pattern") == 0) {
        if (argc != 3) {
            std::fputs(kUsage, stderr);
            return 2;
        }
        return RunByPattern(argv[2]);
    }
    if (argc >= 2 && std::strcmp(argv[1], "--between") == 0) {
        if (argc != 4) {
            std::fputs(kUsage, stderr);
            return 2;
        }
        return RunBetweenValues(argv[2], argv[3]);
    }
    std::vector<std::string> operands;
    for (int i = 1; i < argc; ++i) operands.emplace_back(argv[i]);
    if (!operands.empty() && operands.front() == "--") operands.erase(operands.begin());
    if (operands.size() != 2) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    return RunTowardsTarget(operands[0], operands[1]);
}
