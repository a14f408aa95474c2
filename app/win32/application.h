// The application on Windows: its title, the failure display, and the one
// place where failures of the program's handlers are caught.
#pragma once

#include <windows.h>

#include <string>

#include "platform/failures.h"

namespace rs {

// The application title of the running executable (see
// ApplicationTitleFromPath), derived once at start-up.
void DeriveApplicationTitle();
const std::string& ApplicationTitle();

// The program's icon, resource MAINICON, or the system's standard
// application icon when it cannot be loaded.
HICON ProgramIcon(int size);

// Shows a failure: a message box modal to the owner window, with the
// failure text, the application title as caption, the stop icon and one OK
// button. The focus goes back to the control that had it.
void ShowFailure(HWND owner, const std::string& message);

// Runs one of the program's handlers on behalf of the dialog manager:
// whatever failure leaves it is shown here and goes no further
// (RunCatchingFailures), so no exception unwinds through the system's
// frames.
template <class Handler>
void CallHandler(HWND owner, Handler&& handler) noexcept {
    RunCatchingFailures(handler, [owner](const std::string& message) { ShowFailure(owner, message); });
}

}  // namespace rs
