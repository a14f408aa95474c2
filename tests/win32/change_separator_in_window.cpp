// change_separator_in_window CAPTION SEPARATOR: sets the decimal separator
// of the user's regional settings inside the process of the top-level
// window with that caption, through separator_hook.dll (beside this
// program) hooked into the window's thread. Announcing the change
// (settings_changed.exe) is left to the caller.
// Exit code 0 when the separator took, 1 when it did not or no window has
// the caption, 2 for a wrong command line.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "separator_hook.h"

namespace {

std::string HookLibraryPath() {
    char path[MAX_PATH] = {};
    const DWORD length = ::GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string folder(path, length);
    folder.erase(folder.find_last_of("\\/") + 1);
    return folder + "separator_hook.dll";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 || std::strlen(argv[2]) != 1) {
        std::fputs("usage: change_separator_in_window CAPTION SEPARATOR\n", stderr);
        return 2;
    }
    HWND window = ::FindWindowA(nullptr, argv[1]);
    if (window == nullptr) {
        std::fprintf(stderr, "no window captioned '%s'\n", argv[1]);
        return 1;
    }
    HMODULE library = ::LoadLibraryA(HookLibraryPath().c_str());
    // (Through void*: the library's function has the hook's type, not FARPROC's.)
    auto hookProcedure =
        library != nullptr
            ? reinterpret_cast<HOOKPROC>(reinterpret_cast<void*>(::GetProcAddress(library, "SeparatorHook")))
            : nullptr;
    if (hookProcedure == nullptr) {
        std::fputs("separator_hook.dll or its SeparatorHook could not be loaded\n", stderr);
        return 1;
    }
    HANDLE changed = ::CreateEventA(nullptr, TRUE, FALSE, kSeparatorChangedEvent);
    HHOOK hook =
        ::SetWindowsHookExA(WH_CALLWNDPROC, hookProcedure, library, ::GetWindowThreadProcessId(window, nullptr));
    if (changed == nullptr || hook == nullptr) {
        std::fputs("the hook could not be installed\n", stderr);
        return 1;
    }
    // Sent, not posted: the hook runs in the window's thread before the
    // window's own procedure sees the message (and ignores it).
    DWORD_PTR result = 0;
    ::SendMessageTimeoutA(window, ::RegisterWindowMessageA(kSeparatorRequestMessage),
                          static_cast<unsigned char>(argv[2][0]), 0, SMTO_ABORTIFHUNG, 5000, &result);
    const bool took = ::WaitForSingleObject(changed, 5000) == WAIT_OBJECT_0;
    ::UnhookWindowsHookEx(hook);
    ::CloseHandle(changed);
    if (!took) std::fputs("the window's process did not take the separator\n", stderr);
    return took ? 0 : 1;
}
