// The window program on Windows: start-up, the message loop, and the end.
#include <windows.h>

#include "Unit1.h"
#include "application.h"
#include "platform/start_up.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE /*previous*/, LPSTR /*commandLine*/, int show) {
    // The window scales itself to the screen's density; the system must not
    // stretch it a second time.
    ::SetProcessDPIAware();
    rs::StartUpProgram();
    rs::DeriveApplicationTitle();

    TForm1 form(instance);
    if (form.Handle() == nullptr) return 1;
    Form1 = &form;
    ::ShowWindow(form.Handle(), show);
    // The launched program's window comes to the front and takes the
    // keyboard, as a program started from the shell does.
    if (!::IsIconic(form.Handle())) ::SetForegroundWindow(form.Handle());

    MSG message;
    while (::GetMessageA(&message, nullptr, 0, 0) > 0) {
        // The dialog manager's keyboard handling: Tab and Shift+Tab, the
        // arrow keys between buttons, Enter and Space on the focused button.
        if (::IsDialogMessageA(form.Handle(), &message)) continue;
        ::TranslateMessage(&message);
        ::DispatchMessageA(&message);
    }
    Form1 = nullptr;
    return 0;
}
