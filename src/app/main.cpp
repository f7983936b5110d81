#include "app/DataLocation.h"
#include "app/FormMain.h"
#include "platform/Fonts.h"
#include "platform/ProgramDir.h"
#include "platform/QtTranslation.h"
#include "platform/UserDataDir.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The player's data directory is named after the game, whatever the executable is called.
    QCoreApplication::setApplicationName(QStringLiteral("ostrivan"));
    QGuiApplication::setDesktopFileName(QStringLiteral(OSTRIVAN_APP_ID));
    ostrivan::InstallQtJapanese(app);
    ostrivan::UseJapaneseApplicationFont();
    ostrivan::FormMain window(ostrivan::ChooseDataDirectory(ostrivan::ProgramDirectory(),
                                                            ostrivan::DirectoryAcceptsNewFiles,
                                                            ostrivan::UserDataDirectory()));
    window.show();
    return QApplication::exec();
}
