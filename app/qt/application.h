// The application object: title, icon, failure display, and the one place
// where failures of the program's handlers are caught.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QString>

#include <string>

#include "platform/failures.h"

namespace rs {

// The application title derived from the executable's path: the file name
// after the last '/', cut before its first '.', every character after the
// first in lower case ("/opt/SERIES.V2" gives "Series").
QString ApplicationTitleFromPath(const QString& executablePath);

// The text of a failure message box for a failure's message: the message
// with the full-stop rule applied, the bytes read as UTF-8.
QString FailureBoxText(const std::string& message);

// Shows a failure: a modal message box (FailureBox) with the failure text
// (plain text, never markup), the application title as caption, the stop
// icon and one OK button. Returns when the box is dismissed.
void ShowFailure(const std::string& message);

// Runs one of the program's handlers on behalf of the toolkit. This is the
// boundary between Qt and the program's own code: whatever failure leaves
// the handler is shown here and goes no further (RunCatchingFailures), so
// no exception ever unwinds through Qt's frames; when even showing it fails
// (no memory for the box, for instance), nothing more is done.
template <class Handler>
void CallHandler(Handler&& handler) noexcept {
    RunCatchingFailures(handler, [](const std::string& message) { ShowFailure(message); });
}

// Connects a button's click to a form's handler; the only way the program
// connects a handler. The handler is called with the button as sender,
// through CallHandler.
template <class Form>
void ConnectClick(QAbstractButton* button, Form* form, void (Form::*handler)(QObject*)) {
    QObject::connect(button, &QAbstractButton::clicked, form,
                     [button, form, handler] { CallHandler([&] { (form->*handler)(button); }); });
}

class Application : public QApplication {
    Q_OBJECT

public:
    // Switches Qt's own high-DPI scaling off (the window does its own
    // scaling in device pixels), creates the application and derives the
    // application title.
    Application(int& argc, char** argv);

    // The program's icon: the compiled-in pictures at every size the icon
    // theme installs (the 32-pixel one drawn by hand in 16 colours), each
    // made when first asked for (ProgramIconEngine). The program's windows
    // set it as their own.
    static QIcon ProgramIcon();

private:
    // Must run before the QApplication base is constructed.
    static int& PrepareEnvironment(int& argc);
};

}  // namespace rs
