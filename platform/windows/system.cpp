// The operating-system interface on Windows: the file calls of the Win32
// API with their own sharing mode and error codes, and the decimal
// separator of the thread's locale.
#include "platform/system.h"

#include <windows.h>

namespace rs::os {
namespace {

// The code of the last failed call, taken from GetLastError at the moment
// of the failure: later calls (the cut-back, the C++ runtime) may change
// what GetLastError reports, but not what the message shows.
thread_local int lastErrorCode = 0;

void RememberLastError() { lastErrorCode = static_cast<int>(::GetLastError()); }

HANDLE AsHandle(FileHandle file) { return reinterpret_cast<HANDLE>(file); }

}  // namespace

FileHandle CreateOrEmptyFile(const char* name) {
    // Create-always empties an existing file, but only once the sharing
    // check has passed: a file that another program holds open for writing
    // (or without letting others read it) is refused with the sharing
    // violation and keeps its content.
    const HANDLE file =
        ::CreateFileA(name, GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        RememberLastError();
        return kNoFile;
    }
    return reinterpret_cast<FileHandle>(file);
}

bool WriteBlock(FileHandle file, const void* data, std::size_t size) {
    DWORD written = 0;
    if (!::WriteFile(AsHandle(file), data, static_cast<DWORD>(size), &written, nullptr)) {
        RememberLastError();
        return false;
    }
    if (written != size) {
        // A disk file takes all of a write or fails; a short write means
        // the space ran out.
        lastErrorCode = ERROR_DISK_FULL;
        return false;
    }
    return true;
}

void CutBackTo(FileHandle file, std::int64_t length) {
    LARGE_INTEGER position;
    position.QuadPart = length;
    if (::SetFilePointerEx(AsHandle(file), position, nullptr, FILE_BEGIN)) ::SetEndOfFile(AsHandle(file));
}

bool CloseFile(FileHandle file) {
    if (::CloseHandle(AsHandle(file))) return true;
    RememberLastError();
    return false;
}

int LastErrorCode() { return lastErrorCode; }

std::optional<std::string> UserDecimalSeparator() {
    // Room for one character and the terminating zero: a longer separator
    // does not fit and counts as no single character.
    char separator[2] = {};
    if (::GetLocaleInfoA(::GetThreadLocale(), LOCALE_SDECIMAL, separator, sizeof separator) <= 0) {
        return std::nullopt;
    }
    return std::string(separator);
}

// Nothing of a file call raises a signal on Windows.
void PrepareProcessForFileCalls() {}

}  // namespace rs::os
