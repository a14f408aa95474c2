// The operating-system calls behind the text files, in one place, so that
// a test build can replace this one object with a version that fails on
// chosen calls.
#pragma once

#include <sys/types.h>

namespace rs::os {

// Each returns what the system call returns and leaves errno set on failure.
int OpenFile(const char* path, int flags, mode_t mode);
ssize_t WriteFile(int fd, const void* data, size_t size);
int TruncateFile(int fd, off_t length);
int CloseFile(int fd);

// Makes the process survive what the file calls may signal: a write to a
// pipe whose reader has gone reports EPIPE instead of ending the process,
// and the break of the read lease that probes a file for other writers is
// not fatal. Called once at start-up by the programs.
void IgnoreFileSignals();

}  // namespace rs::os
