// The floor for the start-up benchmark: the least a Qt 6 Widgets program
// does to show one empty window.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.resize(728, 453);
    window.show();
    return application.exec();
}
