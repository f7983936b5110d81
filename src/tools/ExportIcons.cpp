// Build-time tool: renders the application icon's SVG as hicolor theme PNGs,
// <directory>/<N>x<N>/apps/<name>.png for each size N given.
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>

#include <cmath>
#include <cstdio>

namespace {

// The drawing's two parts. Each is drawn with its corner moved to the pixel corner at or above
// and left of it: the pieces' edges lie on whole pixels from their own corner at every size the
// theme asks for, but the corner itself, centred in the square, falls between two pixels at 16
// and 48, which would blur every edge there.
constexpr const char* kParts[] = {"background", "pieces"};

QImage Render(QSvgRenderer& renderer, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal scale = size / renderer.viewBoxF().width();
    for (const char* id : kParts) {
        const QRectF units = renderer.boundsOnElement(QString::fromLatin1(id));
        QRectF pixels(units.topLeft() * scale, units.size() * scale);
        pixels.moveTopLeft({std::floor(pixels.left()), std::floor(pixels.top())});
        renderer.render(&painter, QString::fromLatin1(id), pixels);
    }
    return image;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 5) {
        std::fprintf(stderr, "usage: %s SVG DIRECTORY NAME SIZE...\n", argv[0]);
        return 2;
    }
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[1]);
        return 1;
    }
    for (const char* id : kParts) {
        if (!renderer.elementExists(QString::fromLatin1(id))) {
            std::fprintf(stderr, "%s: %s has no element \"%s\"\n", argv[0], argv[1], id);
            return 1;
        }
    }
    const QString directory = QString::fromLocal8Bit(argv[2]);
    const QString name = QString::fromLocal8Bit(argv[3]);
    for (int i = 4; i < argc; ++i) {
        const int size = QString::fromLatin1(argv[i]).toInt();
        if (size <= 0) {
            std::fprintf(stderr, "%s: %s is no size\n", argv[0], argv[i]);
            return 2;
        }
        const QString apps = QStringLiteral("%1/%2x%2/apps").arg(directory).arg(size);
        const QString file = QStringLiteral("%1/%2.png").arg(apps, name);
        if (!QDir().mkpath(apps) || !Render(renderer, size).save(file, "PNG")) {
            std::fprintf(stderr, "%s: cannot write %s\n", argv[0], qPrintable(file));
            return 1;
        }
    }
    return 0;
}
