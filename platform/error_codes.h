// The error codes that file failures carry. They are the codes of the desktop
// system the program's messages were made for; each system's implementation
// of platform/system.h turns its own failure reports into the nearest of them.
#pragma once

namespace rs {

inline constexpr int kErrorFileNotFound = 2;       // "File not found"
inline constexpr int kErrorPathNotFound = 3;       // "Invalid filename"
inline constexpr int kErrorTooManyOpenFiles = 4;   // "Too many open files"
inline constexpr int kErrorAccessDenied = 5;       // "File access denied"
inline constexpr int kErrorSharingViolation = 32;  // held open elsewhere for writing
inline constexpr int kErrorDiskFull = 112;

// Codes with messages of their own that no failure of this program carries
// (they belong to reading text files); the message table names them all.
inline constexpr int kErrorReadBeyondEndOfFile = 100;  // "Read beyond end of file"
inline constexpr int kErrorDiskWriteFailed = 101;      // "Disk full"
inline constexpr int kErrorInvalidNumericInput = 106;  // "Invalid numeric input"

}  // namespace rs
