#include "platform/linux/errno_codes.h"

#include <cerrno>

#include "platform/error_codes.h"

namespace rs::os {

int ErrorCodeFromErrno(int errnoValue) {
    switch (errnoValue) {
        // A directory of the path is missing or is not a directory.
        case ENOENT:
        case ENOTDIR: return kErrorPathNotFound;
        case EMFILE:
        case ENFILE: return kErrorTooManyOpenFiles;
        // No permission, a read-only file system, or a directory of that name.
        case EACCES:
        case EPERM:
        case EISDIR:
        case EROFS: return kErrorAccessDenied;
        // Somebody else has the file: another writer, a lease, a running binary.
        case EAGAIN:
        case ETXTBSY: return kErrorSharingViolation;
        case ENOSPC:
        case EDQUOT: return kErrorDiskFull;
        case EBADF: return 6;           // invalid handle
        case ENOMEM: return 8;          // not enough memory
        case ENXIO:                     // a FIFO without a reader, a device that is gone
        case ENODEV: return 21;         // device not ready
        case EIO: return 1117;          // I/O device error
        case EINVAL: return 87;         // invalid parameter
        case EPIPE: return 109;         // broken pipe
        case EBUSY: return 170;         // resource in use
        case ENAMETOOLONG: return 206;  // file name too long
        case EFBIG: return 223;         // file too large
        case ELOOP: return 1921;        // name cannot be resolved (symbolic link loop)
        case EILSEQ: return 123;        // invalid name
        case EOPNOTSUPP: return 50;     // not supported
        case EFAULT: return 487;        // invalid address
        case EINTR: return 1223;        // operation cancelled
        case ESTALE: return 1117;       // a file handle of a network file system went stale
        default: return 31;             // a device attached to the system is not functioning
    }
}

}  // namespace rs::os
