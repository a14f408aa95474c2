// Running a program the way a user would start it, and collecting how it
// ended and what it printed.
#pragma once

#include <string>
#include <vector>

namespace testsupport {

struct ProcessOutcome {
    int exitCode = -1;  // -1 when it did not exit normally
    int signal = 0;     // the signal that ended it, if any
    std::string out;
    std::string err;
    long maxRssKiB = 0;
    bool timedOut = false;
};

struct ProcessOptions {
    std::string directory = ".";                // working directory of the child
    std::vector<std::string> environment = {};  // NAME=value, added to a clean C locale environment
    bool asUnprivilegedUser = false;            // through setpriv as nobody:nogroup (see unprivileged_hand_over.h)
    int timeoutSeconds = 120;                   // killed after this (a hang is a failure)
    long addressSpaceLimitKiB = 0;              // when not 0, the most address space the program may map
};

// Runs a program with arguments, standard input from /dev/null and only the
// three standard descriptors open, in an environment of PATH, LC_ALL=C and
// the options' variables. LOCPATH (where the test locales are) and the
// sanitizers' options are passed on from the test's own environment. In a
// cross build the programs of the build run under the tests' emulator. As
// the unprivileged user, the program, its locales and its sanitizers'
// suppressions are copies that user can read; when they cannot be made, the
// outcome's err says why (and exitCode is -1).
// Whether the programs of the build are started through an emulator (a
// cross build's tests): the emulator maps the program itself, so limits of
// the program's own process do not reach it as they do natively.
bool ProgramsRunUnderAnEmulator();

ProcessOutcome RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                          const ProcessOptions& options = {});

}  // namespace testsupport
