// The program's only window on Windows: two entry boxes for the target and
// the tolerance, and the buttons "Calculate !" and "The end", created by
// the dialog manager from the window description in riemann-series.rc.
//
// The program calls the ANSI forms of the Windows functions (CreateDialogParamA,
// GetWindowTextA, MessageBoxA, ...): its texts, typed and written, are
// single-byte characters of the system's code page, as the documents are.
#pragma once

#include <windows.h>

#include <string>

#include "form_support.h"

class TForm1 {
public:
    // Creates the window, hidden, from its stored description, adapted to
    // the screen density and placed at its stored outer place and size.
    explicit TForm1(HINSTANCE instance);
    ~TForm1();
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    HWND Handle() const { return handle_; }

    HWND tr = nullptr;
    HWND Label1 = nullptr;
    HWND Button1 = nullptr;
    HWND tepsilon = nullptr;
    HWND Label2 = nullptr;
    HWND Button2 = nullptr;

    // "Calculate !": reads both boxes and performs one calculation run.
    void Button1Click(HWND Sender);
    // "The end": closes the window, as the title bar's close button does.
    void Button2Click(HWND Sender);

private:
    static INT_PTR CALLBACK DialogProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
    INT_PTR HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void Prepare(HINSTANCE instance);
    void Command(int id, int notification);

    HWND handle_ = nullptr;
    HFONT font_ = nullptr;
    rs::ClientScroller scroller_;
};

// The one window of the program, set while it exists.
extern TForm1* Form1;
