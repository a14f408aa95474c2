// Measurements shared by the reliability tests: open descriptors, live heap
// bytes, the error code and message expected for an errno, and running the
// front end as another user or in another environment.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace reliability {

// Entries of /proc/self/fd, not counting the one used to read it.
int OpenDescriptorCount();

// Bytes the heap holds for the program now: the sanitizer allocator's count
// in sanitizer builds, the count of the replaced malloc otherwise. Both are exact, so a
// run that frees what it took gives the same number before and after.
long long LiveHeapBytes();

struct ExpectedFailure {
    int code;
    std::string message;
};

// The error code and message that a failed file call with this errno must
// give, written out here independently of the program's own table.
ExpectedFailure ExpectedFailureForErrno(int errnoValue);

// The errnos that file calls can report, for cycling faults through them.
const std::vector<int>& FileCallErrnos();

struct ProcessOutcome {
    int exitCode = -1;  // -1 when it did not exit normally
    int signal = 0;     // the signal that ended it, if any
    std::string out;
    std::string err;
    long maxRssKiB = 0;
    bool timedOut = false;
};

struct ProcessOptions {
    std::string directory = ".";          // working directory of the child
    std::vector<std::string> environment; // NAME=value, added to a clean C locale environment
    bool asUnprivilegedUser = false;      // through setpriv as nobody:nogroup
    int timeoutSeconds = 120;             // killed after this (a hang is a failure)
};

// Runs a program with arguments and collects its exit, output and peak memory.
ProcessOutcome RunProcess(const std::string& program, const std::vector<std::string>& arguments,
                          const ProcessOptions& options);

std::string ReadWholeFile(const std::string& path);

}  // namespace reliability
