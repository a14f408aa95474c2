// The bare system calls under the Linux implementation of platform/system.h,
// in one object file of their own (system_calls.cpp), so that a test build
// can link a version that fails chosen calls in its place. Each returns what
// the system call returns and leaves errno set on failure; nothing else of
// the implementation calls the system for files.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>

namespace rs::os::sys {

int Open(const char* path, int flags, mode_t mode);
ssize_t Write(int fd, const void* data, size_t size);
int Truncate(int fd, off_t length);
int Close(int fd);

// stat of a name, fstat of an open descriptor.
int StatPath(const char* path, struct stat* status);
int StatOpenFile(int fd, struct stat* status);

// fcntl F_SETLEASE: takes (F_RDLCK, F_WRLCK) or gives back (F_UNLCK) a lease.
int SetLease(int fd, int leaseType);
// fcntl F_OFD_SETLK: an open-file-description lock, without waiting.
int SetOpenFileLock(int fd, const struct flock* lock);
// fcntl F_GETFL and F_SETFL: the descriptor's status flags.
int GetStatusFlags(int fd);
int SetStatusFlags(int fd, int flags);

}  // namespace rs::os::sys
