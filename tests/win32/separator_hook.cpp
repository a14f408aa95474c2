// separator_hook.dll: a hook procedure that change_separator_in_window.exe
// installs in the window program's thread, so that it runs inside the
// program's own process. Asked with kSeparatorRequestMessage, it sets the
// decimal separator of the user's regional settings there with
// SetLocaleInfo: wine keeps the settings a process has read in a cache of
// that process, which only SetLocaleInfo in the same process updates (on
// Windows the settings are the system's, and every process sees a change).
#include <windows.h>

#include "separator_hook.h"

extern "C" __declspec(dllexport) LRESULT CALLBACK SeparatorHook(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HC_ACTION) {
        const auto* sent = reinterpret_cast<const CWPSTRUCT*>(lParam);
        if (sent->message == ::RegisterWindowMessageA(kSeparatorRequestMessage)) {
            const char separator[2] = {static_cast<char>(sent->wParam), '\0'};
            if (::SetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator)) {
                if (HANDLE changed = ::OpenEventA(EVENT_MODIFY_STATE, FALSE, kSeparatorChangedEvent)) {
                    ::SetEvent(changed);
                    ::CloseHandle(changed);
                }
            }
        }
    }
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}
