#include <signal.h>

#include "platform/system.h"

namespace rs::os {

// A write to a pipe whose reader has gone then fails with EPIPE instead of
// ending the process, and the break of the read lease that probes a file
// for other writers (SIGIO to the lease holder) is not fatal either.
void PrepareProcessForFileCalls() {
    ::signal(SIGPIPE, SIG_IGN);
    ::signal(SIGIO, SIG_IGN);
}

}  // namespace rs::os
