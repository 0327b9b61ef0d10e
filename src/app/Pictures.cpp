#include "Pictures.h"

#include <QImage>
#include <QImageReader>
#include <QtGlobal>

namespace forms {

QPixmap picture(const QString &name)
{
    QImageReader reader(QStringLiteral(":/pictures/") + name);
    const QImage image = reader.read();
    if (image.isNull())
        qFatal("Cannot show the picture \"%s\": %s", qPrintable(name), qPrintable(reader.errorString()));
    return QPixmap::fromImage(image);
}

} // namespace forms
