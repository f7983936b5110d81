/*
 * Loads Qt's own Japanese texts from a directory and installs them in the application, which owns
 * the translator.
 */
#include "platform/QtTranslation.h"

#include <QCoreApplication>
#include <QTranslator>

namespace ostrivan {

bool InstallQtJapanese(QCoreApplication& app, const QString& directory)
{
    auto* translator = new QTranslator(&app);
    if (!translator->load(QStringLiteral("qtbase_ja"), directory) ||
        !QCoreApplication::installTranslator(translator)) {
        // Otherwise a failed translator would linger as the application's child.
        delete translator;
        return false;
    }
    return true;
}

} // namespace ostrivan
