// Draws every picture of the game and writes the files into the folder given as its argument.
#include "GifWriter.h"
#include "Icons.h"
#include "Pictures.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>
#include <functional>

using namespace picgen;

namespace {

// Returns false once it has named the file on stderr, so callers need only stop. A quality of -1
// leaves the choice to Qt's default for the format.
bool save(const QDir &folder, const QString &name, const QImage &picture, const char *format, int quality = -1)
{
    if (picture.save(folder.filePath(name), format, quality))
        return true;
    std::fprintf(stderr, "picgen: cannot write %s\n", qPrintable(folder.filePath(name)));
    return false;
}

// A picture is written at its own size as `name`, and at twice its size beside it, as
// "dice@2x.jpg" for "dice.jpg", where Qt looks for it on screens that enlarge windows.
QString twiceSizeName(const QString &name)
{
    const qsizetype dot = name.lastIndexOf(u'.');
    return name.left(dot) + QStringLiteral("@2x") + name.mid(dot);
}

using Drawing = std::function<QImage(int scale)>;

bool saveBoth(const QDir &folder, const QString &name, const Drawing &draw, QImage::Format format, const char *type,
              int quality = -1)
{
    return save(folder, name, draw(1).convertToFormat(format), type, quality)
           && save(folder, twiceSizeName(name), draw(2).convertToFormat(format), type, quality);
}

// 24 bits a pixel, no colour table, no compression: what Qt writes for RGB888.
bool saveBitmap(const QDir &folder, const QString &name, const Drawing &draw)
{
    return saveBoth(folder, name, draw, QImage::Format_RGB888, "BMP");
}

bool saveJpeg(const QDir &folder, const QString &name, const Drawing &draw)
{
    return saveBoth(folder, name, draw, QImage::Format_RGB32, "JPEG", 95);
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: picgen <folder>\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.exists() && !QDir().mkpath(folder.path())) {
        std::fprintf(stderr, "picgen: cannot make %s\n", argv[1]);
        return 1;
    }

    bool ok = saveJpeg(folder, QStringLiteral("dodecahedron.jpg"), dodecahedronPicture)
              && saveJpeg(folder, QStringLiteral("die-line-1.jpg"), [](int scale) { return dieLineDrawing(1, scale); })
              && saveJpeg(folder, QStringLiteral("die-line-2.jpg"), [](int scale) { return dieLineDrawing(2, scale); });
    for (int v = 1; ok && v <= 12; ++v)
        ok = saveBitmap(folder, QStringLiteral("face-a-%1.bmp").arg(v),
                        [v](int scale) { return twelveSidedFace(v, scale); });
    for (int v = 1; ok && v <= 6; ++v)
        ok = saveBitmap(folder, QStringLiteral("face-b-%1.bmp").arg(v),
                        [v](int scale) { return sixSidedFace(v, scale); });
    auto bannerOf = [](const char *words, bool tall) {
        return [=](int scale) { return banner(QString::fromUtf8(words), tall, scale); };
    };
    ok = ok && saveBitmap(folder, QStringLiteral("banner-a.bmp"), bannerOf("Jogador A venceu!", false))
         && saveBitmap(folder, QStringLiteral("banner-b.bmp"), bannerOf("Jogador B venceu!", false))
         && saveBitmap(folder, QStringLiteral("banner-tie.bmp"), bannerOf("Empate!!!", true))
         && saveJpeg(folder, QStringLiteral("help.jpg"), helpButtonPicture)
         && saveJpeg(folder, QStringLiteral("unlucky.jpg"), unluckyPicture)
         && saveJpeg(folder, QStringLiteral("title.jpg"), titleBackground)
         && saveJpeg(folder, QStringLiteral("dice-photo.jpg"), dicePhotograph)
         && saveBoth(folder, QStringLiteral("voltar.png"), backArrow, QImage::Format_RGB32, "PNG")
         && save(folder, QStringLiteral("icon.png"), gameIcon(256), "PNG");
    // The icon at every size the desktop looks for; icon.png above is the 256-pixel one.
    for (const int size : IconSizes) {
        if (ok && size != 256)
            ok = save(folder, QStringLiteral("icon-%1.png").arg(size), gameIcon(size), "PNG");
    }
    for (int scale : {1, 2}) {
        if (!ok)
            break;
        const QString name = scale == 1 ? QStringLiteral("jogar.gif") : twiceSizeName(QStringLiteral("jogar.gif"));
        QString error;
        // The frames lie on a grey button face; edge pixels are blended into that grey.
        ok = writeGreyGif(folder.filePath(name), jogarFrames(scale), 200, QColor(240, 240, 240), &error);
        if (!ok)
            std::fprintf(stderr, "picgen: cannot write %s: %s\n", qPrintable(name), qPrintable(error));
    }
    return ok ? 0 : 1;
}
