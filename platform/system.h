// What the program needs of the operating system, as one small interface.
// Every system has one implementation of it in a folder of its own
// (platform/linux/, platform/windows/, platform/web/ for the browser);
// nothing outside platform/ makes a system call.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace rs::os {

// An open output file. kNoFile stands for none.
using FileHandle = std::intptr_t;
inline constexpr FileHandle kNoFile = -1;

// Creates the named file, or empties an existing one, and opens it for
// writing such that other programs may read it while it is open but not
// write it. Returns kNoFile on failure, with LastErrorCode() telling why.
// An existing file that another writer holds open is refused with the
// sharing-violation code (32) and keeps its content byte for byte.
FileHandle CreateOrEmptyFile(const char* name);

// Hands the bytes to the file. Returns false when not all of them reached
// it; some may have.
bool WriteBlock(FileHandle file, const void* data, std::size_t size);

// Cuts the file back to its first `length` bytes: the whole blocks that
// reached it before a write that failed part-way. Leaves LastErrorCode()
// as it was.
void CutBackTo(FileHandle file, std::int64_t length);

// Closes the file. The handle is gone afterwards whatever the result;
// false when the system reported a failure of the close.
bool CloseFile(FileHandle file);

// The error code of the last failed call above, in this thread, in the
// numbering the program's messages use (3 path not found, 5 access denied,
// 32 sharing violation, 112 disk full, ...).
int LastErrorCode();

// The decimal separator of the user's regional settings, as the system
// gives it (possibly more than one byte); nothing when it cannot be read.
std::optional<std::string> UserDecimalSeparator();

// Makes the process survive what the file calls may signal (a pipe whose
// reader has gone, the break of a lease). Part of the programs' start-up.
void PrepareProcessForFileCalls();

}  // namespace rs::os
