#pragma once

#include <QLibraryInfo>
#include <QString>

class QCoreApplication;

namespace ostrivan {

inline QString QtTranslationsPath()
{
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

// Gives Qt's own texts (standard buttons, the text boxes' context menus) in Japanese, as the rest
// of the game is, from Qt's translation in `directory`. False when it is not there; Qt then
// keeps its English texts and the game carries on.
bool InstallQtJapanese(QCoreApplication& app, const QString& directory = QtTranslationsPath());

} // namespace ostrivan
