#include "Pictures.h"

#include <QFile>
#include <QCoreApplication>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QtGlobal>

namespace forms {

namespace {
QString picturePath(const QString &name)
{
    return QStringLiteral(":/pictures/") + name;
}

// "dice@2x.jpg" for "dice.jpg".
QString twiceSizePath(const QString &name)
{
    const qsizetype dot = name.lastIndexOf(u'.');
    return picturePath(name.left(dot) + QStringLiteral("@2x") + name.mid(dot));
}

[[noreturn]] void unreadable(const QString &name, const QImageReader &reader)
{
    qFatal("Cannot show the picture \"%s\": %s", qPrintable(name), qPrintable(reader.errorString()));
}

// Every picture decoded so far. The faces of B's two dice share their pictures, and a window
// shown again draws at once. All of them together take a few megabytes. The table is made once
// and never destroyed, so that nothing of it is left to tear down after the program's end.
QHash<QString, QPixmap> &kept()
{
    static auto *pictures = new QHash<QString, QPixmap>;
    return *pictures;
}

// Let go of the pictures as the application ends, while the platform that drew them is still up.
void forgetPictures()
{
    kept().clear();
}
} // namespace

QPixmap picture(const QString &name, qreal ratio)
{
    // Shrunk from twice its size down to 1.5, the picture is still sharper than enlarged.
    const bool twiceSize = ratio >= 1.5;
    const QString key = twiceSize ? twiceSizePath(name) : picturePath(name);
    if (const auto found = kept().constFind(key); found != kept().cend())
        return *found;

    const bool hasTwiceSize = twiceSize && QFile::exists(key);
    QImageReader reader(hasTwiceSize ? key : picturePath(name));
    QImage image = reader.read();
    if (image.isNull())
        unreadable(name, reader);
    image.setDevicePixelRatio(hasTwiceSize ? 2 : 1);
    if (kept().isEmpty())
        qAddPostRoutine(forgetPictures);
    return *kept().insert(key, QPixmap::fromImage(image));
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
