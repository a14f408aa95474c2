// hold_open FILE RELEASE: opens the existing FILE for writing, letting
// others read and write it (as an editor might), prints "holding" and keeps
// it open until a file named RELEASE exists. Exit code 1 when FILE cannot
// be opened.
#include <windows.h>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    const HANDLE file = ::CreateFileA(argv[1], GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        std::printf("cannot open: %lu\n", static_cast<unsigned long>(::GetLastError()));
        return 1;
    }
    std::printf("holding\n");
    std::fflush(stdout);
    while (::GetFileAttributesA(argv[2]) == INVALID_FILE_ATTRIBUTES) ::Sleep(20);
    ::CloseHandle(file);
    return 0;
}
