// The file calls of the fault-injection build: the real calls, counted, with
// the planned fault of fault_plan.h applied to the chosen call.
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>

#include "fault_plan.h"
#include "platform/file_calls.h"

namespace rs::faults {
namespace {

long counts[4] = {0, 0, 0, 0};
bool planned = false;
Fault plan{Call::kOpen, 0, 0, Effect::kFail};
// Armed by a half write and used up by the next write or by Reset(). Its errno has its own copy,
// so a Plan() made between the two writes does not change it.
bool failNextWrite = false;  // after a half write
int failNextWriteErrno = 0;
WriteHook writeHook = nullptr;
void* writeHookContext = nullptr;

long& CountOf(Call call) { return counts[static_cast<int>(call)]; }

// Counts the call; true when the plan says this one is to fail.
bool Planned(Call call) {
    const long nth = ++CountOf(call);
    // Equality makes a plan fire once: the count moves past nth, and a plan for a number already
    // passed stays silent until Reset(), which drops it.
    return planned && plan.call == call && plan.nth == nth;
}

}  // namespace

void Reset() {
    // The plan and the saved errno may keep old values, since they are read only while their flags
    // are set.
    for (long& count : counts) count = 0;
    planned = false;
    failNextWrite = false;
    writeHook = nullptr;
    writeHookContext = nullptr;
}

void Plan(const Fault& fault) {
    plan = fault;
    planned = true;
}

long Count(Call call) { return CountOf(call); }

void SetWriteHook(WriteHook hook, void* context) {
    writeHook = hook;
    writeHookContext = context;
}

}  // namespace rs::faults

namespace rs::os {

using faults::Call;
using faults::Effect;

int OpenFile(const char* path, int flags, mode_t mode) {
    // Fails before the path is touched, so even O_TRUNC leaves an existing file as it was.
    if (faults::Planned(Call::kOpen)) {
        errno = faults::plan.errnoValue;
        return -1;
    }
    return ::open(path, flags, mode);
}

ssize_t WriteFile(int fd, const void* data, size_t size) {
    // Only read here; Planned() does the counting, except in the branch below, which returns
    // before it and must store the number itself.
    const long nth = faults::CountOf(Call::kWrite) + 1;
    if (faults::failNextWrite) {
        faults::CountOf(Call::kWrite) = nth;
        faults::failNextWrite = false;
        errno = faults::failNextWriteErrno;
        return -1;
    }
    if (faults::Planned(Call::kWrite)) {
        switch (faults::plan.effect) {
            case Effect::kFail:
                errno = faults::plan.errnoValue;
                return -1;
            case Effect::kWriteReturnsZero:
                return 0;
            // With the 3rd write planned and 128 bytes given, that call writes 64 and the 4th
            // returns -1; the count is then 4.
            case Effect::kWriteHalfThenFail:
                faults::failNextWrite = true;
                faults::failNextWriteErrno = faults::plan.errnoValue;
                return ::write(fd, data, size / 2);
        }
    }
    // Reached only when no planned fault has ended the call, so the hook does not see those
    // writes.
    if (faults::writeHook != nullptr) {
        if (const int error = faults::writeHook(nth, faults::writeHookContext); error != 0) {
            errno = error;
            return -1;
        }
    }
    return ::write(fd, data, size);
}

int TruncateFile(int fd, off_t length) {
    if (faults::Planned(Call::kTruncate)) {
        errno = faults::plan.errnoValue;
        return -1;
    }
    return ::ftruncate(fd, length);
}

int CloseFile(int fd) {
    if (faults::Planned(Call::kClose)) {
        // Linux releases the descriptor even when close reports an error.
        ::close(fd);
        // Set after the real close, which could overwrite errno.
        errno = faults::plan.errnoValue;
        return -1;
    }
    return ::close(fd);
}

// By default either signal ends the process; with SIGPIPE ignored, writing to a pipe without a
// reader returns EPIPE instead.
void IgnoreFileSignals() {
    ::signal(SIGPIPE, SIG_IGN);
    ::signal(SIGIO, SIG_IGN);
}

}  // namespace rs::os
