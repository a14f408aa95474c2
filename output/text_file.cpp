#include "output/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>

#include "output/number_field.h"
#include "platform/error_codes.h"
#include "platform/failures.h"
#include "platform/file_calls.h"

namespace rs {
namespace {

constexpr char kLineEnd[] = "\r\n";

// Whether another process holds the existing regular file open for writing.
// A read lease is refused exactly then. Where the probe cannot be made (no
// read permission, not the file's owner, a file system without leases) the
// answer is no: there is nothing to go on.
bool OtherProcessWrites(const char* name) {
    const int probe = ::open(name, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (probe < 0) return errno == EWOULDBLOCK;  // somebody holds a write lease
    bool writing = false;
    if (::fcntl(probe, F_SETLEASE, F_RDLCK) == 0)
        ::fcntl(probe, F_SETLEASE, F_UNLCK);
    else
        writing = (errno == EAGAIN);
    ::close(probe);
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
    if (::fcntl(fd, F_OFD_SETLK, &lock) == 0) return true;
    return errno != EAGAIN && errno != EACCES;
}

}  // namespace

TextFile::~TextFile() { Release(); }

void TextFile::Release() {
    if (fd_ < 0) return;
    os::CloseFile(fd_);
    fd_ = -1;
    fill_ = 0;
}

void TextFile::FailAndRelease(int errnoValue) {
    Release();
    throw EInOutError(ErrorCodeFromErrno(errnoValue));
}

void TextFile::CreateText(const std::string& name) {
    Release();
    struct stat existing {};
    if (::stat(name.c_str(), &existing) == 0 && S_ISREG(existing.st_mode)) {
        if (IsReadOnlyFile(existing)) throw EInOutError(kErrorAccessDenied);
        if (OtherProcessWrites(name.c_str())) throw EInOutError(kErrorSharingViolation);
    }
    // Opened without truncation and without blocking (a FIFO without a reader
    // fails at once instead of hanging); emptied only once we know it is ours.
    const int fd = os::OpenFile(name.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd < 0) throw EInOutError(ErrorCodeFromErrno(errno));
    fd_ = fd;
    fill_ = 0;
    committed_ = 0;

    struct stat opened {};
    if (::fstat(fd_, &opened) != 0) FailAndRelease(errno);
    regularFile_ = S_ISREG(opened.st_mode);
    if (regularFile_) {
        if (!LockAgainstOtherInstances(fd_)) FailAndRelease(EAGAIN);
        if (os::TruncateFile(fd_, 0) != 0) FailAndRelease(errno);
    }
    const int flags = ::fcntl(fd_, F_GETFL);
    if (flags < 0 || ::fcntl(fd_, F_SETFL, flags & ~O_NONBLOCK) != 0) FailAndRelease(errno);
}

void TextFile::WriteBlock(const char* data, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t written = os::WriteFile(fd_, data + done, size - done);
        if (written > 0) {
            done += static_cast<std::size_t>(written);
            continue;
        }
        const int error = (written == 0) ? ENOSPC : errno;
        if (error == EINTR) continue;
        if (done > 0 && regularFile_) os::TruncateFile(fd_, committed_);
        FailAndRelease(error);
    }
    committed_ += static_cast<long long>(size);
}

void TextFile::Append(const char* data, std::size_t size) {
    while (size > 0) {
        const std::size_t room = kBufferSize - fill_;
        const std::size_t part = size < room ? size : room;
        std::memcpy(buffer_ + fill_, data, part);
        fill_ += part;
        data += part;
        size -= part;
        if (fill_ == kBufferSize) {
            fill_ = 0;  // the block is gone whether or not its write succeeds
            WriteBlock(buffer_, kBufferSize);
        }
    }
}

void TextFile::WriteText(std::string_view text) { Append(text.data(), text.size()); }

void TextFile::WriteInteger(std::int32_t value) {
    char digits[12];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    Append(digits, static_cast<std::size_t>(result.ptr - digits));
}

void TextFile::WriteNumber(long double value, int width, int decimals) {
    const std::string field = FormatNumberField(value, width, decimals);
    Append(field.data(), field.size());
}

void TextFile::EndLine() { Append(kLineEnd, 2); }

void TextFile::CloseText() {
    if (fd_ < 0) return;
    if (fill_ > 0) {
        const std::size_t rest = fill_;
        fill_ = 0;
        WriteBlock(buffer_, rest);
    }
    const int fd = fd_;
    fd_ = -1;
    if (os::CloseFile(fd) != 0) throw EInOutError(ErrorCodeFromErrno(errno));
}

}  // namespace rs
