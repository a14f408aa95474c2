// The error codes that file failures carry. They are the codes of the desktop
// system the program's messages were made for; each Linux errno that open,
// write, ftruncate or close can report is turned into the nearest of them.
#pragma once

namespace rs {

inline constexpr int kErrorPathNotFound = 3;      // "Invalid filename"
inline constexpr int kErrorTooManyOpenFiles = 4;  // "Too many open files"
inline constexpr int kErrorAccessDenied = 5;      // "File access denied"
inline constexpr int kErrorSharingViolation = 32; // held open elsewhere for writing
inline constexpr int kErrorDiskFull = 112;

// The error code for an errno of a failed file call.
int ErrorCodeFromErrno(int errnoValue);

}  // namespace rs
