/*
 * Passes each call straight on to the system: nothing is retried or translated, so a partial write
 * or an interrupted call reaches the caller as it happened.
 */
#include "platform/linux/system_calls.h"

#include <unistd.h>

namespace rs::os::sys {

// The mode counts only when the flags can create a file; otherwise the system ignores it.
int Open(const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); }
ssize_t Write(int fd, const void* data, size_t size) { return ::write(fd, data, size); }
int Truncate(int fd, off_t length) { return ::ftruncate(fd, length); }
int Close(int fd) { return ::close(fd); }

int StatPath(const char* path, struct stat* status) { return ::stat(path, status); }
int StatOpenFile(int fd, struct stat* status) { return ::fstat(fd, status); }

int SetLease(int fd, int leaseType) { return ::fcntl(fd, F_SETLEASE, leaseType); }
int SetOpenFileLock(int fd, const struct flock* lock) { return ::fcntl(fd, F_OFD_SETLK, lock); }
int GetStatusFlags(int fd) { return ::fcntl(fd, F_GETFL); }
int SetStatusFlags(int fd, int flags) { return ::fcntl(fd, F_SETFL, flags); }

}  // namespace rs::os::sys
