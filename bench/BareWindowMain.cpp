// The bare window alone, as a program of its own: what the whole-process start-up of the game is
// measured against (ostrivan_first_frame).
#include "BaselineWindow.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ostrivan::bench::BaselineWindow window;
    window.show();
    return QApplication::exec();
}
