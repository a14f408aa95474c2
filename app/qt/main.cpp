// The window program: start-up, the message loop, and the end.
#include "Unit1.h"
#include "application.h"
#include "platform/start_up.h"
#include "regional_settings.h"

int main(int argc, char** argv) {
    rs::StartUpProgram();
    rs::Application application(argc, argv);
    rs::RegionalSettingsWatcher regionalSettings;

    TForm1 form;
    Form1 = &form;
    form.show();
    // The launched program's window takes the keyboard; without a window
    // manager nobody else would give it the input focus.
    form.activateWindow();
    application.exec();
    Form1 = nullptr;
    return 0;
}
