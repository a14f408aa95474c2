/*
 * Passes file operations straight to the system calls without retrying, so callers handle short
 * writes and EINTR themselves.
 */
#include "platform/file_calls.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

namespace rs::os {

int OpenFile(const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); }
ssize_t WriteFile(int fd, const void* data, size_t size) { return ::write(fd, data, size); }
int TruncateFile(int fd, off_t length) { return ::ftruncate(fd, length); }
int CloseFile(int fd) { return ::close(fd); }

// Process-wide, and ignored signals stay ignored across exec.
void IgnoreFileSignals() {
    ::signal(SIGPIPE, SIG_IGN);
    ::signal(SIGIO, SIG_IGN);
}

}  // namespace rs::os
