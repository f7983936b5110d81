#include "app/DataLocation.h"
#include "app/FormMain.h"
#include "app/LanguageMenu.h"
#include "platform/Fonts.h"
#include "platform/ProgramDir.h"
#include "platform/UserDataDir.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The player's data directory is named after the game, whatever the executable is called.
    QCoreApplication::setApplicationName(QStringLiteral("ostrivan"));
    QGuiApplication::setDesktopFileName(QStringLiteral(OSTRIVAN_APP_ID));
    std::filesystem::path data = ostrivan::ChooseDataDirectory(ostrivan::ProgramDirectory(),
                                                               ostrivan::DirectoryAcceptsNewFiles,
                                                               ostrivan::UserDataDirectory());
    // Before the window exists, so that it is made in its language and not worded twice.
    ostrivan::UseStoredLanguage(data);
    ostrivan::ApplicationFontFollowsLanguage();
    ostrivan::FormMain window(std::move(data));
    window.show();
    return QApplication::exec();
}
