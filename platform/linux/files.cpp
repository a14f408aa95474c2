// Output files on Linux.
//
// Linux has no mandatory share modes, so other writers are kept out where the
// system can tell: an existing file that another process holds open for
// writing is detected with a read-lease probe before it is emptied, and an
// open-file-description lock held while the file is open makes two instances
// of this program exclude each other. A writer that opens the file after the
// probe without taking a lock cannot be kept out, nor can one on a file
// system without leases (NFS, FUSE).
//
// Every system call goes through system_calls.h.
#include <cerrno>

#include "platform/error_codes.h"
#include "platform/linux/errno_codes.h"
#include "platform/linux/system_calls.h"
#include "platform/system.h"

namespace rs::os {
namespace {

// The error code of the last failure of a call of platform/system.h.
thread_local int lastErrorCode = 0;

int Descriptor(FileHandle file) { return static_cast<int>(file); }

FileHandle Refuse(int code) {
    lastErrorCode = code;
    return kNoFile;
}

// Gives up a descriptor that could not be made ready for writing; a failure
// of its close is not the failure reported.
FileHandle CloseAndRefuse(int fd, int code) {
    sys::Close(fd);
    return Refuse(code);
}

// Whether another process holds the existing regular file open for writing.
// A read lease is refused exactly then. Where the probe cannot be made (no
// read permission, not the file's owner, a file system without leases) the
// answer is no: there is nothing to go on.
bool OtherProcessWrites(const char* name) {
    const int probe = sys::Open(name, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0);
    if (probe < 0) return errno == EWOULDBLOCK;  // somebody holds a write lease
    bool writing = false;
    if (sys::SetLease(probe, F_RDLCK) == 0) sys::SetLease(probe, F_UNLCK);
    else writing = (errno == EAGAIN);
    sys::Close(probe);
    return writing;
}

// A file whose permissions let nobody write it is read-only for us too, even
// when we run with the privilege to override that.
bool IsReadOnlyFile(const struct stat& status) { return (status.st_mode & 0222) == 0; }

// Takes a whole-file write lock of this open file description, so that a
// second instance of the program refuses the file while we write it. File
// systems without such locks are used without one.
bool LockAgainstOtherInstances(int fd) {
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    if (sys::SetOpenFileLock(fd, &lock) == 0) return true;
    return errno != EAGAIN && errno != EACCES;
}

// Writes wait for a slow reader from now on; the file was opened without
// blocking only so that a FIFO without a reader fails at once.
bool MakeBlocking(int fd) {
    const int flags = sys::GetStatusFlags(fd);
    return flags >= 0 && sys::SetStatusFlags(fd, flags & ~O_NONBLOCK) == 0;
}

}  // namespace

FileHandle CreateOrEmptyFile(const char* name) {
    struct stat existing {};
    if (sys::StatPath(name, &existing) == 0 && S_ISREG(existing.st_mode)) {
        if (IsReadOnlyFile(existing)) return Refuse(kErrorAccessDenied);
        if (OtherProcessWrites(name)) return Refuse(kErrorSharingViolation);
    }
    // Opened without truncation and without blocking (a FIFO without a reader
    // fails at once instead of hanging); emptied only once we know it is ours.
    const int fd = sys::Open(name, O_WRONLY | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd < 0) return Refuse(ErrorCodeFromErrno(errno));

    struct stat opened {};
    if (sys::StatOpenFile(fd, &opened) != 0) return CloseAndRefuse(fd, ErrorCodeFromErrno(errno));
    if (S_ISREG(opened.st_mode)) {
        if (!LockAgainstOtherInstances(fd)) return CloseAndRefuse(fd, kErrorSharingViolation);
        if (sys::Truncate(fd, 0) != 0) return CloseAndRefuse(fd, ErrorCodeFromErrno(errno));
    }
    if (!MakeBlocking(fd)) return CloseAndRefuse(fd, ErrorCodeFromErrno(errno));
    return fd;
}

bool WriteBlock(FileHandle file, const void* data, std::size_t size) {
    const char* const bytes = static_cast<const char*>(data);
    std::size_t done = 0;
    while (done < size) {
        const ssize_t written = sys::Write(Descriptor(file), bytes + done, size - done);
        if (written > 0) {
            done += static_cast<std::size_t>(written);
            continue;
        }
        // A write that takes nothing and reports nothing: the device is full.
        const int error = (written == 0) ? ENOSPC : errno;
        if (error == EINTR) continue;
        lastErrorCode = ErrorCodeFromErrno(error);
        return false;
    }
    return true;
}

void CutBackTo(FileHandle file, std::int64_t length) {
    // Only a regular file can be cut, and only one that grew beyond the length.
    struct stat status {};
    if (sys::StatOpenFile(Descriptor(file), &status) != 0) return;
    if (S_ISREG(status.st_mode) && status.st_size > length) sys::Truncate(Descriptor(file), static_cast<off_t>(length));
}

bool CloseFile(FileHandle file) {
    // Linux releases the descriptor even when close reports a failure.
    if (sys::Close(Descriptor(file)) == 0) return true;
    lastErrorCode = ErrorCodeFromErrno(errno);
    return false;
}

int LastErrorCode() { return lastErrorCode; }

}  // namespace rs::os
