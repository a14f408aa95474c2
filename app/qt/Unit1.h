// The program's only window: two entry boxes for the target and the
// tolerance, and the buttons "Calculate !" and "The end".
#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

// Not a Q_OBJECT: its handlers are connected through rs::ConnectClick, and
// the moc's static tr() would clash with the edit box of that name.
class TForm1 : public QWidget {
public:
    // Creates the window from its stored description (unit1.ui), adapted to
    // the screen density; the window is hidden until shown.
    explicit TForm1(QWidget* parent = nullptr);

    QLineEdit* tr;
    QLabel* Label1;
    QPushButton* Button1;
    QLineEdit* tepsilon;
    QLabel* Label2;
    QPushButton* Button2;

    // "Calculate !": reads both boxes and performs one calculation run.
    void Button1Click(QObject* Sender);
    // "The end": closes the window, as the title bar's close button does.
    void Button2Click(QObject* Sender);
};

// The one window of the program, set while it exists.
extern TForm1* Form1;
