#include "Unit1.h"

#include "application.h"
#include "calc/calculation_run.h"
#include "calc/number_reading.h"
#include "regional_settings.h"
#include "resource.h"

TForm1* Form1 = nullptr;

namespace {

std::string WindowText(HWND control) {
    std::string text(static_cast<std::size_t>(::GetWindowTextLengthA(control)) + 1, '\0');
    const int length = ::GetWindowTextA(control, text.data(), static_cast<int>(text.size()));
    text.resize(length > 0 ? static_cast<std::size_t>(length) : 0);
    return text;
}

}  // namespace

TForm1::TForm1(HINSTANCE instance) {
    handle_ = ::CreateDialogParamA(instance, MAKEINTRESOURCEA(IDD_TFORM1), nullptr, &TForm1::DialogProcedure,
                                   reinterpret_cast<LPARAM>(this));
    if (handle_ != nullptr) Prepare(instance);
}

TForm1::~TForm1() {
    if (handle_ != nullptr && ::IsWindow(handle_)) ::DestroyWindow(handle_);
    if (font_ != nullptr) ::DeleteObject(font_);
}

void TForm1::Prepare(HINSTANCE instance) {
    tr = ::GetDlgItem(handle_, IDC_tr);
    Label1 = ::GetDlgItem(handle_, IDC_Label1);
    Button1 = ::GetDlgItem(handle_, IDC_Button1);
    tepsilon = ::GetDlgItem(handle_, IDC_tepsilon);
    Label2 = ::GetDlgItem(handle_, IDC_Label2);
    Button2 = ::GetDlgItem(handle_, IDC_Button2);

    ::SendMessageA(handle_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(rs::ProgramIcon(32)));
    ::SendMessageA(handle_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(rs::ProgramIcon(16)));

    // The dialog manager read the stored numbers as dialog units; they are
    // pixels. The window keeps its outer place and size at every density,
    // the controls follow the font's measured height.
    const std::vector<rs::StoredPlace> places = rs::ReadStoredPlaces(instance, IDD_TFORM1);
    font_ = rs::CreateFormFont(rs::ScreenDpi());
    ::SendMessageA(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
    const SIZE extent = rs::PlaceControls(handle_, places, font_);
    if (!places.empty()) {
        const RECT& outer = places.front().place;
        ::SetWindowPos(handle_, nullptr, outer.left, outer.top, outer.right - outer.left, outer.bottom - outer.top,
                       SWP_NOZORDER | SWP_NOACTIVATE);
    }
    scroller_.SetExtent(handle_, extent);

    // The first control of the tab order takes the focus with its whole
    // text selected when the window becomes active.
    ::SendMessageA(handle_, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(tr), TRUE);
    ::SendMessageA(tr, EM_SETSEL, 0, -1);
}

INT_PTR CALLBACK TForm1::DialogProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        ::SetWindowLongPtrA(dialog, DWLP_USER, lParam);
        reinterpret_cast<TForm1*>(lParam)->handle_ = dialog;
        // The focus is given once the controls have their places.
        return FALSE;
    }
    auto* form = reinterpret_cast<TForm1*>(::GetWindowLongPtrA(dialog, DWLP_USER));
    if (form == nullptr) return FALSE;
    INT_PTR result = FALSE;
    rs::CallHandler(dialog, [&] { result = form->HandleMessage(message, wParam, lParam); });
    return result;
}

INT_PTR TForm1::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND: Command(LOWORD(wParam), HIWORD(wParam)); return TRUE;
        case WM_SETTINGCHANGE: rs::FollowUserRegionalSettings(); return FALSE;
        case WM_SIZE: scroller_.Resized(handle_); return FALSE;
        case WM_HSCROLL:
        case WM_VSCROLL:
            if (lParam == 0) scroller_.Scroll(handle_, message == WM_HSCROLL ? SB_HORZ : SB_VERT, LOWORD(wParam));
            return TRUE;
        case WM_CLOSE:
            // The main window closing ends the program; nobody is asked.
            ::DestroyWindow(handle_);
            return TRUE;
        case WM_DESTROY: ::PostQuitMessage(0); return TRUE;
        default: return FALSE;
    }
}

void TForm1::Command(int id, int notification) {
    switch (id) {
        case IDC_Button1:
            if (notification == BN_CLICKED) Button1Click(Button1);
            break;
        case IDC_Button2:
            if (notification == BN_CLICKED) Button2Click(Button2);
            break;
        case IDOK: {
            // Enter: there is no default button, so Enter presses a button
            // only when that button has the focus.
            const HWND focus = ::GetFocus();
            if (focus == Button1 || focus == Button2) ::SendMessageA(focus, BM_CLICK, 0, 0);
            break;
        }
        default:
            // Escape (IDCANCEL) closes nothing: there is no cancel button.
            break;
    }
}

void TForm1::Button1Click(HWND /*Sender*/) {
    const double target = rs::ReadTypedNumber(WindowText(tr));
    const double tolerance = rs::ReadTypedNumber(WindowText(tepsilon));
    rs::RunCalculation(target, tolerance);
}

void TForm1::Button2Click(HWND /*Sender*/) { ::SendMessageA(handle_, WM_CLOSE, 0, 0); }
