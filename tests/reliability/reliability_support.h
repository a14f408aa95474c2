// Measurements shared by the reliability tests: open descriptors, live heap
// bytes, and the error code and message expected for an errno.
#pragma once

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

}  // namespace reliability
