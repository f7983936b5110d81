// Build-time tool: writes the application icon as hicolor theme PNGs,
// <directory>/<N>x<N>/apps/<name>.png for each size N given.
#include "platform/AppIcon.h"
#include "platform/PixelScale.h"

#include <QDir>
#include <QImage>
#include <QString>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s DIRECTORY NAME SIZE...\n", argv[0]);
        return 2;
    }
    const QString directory = QString::fromLocal8Bit(argv[1]);
    const QString name = QString::fromLocal8Bit(argv[2]);
    const QImage icon = ostrivan::AppIconImage();
    for (int i = 3; i < argc; ++i) {
        const int size = QString::fromLatin1(argv[i]).toInt();
        // Multiples of half the icon's side: coarser steps would lose the pieces' seams.
        const int half = icon.width() / 2;
        if (size <= 0 || size % half != 0) {
            std::fprintf(stderr, "%s: %s is no multiple of %d\n", argv[0], argv[i], half);
            return 2;
        }
        const QString apps = QStringLiteral("%1/%2x%2/apps").arg(directory).arg(size);
        const QString file = QStringLiteral("%1/%2.png").arg(apps, name);
        if (!QDir().mkpath(apps) || !ostrivan::PixelScaled(icon, size).save(file, "PNG")) {
            std::fprintf(stderr, "%s: cannot write %s\n", argv[0], qPrintable(file));
            return 1;
        }
    }
    return 0;
}
