#include "Pictures.h"

#include <QImage>
#include <QImageReader>
#include <QPixmapCache>
#include <QtGlobal>

namespace forms {

// Decoded once: the faces of B's two dice share their pictures, and a picture box asks for
// its picture again to take its size.
QPixmap picture(const QString &name)
{
    const QString path = QStringLiteral(":/pictures/") + name;
    QPixmap pixmap;
    if (QPixmapCache::find(path, &pixmap))
        return pixmap;

    QImageReader reader(path);
    const QImage image = reader.read();
    if (image.isNull())
        qFatal("Cannot show the picture \"%s\": %s", qPrintable(name), qPrintable(reader.errorString()));
    pixmap = QPixmap::fromImage(image);
    QPixmapCache::insert(path, pixmap);
    return pixmap;
}

} // namespace forms
