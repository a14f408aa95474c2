// settings_changed: announces a change of the user's regional settings to
// every top-level window, as the Control Panel does after writing them.
#include <windows.h>

int main() {
    DWORD_PTR result = 0;
    const LRESULT sent = ::SendMessageTimeoutA(HWND_BROADCAST, WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>("intl"),
                                               SMTO_ABORTIFHUNG, 5000, &result);
    return sent != 0 ? 0 : 1;
}
