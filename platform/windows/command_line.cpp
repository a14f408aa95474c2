// The command line on Windows: the arguments from the wide command line in
// UTF-8, and standard error written as characters where it is a console.
#include "platform/command_line.h"

#include <windows.h>

#include <cstdio>
#include <vector>

namespace rs::os {
namespace {

std::string Utf8FromWide(const wchar_t* wide) {
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 1) return std::string();
    std::string text(static_cast<std::size_t>(size), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, wide, -1, text.data(), size, nullptr, nullptr);
    text.resize(static_cast<std::size_t>(size) - 1);  // the terminating zero
    return text;
}

std::wstring WideFromUtf8(const std::string& text) {
    if (text.empty()) return std::wstring();
    const int size = ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size > 0 ? size : 0), L'\0');
    if (size > 0) ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), size);
    return wide;
}

// A console ends its lines as the C runtime's text mode does on a pipe.
std::wstring WithConsoleLineEnds(const std::wstring& text) {
    std::wstring ended;
    for (const wchar_t character : text) {
        if (character == L'\n') ended += L'\r';
        ended += character;
    }
    return ended;
}

}  // namespace

void TakeTypedArguments(int& argc, char**& argv) {
    int count = 0;
    LPWSTR* wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    // Without the wide command line the runtime's arguments stay.
    if (wide == nullptr) return;
    static std::vector<std::string> texts;
    static std::vector<char*> pointers;
    texts.clear();
    for (int i = 0; i < count; ++i) texts.push_back(Utf8FromWide(wide[i]));
    ::LocalFree(wide);
    pointers.clear();
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    argc = count;
    argv = pointers.data();
}

void WriteToStandardError(const std::string& text) {
    const HANDLE error = ::GetStdHandle(STD_ERROR_HANDLE);
    DWORD mode = 0;
    if (error != nullptr && error != INVALID_HANDLE_VALUE && ::GetConsoleMode(error, &mode)) {
        std::fflush(stderr);
        const std::wstring characters = WithConsoleLineEnds(WideFromUtf8(text));
        DWORD written = 0;
        if (::WriteConsoleW(error, characters.data(), static_cast<DWORD>(characters.size()), &written, nullptr)) return;
    }
    // A pipe or a file: the UTF-8 bytes, the runtime's text mode ending the
    // lines with CR LF.
    std::fwrite(text.data(), 1, text.size(), stderr);
}

}  // namespace rs::os
