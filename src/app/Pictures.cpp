/*
 * Looks pictures up by name under the resource prefix :/pictures/, and ends the process through
 * qFatal when one fails. requirePicture tests only that the file exists, and pictureSize asks the
 * reader for its size. picture decodes the file and keeps the pixmap in Qt's application-wide
 * cache.
 */
#include "Pictures.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPixmapCache>
#include <QtGlobal>

namespace forms {

namespace {
QString picturePath(const QString &name)
{
    return QStringLiteral(":/pictures/") + name;
}

[[noreturn]] void unreadable(const QString &name, const QImageReader &reader)
{
    qFatal("Cannot show the picture \"%s\": %s", qPrintable(name), qPrintable(reader.errorString()));
}
} // namespace

// Decoded once: the faces of B's two dice share their pictures.
QPixmap picture(const QString &name)
{
    const QString path = picturePath(name);
    QPixmap pixmap;
    // The cache has a size limit and may drop entries, in which case the picture is decoded again.
    if (QPixmapCache::find(path, &pixmap))
        return pixmap;

    QImageReader reader(path);
    const QImage image = reader.read();
    if (image.isNull())
        unreadable(name, reader);
    pixmap = QPixmap::fromImage(image);
    QPixmapCache::insert(path, pixmap);
    return pixmap;
}

void requirePicture(const QString &name)
{
    if (!QFile::exists(picturePath(name)))
        qFatal("Cannot show the picture \"%s\": the program has no picture of that name", qPrintable(name));
}

QSize pictureSize(const QString &name)
{
    QImageReader reader(picturePath(name));
    const QSize size = reader.size();
    if (!size.isValid())
        unreadable(name, reader);
    return size;
}

} // namespace forms
