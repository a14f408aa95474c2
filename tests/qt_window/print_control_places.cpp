// Prints where the window program's controls are on the current display:
// the screen density the program sees, then one line per control with its
// rectangle in client-area pixels. The end-to-end test uses it to click the
// buttons at any density. The window is laid out as when shown, but never
// appears on the screen. Given the window program's path, it first prints
// the application title the program derives from it.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include <cstdio>

#include "Unit1.h"
#include "application.h"

int main(int argc, char** argv) {
    rs::Application application(argc, argv);
    if (argc > 1) std::printf("title %s\n", qPrintable(rs::ApplicationTitleFromPath(QString::fromLocal8Bit(argv[1]))));
    TForm1 form;
    form.setAttribute(Qt::WA_DontShowOnScreen);
    form.show();
    std::printf("dpi %g\n", QGuiApplication::primaryScreen()->logicalDotsPerInch());
    const QWidget* controls[] = {form.Label1, form.Label2, form.tr, form.Button1, form.tepsilon, form.Button2};
    for (const QWidget* control : controls) {
        const QPoint origin = control->mapTo(&form, QPoint(0, 0));
        std::printf("%s %d %d %d %d\n", qPrintable(control->objectName()), origin.x(), origin.y(), control->width(),
                    control->height());
    }
    return 0;
}
