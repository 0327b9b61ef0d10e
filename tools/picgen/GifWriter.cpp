/*
 * Encodes a list of pictures as one looping animation through giflib. The palette is fixed
 * beforehand, so a formula gives each pixel's index and no colours have to be counted. giflib
 * writes as it is called, so the calls must keep the file's order: screen, loop block, then for
 * each frame its control block, descriptor and rows.
 */
#include "GifWriter.h"

#include <QFile>

#include <gif_lib.h>

#include <array>
#include <memory>
#include <vector>

namespace picgen {

namespace {

// The entry just past the greys: indexOf clamps those to 254, so no solid pixel can turn into a
// hole.
constexpr int TransparentIndex = 255;

struct GifCloser
{
    void operator()(GifFileType *gif) const { EGifCloseFile(gif, nullptr); }
};

// Palette index of a pixel: 0..254 for greys from black to white, or the transparent index.
GifByteType indexOf(QRgb pixel, QColor ground)
{
    const int alpha = qAlpha(pixel);
    if (alpha < 128)
        return TransparentIndex;
    // Premultiplied channels already carry the alpha once; without undoing that, the blend below
    // would apply it twice. Black at alpha 128 over white gives grey 127, hence index 127.
    const QRgb plain = qUnpremultiply(pixel);
    const double a = alpha / 255.0;
    const double grey = a * qGray(plain) + (1 - a) * qGray(ground.rgb());
    return GifByteType(qBound(0, int(grey * 254 / 255 + 0.5), 254));
}

} // namespace

bool writeGreyGif(const QString &fileName, const QList<QImage> &frames, int delayMs, QColor ground, QString *error)
{
    if (frames.isEmpty()) {
        *error = QStringLiteral("no frames");
        return false;
    }
    // The first frame sets the size for all: the loop below reads this many rows and pixels from
    // every frame, so none may be smaller.
    const int width = frames.first().width(), height = frames.first().height();
    int status = 0;
    std::unique_ptr<GifFileType, GifCloser> gif(EGifOpenFileName(fileName.toLocal8Bit().constData(), false, &status));
    if (!gif) {
        *error = QString::fromUtf8(GifErrorString(status));
        return false;
    }
    // Reads the error out of `gif`, so it can serve only until the pointer is released.
    auto failed = [&] {
        *error = QString::fromUtf8(GifErrorString(gif->Error));
        return false;
    };

    std::array<GifColorType, 256> colours{};
    for (int i = 0; i <= 254; ++i) {
        // Spreads 255 entries over the full range, ends included: 0 stays 0 and 254 becomes 255.
        const auto g = GifByteType(i * 255 / 254);
        colours[i] = {g, g, g};
    }
    colours[TransparentIndex] = {GifByteType(ground.red()), GifByteType(ground.green()), GifByteType(ground.blue())};
    std::unique_ptr<ColorMapObject, decltype(&GifFreeMapObject)> map(GifMakeMapObject(256, colours.data()),
                                                                    &GifFreeMapObject);
    EGifSetGifVersion(gif.get(), true);
    if (EGifPutScreenDesc(gif.get(), width, height, 8, TransparentIndex, map.get()) == GIF_ERROR)
        return failed();

    // The application block by which viewers repeat the animation without end.
    static const GifByteType loopName[] = "NETSCAPE2.0";
    static const GifByteType repeatAlways[] = {1, 0, 0};
    if (EGifPutExtensionLeader(gif.get(), APPLICATION_EXT_FUNC_CODE) == GIF_ERROR
        || EGifPutExtensionBlock(gif.get(), 11, loopName) == GIF_ERROR
        || EGifPutExtensionBlock(gif.get(), 3, repeatAlways) == GIF_ERROR
        || EGifPutExtensionTrailer(gif.get()) == GIF_ERROR)
        return failed();

    for (const QImage &frame : frames) {
        const QImage pixels = frame.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        GraphicsControlBlock control{};
        control.DisposalMode = DISPOSE_BACKGROUND; // clear each frame away, so the ground stays see-through
        // GIF counts in hundredths of a second; the remainder is dropped, so 125 ms becomes 12.
        control.DelayTime = delayMs / 10;
        control.TransparentColor = TransparentIndex;
        GifByteType block[4];
        EGifGCBToExtension(&control, block);
        if (EGifPutExtension(gif.get(), GRAPHICS_EXT_FUNC_CODE, 4, block) == GIF_ERROR
            || EGifPutImageDesc(gif.get(), 0, 0, width, height, false, nullptr) == GIF_ERROR)
            return failed();
        std::vector<GifPixelType> line(width);
        for (int y = 0; y < height; ++y) {
            const auto *row = reinterpret_cast<const QRgb *>(pixels.constScanLine(y));
            for (int x = 0; x < width; ++x)
                line[x] = indexOf(row[x], ground);
            if (EGifPutLine(gif.get(), line.data(), width) == GIF_ERROR)
                return failed();
        }
    }
    // Released first, so that the deleter does not close the file a second time; closing by hand
    // lets a failure at the end be reported.
    GifFileType *raw = gif.release();
    if (EGifCloseFile(raw, &status) == GIF_ERROR) {
        *error = QString::fromUtf8(GifErrorString(status));
        return false;
    }
    // giflib creates the file readable by its owner only; make it like every other picture.
    return QFile::setPermissions(fileName, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
}

} // namespace picgen
