// rearrange TARGET EPSILON: one calculation run from the command line, with
// the two numbers typed as in the window (the locale's decimal separator).
#include <cstdio>
#include <cstring>
#include <string>

#include "calc/calculation_run.h"
#include "calc/number_reading.h"
#include "platform/failures.h"
#include "platform/file_calls.h"
#include "platform/fp_environment.h"

namespace {

// Checks the arguments, prepares the process and hands both texts to Run; the exit status is 0 for
// success or help, 1 for a reported failure and 2 for wrong usage.
constexpr const char* kUsage =
    "usage: rearrange TARGET EPSILON\n"
    "Rearranges the alternating harmonic series towards TARGET until a partial sum\n"
    "lies within EPSILON of it, and writes sum_rearranged.tex and suma_r.txt into\n"
    "the current directory. Both numbers are read with the decimal separator of\n"
    "the user's locale.\n";

int Run(const std::string& targetText, const std::string& toleranceText) {
    try {
        // The target is read first, so a failure here leaves the tolerance unread and no
        // calculation started.
        const double target = rs::ReadTypedNumber(targetText);
        const double tolerance = rs::ReadTypedNumber(toleranceText);
        rs::RunCalculation(target, tolerance);
        return 0;
    } catch (const rs::Exception& failure) {
        const std::string text = rs::FailureText(failure.Message()) + "\n";
        // Written by length, so a '%' or a NUL inside the message is output as it stands.
        std::fwrite(text.data(), 1, text.size(), stderr);
        return 1;
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Counts only as the sole argument: "--help 1" makes argc 3 and reaches Run as a target.
    if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (argc != 3) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    rs::SetProgramFloatingPointEnvironment();
    rs::os::IgnoreFileSignals();
    // Must come before Run, which reads both numbers with this separator.
    rs::LoadDecimalSeparator();
    return Run(argv[1], argv[2]);
}
