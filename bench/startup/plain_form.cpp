// The second floor for the start-up benchmark: the window program's six
// controls with the window's font, built in plain code and shown, nothing
// else (no window description, scaling, keyboard handling, icon, title or
// regional settings). The least any program showing this form pays.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include "form_scaling.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setFont(rs::FormFont(rs::ScreenDpi()));
    auto* label1 = new QLabel(QStringLiteral("Number"), &window);
    label1->setGeometry(48, 24, 68, 21);
    auto* label2 = new QLabel(QStringLiteral("epsilon"), &window);
    label2->setGeometry(48, 72, 63, 21);
    auto* number = new QLineEdit(QStringLiteral("1,618033989"), &window);
    number->setGeometry(160, 24, 161, 29);
    auto* calculate = new QPushButton(QStringLiteral("Calculate !"), &window);
    calculate->setGeometry(128, 144, 105, 49);
    auto* epsilon = new QLineEdit(QStringLiteral("0,001"), &window);
    epsilon->setGeometry(160, 72, 153, 29);
    auto* end = new QPushButton(QStringLiteral("The end"), &window);
    end->setGeometry(280, 144, 105, 49);
    window.resize(728, 453);
    window.show();
    return application.exec();
}
