// print_window_controls CAPTION: prints, for the top-level window with that caption,
// what the window test checks, one item a line, rectangles in screen pixels
// as "left top width height":
//   dpi N                   the screen's density
//   window L T W H          the outer window
//   client L T W H          the client area
//   scrollbars H V          1 where the horizontal / vertical bar is shown
//   control NAME L T W H TEXT   every control, in the window's child order
//   focus NAME              the control with the keyboard focus
//   selection NAME FROM TO  the selection of each edit box
//   message TEXT            the text of a message box (its static text)
//   closebutton X Y         the middle of the title bar's close button, as
//                           the window's own hit test finds it
// print_window_controls CAPTION WIDTH HEIGHT: first gives the window that outer size,
// as dragging its frame would.
// Exit code 1 when no window has the caption.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "resource.h"

namespace {

const char* ControlName(int id) {
    switch (id) {
        case IDC_Label1: return "Label1";
        case IDC_Label2: return "Label2";
        case IDC_tr: return "tr";
        case IDC_Button1: return "Button1";
        case IDC_tepsilon: return "tepsilon";
        case IDC_Button2: return "Button2";
        case 0xFFFF: return "message";  // the static text of a message box
        default: return "other";
    }
}

std::string Text(HWND window) {
    char text[1024] = {};
    ::SendMessageA(window, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
    return text;
}

void PrintRect(const char* what, const RECT& r) {
    std::printf("%s %ld %ld %ld %ld", what, r.left, r.top, r.right - r.left, r.bottom - r.top);
}

BOOL CALLBACK PrintControl(HWND control, LPARAM) {
    const int id = ::GetDlgCtrlID(control);
    RECT place;
    ::GetWindowRect(control, &place);
    const std::string label = std::string("control ") + ControlName(id);
    PrintRect(label.c_str(), place);
    std::printf(" %s\n", Text(control).c_str());
    char className[16] = {};
    ::GetClassNameA(control, className, sizeof className);
    if (::lstrcmpiA(className, "Edit") == 0) {
        DWORD from = 0, to = 0;
        ::SendMessageA(control, EM_GETSEL, reinterpret_cast<WPARAM>(&from), reinterpret_cast<LPARAM>(&to));
        std::printf("selection %s %lu %lu\n", ControlName(id), from, to);
    }
    if (id == 0xFFFF) std::printf("message %s\n", Text(control).c_str());
    return TRUE;
}

// Asks the window which part of it lies under each point of its top rows,
// from the right; the close button is where it answers HTCLOSE.
bool IsCloseButton(HWND window, LONG x, LONG y) {
    return ::SendMessageA(window, WM_NCHITTEST, 0, MAKELPARAM(x, y)) == HTCLOSE;
}

void PrintCloseButton(HWND window, const RECT& outer) {
    for (LONG y = outer.top; y < outer.top + 48 && y < outer.bottom; ++y) {
        LONG x = outer.right - 1;
        while (x > outer.right - 120 && !IsCloseButton(window, x, y)) --x;
        if (!IsCloseButton(window, x, y)) continue;
        LONG left = x;
        while (IsCloseButton(window, left - 1, y)) --left;
        const LONG middleX = (left + x) / 2;
        LONG bottom = y;
        while (IsCloseButton(window, middleX, bottom + 1)) ++bottom;
        std::printf("closebutton %ld %ld\n", middleX, (y + bottom) / 2);
        return;
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 4) return 2;
    // The program scales itself; so that its places are seen in the same
    // pixels, this helper must not be scaled by the system either.
    ::SetProcessDPIAware();
    const HWND window = ::FindWindowA(nullptr, argv[1]);
    if (window == nullptr) return 1;
    if (argc == 4) {
        ::SetWindowPos(window, nullptr, 0, 0, std::atoi(argv[2]), std::atoi(argv[3]),
                       SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    const HDC screen = ::GetDC(nullptr);
    std::printf("dpi %d\n", ::GetDeviceCaps(screen, LOGPIXELSY));
    ::ReleaseDC(nullptr, screen);
    RECT outer;
    ::GetWindowRect(window, &outer);
    PrintRect("window", outer);
    std::printf("\n");
    RECT client;
    ::GetClientRect(window, &client);
    POINT origin{0, 0};
    ::ClientToScreen(window, &origin);
    ::OffsetRect(&client, origin.x, origin.y);
    PrintRect("client", client);
    std::printf("\n");
    PrintCloseButton(window, outer);
    const LONG style = ::GetWindowLongA(window, GWL_STYLE);
    std::printf("scrollbars %d %d\n", (style & WS_HSCROLL) ? 1 : 0, (style & WS_VSCROLL) ? 1 : 0);
    ::EnumChildWindows(window, &PrintControl, 0);
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    if (::GetGUIThreadInfo(::GetWindowThreadProcessId(window, nullptr), &info) && info.hwndFocus != nullptr) {
        std::printf("focus %s\n", ControlName(::GetDlgCtrlID(info.hwndFocus)));
    }
    return 0;
}
