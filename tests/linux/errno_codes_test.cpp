// The Linux errno of a failed file call, the error code it becomes, and the
// message the user sees for that code, row by row.
#include <gtest/gtest.h>

#include <cerrno>
#include <ostream>
#include <string>

#include "platform/failures.h"
#include "platform/linux/errno_codes.h"

namespace {

struct ErrnoRow {
    const char* name;
    int errnoValue;
    int code;
    const char* message;
};

void PrintTo(const ErrnoRow& row, std::ostream* out) { *out << row.name; }

class ErrnoToCodeToMessage : public ::testing::TestWithParam<ErrnoRow> {};

TEST_P(ErrnoToCodeToMessage, GivesTheCodeAndItsMessage) {
    const ErrnoRow& row = GetParam();
    const int code = rs::os::ErrorCodeFromErrno(row.errnoValue);
    EXPECT_EQ(code, row.code);
    EXPECT_EQ(rs::InOutErrorMessage(code), row.message);
    EXPECT_EQ(rs::EInOutError(code).Message(), row.message);
    EXPECT_EQ(rs::EInOutError(code).ErrorCode(), row.code);
}

INSTANTIATE_TEST_SUITE_P(
    FileCallErrnos, ErrnoToCodeToMessage,
    ::testing::Values(
        // clang-format off
        // The path: a missing directory, or a part that is no directory.
        ErrnoRow{"ENOENT", ENOENT, 3, "Invalid filename"},
        ErrnoRow{"ENOTDIR", ENOTDIR, 3, "Invalid filename"},
        ErrnoRow{"EMFILE", EMFILE, 4, "Too many open files"},
        ErrnoRow{"ENFILE", ENFILE, 4, "Too many open files"},
        ErrnoRow{"EACCES", EACCES, 5, "File access denied"},
        ErrnoRow{"EPERM", EPERM, 5, "File access denied"},
        ErrnoRow{"EISDIR", EISDIR, 5, "File access denied"},
        ErrnoRow{"EROFS", EROFS, 5, "File access denied"},
        // Somebody else has the file.
        ErrnoRow{"EAGAIN", EAGAIN, 32, "I/O error 32"},
        ErrnoRow{"EWOULDBLOCK", EWOULDBLOCK, 32, "I/O error 32"},
        ErrnoRow{"ETXTBSY", ETXTBSY, 32, "I/O error 32"},
        ErrnoRow{"ENOSPC", ENOSPC, 112, "I/O error 112"},
        ErrnoRow{"EDQUOT", EDQUOT, 112, "I/O error 112"},
        ErrnoRow{"EBADF", EBADF, 6, "I/O error 6"},
        ErrnoRow{"ENOMEM", ENOMEM, 8, "I/O error 8"},
        ErrnoRow{"ENXIO", ENXIO, 21, "I/O error 21"},
        ErrnoRow{"ENODEV", ENODEV, 21, "I/O error 21"},
        ErrnoRow{"EIO", EIO, 1117, "I/O error 1117"},
        ErrnoRow{"ESTALE", ESTALE, 1117, "I/O error 1117"},
        ErrnoRow{"EINVAL", EINVAL, 87, "I/O error 87"},
        ErrnoRow{"EPIPE", EPIPE, 109, "I/O error 109"},
        ErrnoRow{"EBUSY", EBUSY, 170, "I/O error 170"},
        ErrnoRow{"ENAMETOOLONG", ENAMETOOLONG, 206, "I/O error 206"},
        ErrnoRow{"EFBIG", EFBIG, 223, "I/O error 223"},
        ErrnoRow{"ELOOP", ELOOP, 1921, "I/O error 1921"},
        ErrnoRow{"EILSEQ", EILSEQ, 123, "I/O error 123"},
        ErrnoRow{"EOPNOTSUPP", EOPNOTSUPP, 50, "I/O error 50"},
        ErrnoRow{"EFAULT", EFAULT, 487, "I/O error 487"},
        ErrnoRow{"EINTR", EINTR, 1223, "I/O error 1223"},
        // Any other errno: a device that is not functioning.
        ErrnoRow{"EXDEV", EXDEV, 31, "I/O error 31"},
        ErrnoRow{"ENOLCK", ENOLCK, 31, "I/O error 31"},
        ErrnoRow{"NoErrno", 0, 31, "I/O error 31"}),
    // clang-format on
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
