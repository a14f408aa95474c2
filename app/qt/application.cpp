#include "application.h"

#include <QIcon>
#include <QPointer>

#include <clocale>
#include <string_view>

#include "app/form/application_title.h"
#include "failure_box.h"
#include "form_scaling.h"

#include "program_icon.h"

namespace rs {

QString ApplicationTitleFromPath(const QString& executablePath) {
    const std::u16string_view path(reinterpret_cast<const char16_t*>(executablePath.utf16()),
                                   static_cast<std::size_t>(executablePath.size()));
    const std::u16string_view stem = ApplicationTitleStem(path, std::u16string_view(u"/"));
    const QString name = QString::fromUtf16(stem.data(), static_cast<qsizetype>(stem.size()));
    if (name.isEmpty()) return name;
    // The first character keeps its case; a character outside the Basic
    // Multilingual Plane is two UTF-16 units and stays whole.
    const qsizetype firstLength = name.at(0).isHighSurrogate() && name.size() > 1 ? 2 : 1;
    return name.left(firstLength) + name.mid(firstLength).toLower();
}

QString FailureBoxText(const std::string& message) { return QString::fromStdString(FailureText(message)); }

void ShowFailure(const std::string& message) {
    const QPointer<QWidget> activeWindow = QApplication::activeWindow();
    const QPointer<QWidget> focusWidget = QApplication::focusWidget();
    {
        FailureBox box(FailureBoxText(message), activeWindow, ScreenDpi());
        box.exec();
    }
    // The activation and the focus go back to the window and the control
    // that had them (without a window manager nobody else would do it).
    if (activeWindow != nullptr && activeWindow->isVisible()) {
        activeWindow->activateWindow();
        if (focusWidget != nullptr) focusWidget->setFocus(Qt::ActiveWindowFocusReason);
    }
}

int& Application::PrepareEnvironment(int& argc) {
    // The window applies its own density rule in device pixels; Qt's
    // scaling would come on top of it.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    return argc;
}

Application::Application(int& argc, char** argv) : QApplication(PrepareEnvironment(argc), argv) {
    // Qt sets the C library's locale from the environment; numbers that the
    // program writes must keep the point, whatever the user's locale.
    std::setlocale(LC_NUMERIC, "C");

    // The title is the application name; no display name is set, so Qt
    // appends nothing to window captions.
    setApplicationName(ApplicationTitleFromPath(applicationFilePath()));
    // No application icon: each window sets the program's icon as its own
    // (TForm1, FailureBox), which its X11 window then carries from its
    // creation on.
}

QIcon Application::ProgramIcon() { return MakeProgramIcon(); }

}  // namespace rs
