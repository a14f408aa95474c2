#include "Unit1.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "application.h"
#include "calc/calculation_run.h"
#include "calc/number_reading.h"
#include "form_preparation.h"
#include "form_scaling.h"
#include "ui_unit1.h"

TForm1* Form1 = nullptr;

TForm1::TForm1(QWidget* parent) : QWidget(parent) {
    // The window's font is given before its controls are created, so that
    // their texts are set and laid out in it once, not first in the default
    // font and then all over again when the font changes.
    const double dpi = rs::ScreenDpi();
    setFont(rs::FormFont(dpi));
    // The window's own icon, given before its window exists: Qt's X11
    // platform then sends the icon's sizes to the X server once, with the
    // window's creation. With only an application icon it sends them at the
    // creation and again when the widget passes the same icon on.
    setWindowIcon(rs::Application::ProgramIcon());

    Ui::TForm1 description;
    description.setupUi(this);
    tr = description.tr;
    Label1 = description.Label1;
    Button1 = description.Button1;
    tepsilon = description.tepsilon;
    Label2 = description.Label2;
    Button2 = description.Button2;

    rs::PrepareForm(this, description.clientScroller, description.clientArea, dpi);

    rs::ConnectClick(Button1, this, &TForm1::Button1Click);
    rs::ConnectClick(Button2, this, &TForm1::Button2Click);
}

void TForm1::Button1Click(QObject* /*Sender*/) {
    const double target = rs::ReadTypedNumber(tr->text().toStdString());
    const double tolerance = rs::ReadTypedNumber(tepsilon->text().toStdString());
    rs::RunCalculation(target, tolerance);
}

void TForm1::Button2Click(QObject* /*Sender*/) { close(); }
