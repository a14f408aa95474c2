/*
 * Keeps the application title for the process and shows failures under it. The title is empty
 * until DeriveApplicationTitle has run, so a failure shown earlier has no derived caption.
 */
#include "application.h"

#include "app/form/application_title.h"

namespace rs {
namespace {

std::string applicationTitle;

std::string ExecutablePath() {
    std::string path(MAX_PATH, '\0');
    for (;;) {
        const DWORD length = ::GetModuleFileNameA(nullptr, path.data(), static_cast<DWORD>(path.size()));
        // A length equal to the buffer's size means a cut path, so the buffer doubles and the call
        // repeats; a failed call returns 0 and gives an empty path.
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

}  // namespace

void DeriveApplicationTitle() { applicationTitle = ApplicationTitleFromPath(ExecutablePath()); }

const std::string& ApplicationTitle() { return applicationTitle; }

HICON ProgramIcon(int size) {
    HANDLE icon = ::LoadImageA(::GetModuleHandleA(nullptr), "MAINICON", IMAGE_ICON, size, size, LR_DEFAULTCOLOR);
    if (icon == nullptr) icon = ::LoadIconA(nullptr, reinterpret_cast<LPCSTR>(IDI_APPLICATION));
    return static_cast<HICON>(icon);
}

void ShowFailure(HWND owner, const std::string& message) {
    // Read before the box opens, because the box takes the focus.
    const HWND focus = ::GetFocus();
    ::MessageBoxA(owner, FailureText(message).c_str(), applicationTitle.c_str(), MB_ICONSTOP | MB_OK);
    if (owner != nullptr && ::IsWindow(owner)) {
        ::SetActiveWindow(owner);
        if (focus != nullptr && ::IsChild(owner, focus)) ::SetFocus(focus);
    }
}

}  // namespace rs
