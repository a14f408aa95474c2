// Control of the fault-injecting system calls that replace
// platform/linux/system_calls.cpp in the fault-injection test build. The
// calls are counted from the last Reset(), each kind on its own; a planned
// fault makes the n-th call of one kind fail with a chosen errno. A fault
// makes the call fail the way Linux does: a failing close still releases the
// descriptor, a failing open creates no descriptor.
#pragma once

namespace rs::faults {

enum class Call {
    kOpen,  // open for writing: a document's own open
    kWrite,
    kTruncate,       // ftruncate: the emptying, and the cut back after a failed write
    kClose,          // close of a descriptor opened for writing
    kStat,           // stat of the name, before the probe for other writers
    kProbeOpen,      // open for reading: the probe for other writers
    kTakeLease,      // F_SETLEASE F_RDLCK on the probe
    kGiveBackLease,  // F_SETLEASE F_UNLCK on the probe
    kProbeClose,     // close of the probe
    kFstat,
    kLock,      // F_OFD_SETLK
    kGetFlags,  // F_GETFL
    kSetFlags,  // F_SETFL
};
inline constexpr int kCallKinds = static_cast<int>(Call::kSetFlags) + 1;

enum class Effect {
    kFail,               // the call does nothing and returns -1 with the errno
    kWriteHalfThenFail,  // a write: half the bytes are written, the next write call fails
    kWriteReturnsZero,   // a write: nothing written, 0 returned (no errno)
};

struct Fault {
    Call call;
    long nth;  // 1 for the first call of that kind after Reset()
    int errnoValue;
    Effect effect = Effect::kFail;
};

// Forgets every plan and hook and sets all counters to zero.
void Reset();
// Plans one fault (replacing an earlier plan).
void Plan(const Fault& fault);
// How many calls of a kind were made since Reset() (failed ones included).
long Count(Call call);

// Called before every write with its number since Reset(); returns 0 to let
// the write happen, or an errno to make it fail. Must not allocate when the
// caller counts allocations.
using WriteHook = int (*)(long nth, void* context);
void SetWriteHook(WriteHook hook, void* context);

}  // namespace rs::faults
