// The system calls of the fault-injection build: the real calls, counted by
// kind, with the planned fault of fault_plan.h applied to the chosen call.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "fault_plan.h"
#include "platform/linux/system_calls.h"

namespace rs::faults {
namespace {

long counts[kCallKinds] = {};
bool planned = false;
Fault plan{Call::kOpen, 0, 0, Effect::kFail};
bool failNextWrite = false;  // after a half write
int failNextWriteErrno = 0;
WriteHook writeHook = nullptr;
void* writeHookContext = nullptr;
// The descriptor of the open probe, so that its close is told from the
// close of a written file.
int probeDescriptor = -1;

long& CountOf(Call call) { return counts[static_cast<int>(call)]; }

// Counts the call; true when the plan says this one is to fail.
bool Planned(Call call) {
    const long nth = ++CountOf(call);
    return planned && plan.call == call && plan.nth == nth;
}

// The real call, or -1 with the planned errno when this one is to fail.
template <typename RealCall>
auto FailIfPlanned(Call call, RealCall real) -> decltype(real()) {
    if (Planned(call)) {
        errno = plan.errnoValue;
        return -1;
    }
    return real();
}

}  // namespace

void Reset() {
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

namespace rs::os::sys {

using faults::Call;
using faults::Effect;
using faults::FailIfPlanned;

int Open(const char* path, int flags, mode_t mode) {
    if ((flags & O_ACCMODE) == O_RDONLY) {
        const int fd = FailIfPlanned(Call::kProbeOpen, [&] { return ::open(path, flags, mode); });
        if (fd >= 0) faults::probeDescriptor = fd;
        return fd;
    }
    return FailIfPlanned(Call::kOpen, [&] { return ::open(path, flags, mode); });
}

ssize_t Write(int fd, const void* data, size_t size) {
    const long nth = faults::CountOf(Call::kWrite) + 1;
    if (faults::failNextWrite) {
        faults::CountOf(Call::kWrite) = nth;
        faults::failNextWrite = false;
        errno = faults::failNextWriteErrno;
        return -1;
    }
    if (faults::Planned(Call::kWrite)) {
        switch (faults::plan.effect) {
            case Effect::kFail: errno = faults::plan.errnoValue; return -1;
            case Effect::kWriteReturnsZero: return 0;
            case Effect::kWriteHalfThenFail:
                faults::failNextWrite = true;
                faults::failNextWriteErrno = faults::plan.errnoValue;
                return ::write(fd, data, size / 2);
        }
    }
    if (faults::writeHook != nullptr) {
        if (const int error = faults::writeHook(nth, faults::writeHookContext); error != 0) {
            errno = error;
            return -1;
        }
    }
    return ::write(fd, data, size);
}

int Truncate(int fd, off_t length) {
    return FailIfPlanned(Call::kTruncate, [&] { return ::ftruncate(fd, length); });
}

int Close(int fd) {
    Call call = Call::kClose;
    if (fd == faults::probeDescriptor) {
        call = Call::kProbeClose;
        faults::probeDescriptor = -1;
    }
    if (faults::Planned(call)) {
        // Linux releases the descriptor even when close reports an error.
        ::close(fd);
        errno = faults::plan.errnoValue;
        return -1;
    }
    return ::close(fd);
}

int StatPath(const char* path, struct stat* status) {
    return FailIfPlanned(Call::kStat, [&] { return ::stat(path, status); });
}

int StatOpenFile(int fd, struct stat* status) {
    return FailIfPlanned(Call::kFstat, [&] { return ::fstat(fd, status); });
}

int SetLease(int fd, int leaseType) {
    const Call call = leaseType == F_UNLCK ? Call::kGiveBackLease : Call::kTakeLease;
    return FailIfPlanned(call, [&] { return ::fcntl(fd, F_SETLEASE, leaseType); });
}

int SetOpenFileLock(int fd, const struct flock* lock) {
    return FailIfPlanned(Call::kLock, [&] { return ::fcntl(fd, F_OFD_SETLK, lock); });
}

int GetStatusFlags(int fd) {
    return FailIfPlanned(Call::kGetFlags, [&] { return ::fcntl(fd, F_GETFL); });
}

int SetStatusFlags(int fd, int flags) {
    return FailIfPlanned(Call::kSetFlags, [&] { return ::fcntl(fd, F_SETFL, flags); });
}

}  // namespace rs::os::sys
