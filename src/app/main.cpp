#include "app/FormMain.h"
#include "platform/ProgramDir.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ostrivan::FormMain window(ostrivan::ProgramDirectory());
    window.show();
    return QApplication::exec();
}
